/*
 * Finds a verse by scanning the index and derives its extent from the record that follows.
 */
#include "versespan.h"

#include <algorithm>

std::optional<VerseSpan> VerseSpans::find(const QList<VerseIndexRecord> &records, int chapter,
                                          int verse, int textLength)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].chapter != chapter || records[i].verse != verse)
            continue;
        const int start = records[i].position;
        const int end =
            i + 1 < records.size() ? records[i + 1].position : std::max(textLength, start);
        // Records at 120 and 180 give start 119 and length 60, which stops before the next verse's
        // line break.
        return VerseSpan{std::max(0, start - 1), std::max(0, end - start)};
    }
    return std::nullopt;
}
