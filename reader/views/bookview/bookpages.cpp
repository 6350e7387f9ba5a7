/*
 * Works out spreads, text ranges and labels from a book's page table and verse index. It keeps no
 * current page: callers pass one in, and BookLeafing remembers the result. Turning and position
 * lookup both reduce a page to its odd left page.
 */
#include "bookpages.h"

#include <algorithm>

void BookPages::setTables(const QList<PageBreakRecord> &pages, const VerseIndex &verses)
{
    m_pages = pages;
    m_verses = verses;
}

int BookPages::turn(int current, int delta) const
{
    const int count = pageCount();
    if (current < 1 || current > count)
        return -1;
    // The sum is made in 64 bits so that a large delta cannot overflow before it is limited. With
    // 50 pages, 49 + 2 is limited to 50 and made odd, giving 49 again.
    int p = int(std::clamp<qint64>(qint64(current) + delta, 1, count));
    if (p % 2 == 0)
        --p;
    return p;
}

int BookPages::spreadAt(qint32 position) const
{
    int number = 1;
    // Relies on pages sorted by position, as it stops at the first page that starts later. With
    // starts 0, 100 and 200, position 150 lies on page 2, which gives spread 1.
    for (const PageBreakRecord &page : m_pages) {
        if (page.position > position)
            break;
        number = page.page;
    }
    if (number % 2 == 0)
        --number;
    return std::max(number, 1);
}

ChapterVerse BookPages::verseFrom(qint32 position) const
{
    const qsizetype at = m_verses.firstRecordFrom(position);
    if (at < 0)
        return {0, 0};
    const VerseIndexRecord &r = m_verses.verses()[at];
    return {r.chapter, r.verse};
}

qint32 BookPages::spreadEnd(int leftPage) const
{
    const PageBreakRecord &left = page(leftPage);
    // Adds the page lengths, so it fits pages that follow each other without a gap: start 1000
    // with lengths 400 and 350 ends at 1750.
    qint32 end = left.position + left.length;
    if (leftPage + 1 <= pageCount())
        end += page(leftPage + 1).length;
    return end;
}

BookPages::Labels BookPages::labels(int leftPage, const QString &shortName) const
{
    Labels labels;
    const auto place = [&](const VerseIndexRecord &r) {
        return QStringLiteral("%1 %2.%3").arg(shortName).arg(r.chapter).arg(r.verse);
    };
    const QList<VerseIndexRecord> &verses = m_verses.verses();
    const qsizetype at = m_verses.containingRecord(page(leftPage).position);
    if (at >= 0) {
        const VerseIndexRecord &r = verses[at];
        labels.leftPlace = {r.chapter, r.verse};
        labels.left = leftPage == 1 ? QStringLiteral("[1]")
                                    : QStringLiteral("<< %1 [%2]").arg(place(r)).arg(leftPage);
    }
    const int right = leftPage + 1;
    // The right label points ahead to the next spread, so the last page shows just its number. A
    // right page beyond the count gets no label.
    if (right == pageCount()) {
        labels.right = QStringLiteral("[%1]").arg(right);
    } else if (right < pageCount()) {
        // right + 1 is the next spread's left page; it exists because right is below the page
        // count.
        const qsizetype next = m_verses.firstRecordAfter(page(right + 1).position);
        if (next >= 0)
            labels.right = QStringLiteral("%1 >> [%2]").arg(place(verses[next])).arg(right);
    }
    // Without a matching verse record the labels keep the arrow and page number and leave out the
    // place.
    if (labels.left.isEmpty())
        labels.left = QStringLiteral("<< [%1]").arg(leftPage);
    if (labels.right.isEmpty() && right < pageCount())
        labels.right = QStringLiteral(">> [%1]").arg(right);
    return labels;
}

QString BookPages::bookSummary(int headingCount) const
{
    // The last record's chapter number serves as the chapter count, which relies on records in
    // book order.
    const int chapters = m_verses.isEmpty() ? 0 : m_verses.verses().last().chapter;
    const int pages = m_pages.isEmpty() ? 0 : m_pages.last().page;
    return QStringLiteral("%1 Kapitel, %2 Überschriften, %3 Seiten")
        .arg(chapters)
        .arg(headingCount)
        .arg(pages);
}
