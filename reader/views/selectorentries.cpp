/*
 * Turns heading and verse records into selector entries and maps a verse number to its entry.
 */
#include "selectorentries.h"

namespace SelectorEntries {

QList<SelectorEntry> headings(const QList<HeadingRecord> &records)
{
    QList<SelectorEntry> entries;
    entries.reserve(records.size());
    for (const HeadingRecord &r : records)
        entries.append({r.text.trimmed(), r.position});
    return entries;
}

QList<SelectorEntry> chapters(const QList<VerseIndexRecord> &records)
{
    QList<SelectorEntry> entries;
    int previous = 0;
    for (const VerseIndexRecord &r : records) {
        // Compares with the preceding record only, so chapters 1, 1, 2, 1 give the entries 1, 2,
        // 1.
        if (r.chapter != previous)
            entries.append({QString::number(r.chapter), r.position});
        previous = r.chapter;
    }
    return entries;
}

QList<SelectorEntry> verses(const QList<VerseIndexRecord> &records, int chapter)
{
    QList<SelectorEntry> entries;
    int number = 1;
    int previous = 0;
    for (const VerseIndexRecord &r : records) {
        // The label is a running count, not the record's verse: verses 1, 3, 3, 4 show as 1, 2, 3.
        // A leading verse 0 is skipped.
        if (r.chapter == chapter && r.verse != previous) {
            entries.append({QString::number(number), r.position});
            ++number;
            previous = r.verse;
        }
    }
    return entries;
}

} // namespace SelectorEntries

int SelectorEntries::followedVerseEntry(int verse, int count)
{
    if (verse <= 0)
        verse = 1;
    int entry = verse - 1;
    // With 20 entries, verse 123 is cut to 12 and gives entry 11; verse 25 keeps both digits and
    // gives -1.
    if (count < verse - 1)
        entry = QString::number(verse).left(2).toInt() - 1;
    return entry >= 0 && entry < count ? entry : -1;
}
