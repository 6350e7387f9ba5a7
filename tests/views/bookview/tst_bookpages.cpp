/*
 * Checks the page arithmetic of BookPages against tables with round numbers. setTables() hands it
 * the page breaks and the verse index; after that the queries need nothing but their arguments,
 * and the caller passes the current page each time. Spreads are named by their left page, which is
 * odd, and turn() answers -1 when the current page is not in the book. The data rows mostly probe
 * the edges: first and last spread, even and odd page counts, and positions outside the text.
 */
#include "bookpages.h"

#include <QTest>

namespace {

// count pages of 100 characters each, starting at 0.
QList<PageBreakRecord> pagesOf(int count)
{
    QList<PageBreakRecord> pages;
    for (int i = 0; i < count; ++i)
        pages.append({i + 1, i * 100, 100});
    return pages;
}

// One verse every 50 characters: chapter 1 verses 1..n.
QList<VerseIndexRecord> versesOf(int count)
{
    // Verse i + 1 starts at i * 50 + 5, for example verse 4 at 155. The number is a quint8, so the
    // list must stay below 256 verses; the largest book here, 41 pages, has 82.
    QList<VerseIndexRecord> verses;
    for (int i = 0; i < count; ++i)
        verses.append({1, quint8(i + 1), i * 50 + 5});
    return verses;
}

// Two verses for each page of 100 characters, so the verses run exactly as far as the pages do.
BookPages book(int pageCount)
{
    BookPages pages;
    pages.setTables(pagesOf(pageCount), VerseIndex(versesOf(pageCount * 2)));
    return pages;
}

} // namespace

class TestBookPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turn_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        // Starting at page 3 and turning back by 2 leads to the first spread. This works only if
        // page 3 exists; the rows with 0, 1 and 2 pages start from the same page and get -1.
        QTest::newRow("load-shows-first-spread") << 10 << 3 << -2 << 1;
        QTest::newRow("back-on-first-spread-stays") << 10 << 1 << -2 << 1;
        QTest::newRow("minus-20-near-start") << 40 << 9 << -20 << 1;
        QTest::newRow("next-spread") << 10 << 1 << 2 << 3;
        QTest::newRow("plus-20-mid-book") << 40 << 1 << 20 << 21;
        // 31 + 20 = 51 is too far in both books: 40 pages end with the spread 39 and 40, 41 pages
        // with page 41 alone.
        QTest::newRow("plus-20-near-end-even") << 40 << 31 << 20 << 39;
        QTest::newRow("plus-20-near-end-odd") << 41 << 31 << 20 << 41;
        QTest::newRow("last-even-count") << 10 << 1 << 10 << 9;
        QTest::newRow("last-odd-count") << 11 << 1 << 11 << 11;
        QTest::newRow("next-at-last-even-stays") << 10 << 9 << 2 << 9;
        QTest::newRow("next-at-last-odd-stays") << 11 << 11 << 2 << 11;
        QTest::newRow("first-from-end") << 11 << 11 << -11 << 1;
        // 1 + 3 = 4 is a right page, so the spread that holds it is named by page 3.
        QTest::newRow("even-target-made-odd") << 10 << 1 << 3 << 3;
        QTest::newRow("zero-keeps-spread") << 10 << 5 << 0 << 5;
        QTest::newRow("current-beyond-count") << 2 << 3 << -2 << -1;
        QTest::newRow("current-zero") << 10 << 0 << 2 << -1;
        QTest::newRow("no-pages") << 0 << 3 << -2 << -1;
        QTest::newRow("one-page-book-from-load") << 1 << 3 << -2 << -1;
        // 1 + INT_MAX does not fit into an int, so the sum must not be formed in one; the result
        // still has to be the last spread.
        QTest::newRow("huge-delta") << 10 << 1 << INT_MAX << 9;
        QTest::newRow("huge-negative-delta") << 10 << 9 << INT_MIN << 1;
    }
    void turn()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QCOMPARE(book(count).turn(current, delta), expected);
    }

    void lastSpread_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("leftPage");
        QTest::addColumn<bool>("last");
        QTest::newRow("even-last") << 10 << 9 << true;
        QTest::newRow("even-before-last") << 10 << 7 << false;
        // With an odd count the last page has a spread to itself, so 9 of 11 is not yet the last
        // one.
        QTest::newRow("odd-last-single-page") << 11 << 11 << true;
        QTest::newRow("odd-before-last") << 11 << 9 << false;
        QTest::newRow("one-page") << 1 << 1 << true;
        QTest::newRow("two-pages") << 2 << 1 << true;
    }
    void lastSpread()
    {
        QFETCH(int, count);
        QFETCH(int, leftPage);
        QFETCH(bool, last);
        QCOMPARE(book(count).isLastSpread(leftPage), last);
    }

    void spreadAt_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("leftPage");
        QTest::newRow("start") << 0 << 1;
        QTest::newRow("inside-page-2") << 150 << 1;
        QTest::newRow("start-of-page-3") << 200 << 3;
        // Page 4 covers 300 to 399; one character further on the next spread would start.
        QTest::newRow("last-char-of-page-4") << 399 << 3;
        QTest::newRow("behind-the-end") << 5000 << 9;
        QTest::newRow("negative") << -5 << 1;
    }
    void spreadAt()
    {
        QFETCH(int, position);
        QFETCH(int, leftPage);
        QCOMPARE(book(10).spreadAt(position), leftPage);
    }

    void spreadAtBeforeFirstPage()
    {
        BookPages pages;
        // Here the text in front of page 1 belongs to no page; position 10 still has to lead to
        // the first spread instead of to none.
        pages.setTables({{1, 40, 100}, {2, 140, 100}, {3, 240, 100}}, {});
        QCOMPARE(pages.spreadAt(10), 1);
        QCOMPARE(pages.spreadAt(250), 3);
    }

    void verseFrom()
    {
        const BookPages pages = book(4); // verses at 5, 55, 105, ... 355
        QCOMPARE(pages.verseFrom(0), (ChapterVerse{1, 1}));
        QCOMPARE(pages.verseFrom(55), (ChapterVerse{1, 2}));
        // The first verse at or after the position counts: 55 is the start of verse 2 itself,
        // while from 56 the next start is verse 3 at 105.
        QCOMPARE(pages.verseFrom(56), (ChapterVerse{1, 3}));
        // The last verse starts at 355, so nothing follows 356, and chapter 0 with verse 0 means
        // no verse.
        QCOMPARE(pages.verseFrom(356), (ChapterVerse{0, 0}));
    }

    void spreadEnd()
    {
        // The end is that of the right page: page 4 covers 300 to 399, and 400 is the position
        // behind it.
        QCOMPARE(book(10).spreadEnd(3), 400);
        QCOMPARE(book(11).spreadEnd(11), 1100); // no right page
    }

    void labels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("leftPage");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("first-spread") << 10 << 1 << "[1]"
                                      << "Ps 1.5 >> [2]";
        // The left label names the verse that page 5 starts in: 400 lies after verse 8 at 355 and
        // before verse 9 at 405. The right label names the first verse of the next spread: page 7
        // starts at 600, and verse 13 at 605.
        QTest::newRow("middle") << 10 << 5 << "<< Ps 1.8 [5]"
                                << "Ps 1.13 >> [6]";
        QTest::newRow("last-even") << 10 << 9 << "<< Ps 1.16 [9]"
                                   << "[10]";
        // Page 11 starts at 1000, inside verse 20 at 955. Without a right page there is no right
        // label either, not even a page number.
        QTest::newRow("last-odd-has-no-right-label") << 11 << 11 << "<< Ps 1.20 [11]"
                                                     << "";
    }
    void labels()
    {
        QFETCH(int, count);
        QFETCH(int, leftPage);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const BookPages::Labels labels = book(count).labels(leftPage, QStringLiteral("Ps"));
        QCOMPARE(labels.left, left);
        QCOMPARE(labels.right, right);
    }

    void labelsWithoutVerses()
    {
        BookPages pages;
        pages.setTables(pagesOf(5), {});
        const BookPages::Labels labels = pages.labels(3, QStringLiteral("Ps"));
        QCOMPARE(labels.left, QStringLiteral("<< [3]"));
        QCOMPARE(labels.right, QStringLiteral(">> [4]"));
        // Where a verse cannot be named the place is 0 and 0, the same answer that verseFrom()
        // gives.
        QCOMPARE(labels.leftPlace, (ChapterVerse{0, 0}));
    }

    void labelPlaceIsLeftPagesVerse()
    {
        // Page 3 starts at 200; the verse holding it starts at 155 (verse 4).
        QCOMPARE(book(10).labels(3, QStringLiteral("Ps")).leftPlace, (ChapterVerse{1, 4}));
    }

    void bookSummary()
    {
        BookPages pages;
        // The pages are counted from the table and the chapters come from the verse index, here 1
        // to 3; the number of headings is passed in by the caller.
        pages.setTables(pagesOf(7), VerseIndex({{1, 1, 0}, {2, 1, 10}, {3, 4, 20}}));
        QCOMPARE(pages.bookSummary(5), QStringLiteral("3 Kapitel, 5 Überschriften, 7 Seiten"));
    }
};

// BookPages works on plain values, so the test needs no application object.
QTEST_APPLESS_MAIN(TestBookPages)
#include "tst_bookpages.moc"
