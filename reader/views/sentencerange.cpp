/*
 * Widens a selection to the sentence around it.
 */
#include "sentencerange.h"

#include <algorithm>

namespace SentenceRange {

bool isSentenceEnd(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u':';
}

Range around(const QString &text, qsizetype selectionStart, qsizetype selectionLength)
{
    const qsizetype size = text.size();
    qsizetype start = std::clamp<qsizetype>(selectionStart, 0, size);
    qsizetype end = std::clamp<qsizetype>(selectionStart + selectionLength, start, size);
    while (start > 0 && !isSentenceEnd(text.at(start - 1)))
        --start;
    // A selection already ending behind a mark runs on to the next one.
    while (end < size && !isSentenceEnd(text.at(end)))
        ++end;
    // The extra 1 takes in the mark: in "Hi. Go on." position 5 gives start 3 and length 7,
    // leading blank included.
    return {start, end - start + 1};
}

} // namespace SentenceRange
