/*
 * Linear scans that turn a text position into a verse record, a chapter and verse, or a heading
 * count.
 */
#include "positionrules.h"

#include <algorithm>

namespace PositionRules {

qsizetype verseRecordIndex(const QList<VerseIndexRecord> &records, qint32 position)
{
    if (records.isEmpty())
        return -1;
    qsizetype found = 0;
    // The last match wins: records at 0, 10 and 10 give index 2 for position 12.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].position <= position)
            found = i;
    }
    return found;
}

ChapterVerse verseAt(const QList<VerseIndexRecord> &records, qint32 position)
{
    const qsizetype i = verseRecordIndex(records, position);
    if (i < 0)
        return {};
    return {std::max<int>(records[i].chapter, 1), std::max<int>(records[i].verse, 1)};
}

int headingNumberAt(const QList<HeadingRecord> &headings, qint32 position)
{
    int number = 0;
    for (const HeadingRecord &h : headings) {
        // A heading starting exactly at position isn't counted.
        if (h.position < position)
            ++number;
    }
    return number;
}

} // namespace PositionRules
