/*
 * Answers questions about text positions by binary search over the verse records, which must be in
 * ascending order of position. containingRecord() is the core: containingVerse(),
 * chapterAtPosition() and needsTextAt() build on it, and the lead-in starts worked out from the
 * plain text shift its result at chapter borders.
 */
#include "verseindex.h"

#include <algorithm>
#include <limits>

VerseIndex::VerseIndex(QList<VerseIndexRecord> verses, QList<HeadingRecord> headings)
    : m_verses(std::move(verses))
    , m_headings(std::move(headings))
{
}

VerseIndex::VerseIndex(QList<VerseIndexRecord> verses, QList<HeadingRecord> headings,
                       const QString &plainText)
    : VerseIndex(std::move(verses), std::move(headings))
{
    // One entry per record, so both lists share their indexes. The first record keeps -1, having
    // no verse before it whose line could end.
    m_leadInStarts.fill(-1, m_verses.size());
    for (qsizetype i = 1; i < m_verses.size(); ++i) {
        const VerseIndexRecord &previous = m_verses[i - 1];
        const VerseIndexRecord &first = m_verses[i];
        if (first.chapter == previous.chapter || previous.position < 0)
            continue;
        // The previous verse's paragraph ends at its line break; what follows up to the
        // chapter's first verse is the lead-in.
        const qsizetype lineEnd = plainText.indexOf(QLatin1Char('\n'), previous.position);
        // With the previous verse at 100, its line break at 140 and the new chapter's first verse
        // at 170, the lead-in begins at 141. A break at or behind 170 leaves the entry at -1.
        if (lineEnd >= 0 && lineEnd < first.position)
            m_leadInStarts[i] = qint32(lineEnd + 1);
    }
}

qsizetype VerseIndex::containingRecord(qint32 position) const
{
    if (m_verses.isEmpty())
        return -1;
    const auto behind = std::partition_point(
        m_verses.cbegin(), m_verses.cend(),
        [position](const VerseIndexRecord &r) { return r.position <= position; });
    const qsizetype next = behind - m_verses.cbegin();
    if (next == 0)
        return 0;
    // The next record claims the position once its lead-in has begun: with a lead-in from 141 and
    // the record at 170, position 150 gives that record and 140 the one before. The size check
    // also covers a position behind the last record and an index built without text.
    if (next < m_leadInStarts.size() && m_leadInStarts[next] >= 0 &&
        m_leadInStarts[next] <= position)
        return next;
    return next - 1;
}

bool VerseIndex::needsTextAt(qint32 position) const
{
    if (knowsLeadIns())
        return false;
    // Without lead-ins this is the record at or before the position, or the first one. At the
    // verse's own start there is no doubt, hence the strict comparison below.
    const qsizetype i = containingRecord(position);
    return i >= 0 && i + 1 < m_verses.size() && m_verses[i].position < position &&
           m_verses[i + 1].chapter != m_verses[i].chapter;
}

ChapterVerse VerseIndex::containingVerse(qint32 position) const
{
    const qsizetype i = containingRecord(position);
    if (i < 0)
        return {};
    return {std::max<int>(m_verses[i].chapter, 1), std::max<int>(m_verses[i].verse, 1)};
}

ChapterVerse VerseIndex::chapterAtPosition(qint32 position) const
{
    if (m_verses.isEmpty() || position < m_verses.first().position)
        return {};
    return containingVerse(position);
}

qsizetype VerseIndex::firstRecordFrom(qint32 position) const
{
    const auto it = std::partition_point(
        m_verses.cbegin(), m_verses.cend(),
        [position](const VerseIndexRecord &r) { return r.position < position; });
    return it == m_verses.cend() ? -1 : it - m_verses.cbegin();
}

qsizetype VerseIndex::firstRecordAfter(qint32 position) const
{
    // position + 1 would overflow here, and no record can lie behind the largest position.
    if (position == std::numeric_limits<qint32>::max())
        return -1;
    return firstRecordFrom(position + 1);
}

int VerseIndex::headingNumberAt(qint32 position) const
{
    // Counts through the whole list, so unlike the verses the headings need no order.
    return int(std::count_if(m_headings.cbegin(), m_headings.cend(),
                             [position](const HeadingRecord &h) { return h.position < position; }));
}
