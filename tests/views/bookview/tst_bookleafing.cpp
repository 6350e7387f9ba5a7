/*
 * Checks how a BookLeafing moves through an opened book two pages at a time. Each test builds a
 * LoadedBook in memory, opens it and asks for a spread with showFirst(), showAt() or turnBy(); the
 * result is an optional that stays empty when there is nothing to show. The current page is the
 * state these calls share: it is NoPage after opening, and afterwards the odd number of the left
 * page. A turn is relative to it, so the tests show a spread before they turn. The expected labels
 * and places follow from the regular layout that bookOf() gives pages and verses.
 */
#include "bookleafing.h"
#include "bookload.h"

#include <QTest>

namespace {

// count pages of 100 characters each, starting at 0, with a verse every 50 characters
// unless withVerses is false.
LoadedBook bookOf(int count, bool withVerses = true)
{
    // Page 3, for example, covers 200 to 299 and holds verse 5 at 205 and verse 6 at 255. Verses
    // start 5 characters into a page, so every page after the first begins inside a verse of the
    // page before. The verse number is a quint8, which keeps the numbers distinct up to 127 pages.
    LoadedBook book;
    QList<VerseIndexRecord> verses;
    for (int i = 0; i < count; ++i) {
        book.pages.append({i + 1, i * 100, 100});
        if (withVerses) {
            verses.append({1, quint8(2 * i + 1), i * 100 + 5});
            verses.append({1, quint8(2 * i + 2), i * 100 + 55});
        }
    }
    book.index = VerseIndex(verses);
    return book;
}

// Opens the pages as book 0, which the labels call "1.Mose". Opening alone shows no spread.
BookLeafing opened(int count, bool withVerses = true)
{
    BookLeafing leafing;
    leafing.open(0, bookOf(count, withVerses));
    return leafing;
}

} // namespace

class TestBookLeafing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the first spread of a freshly opened book shows.
    void firstSpread_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasRight");
        QTest::addColumn<QString>("rightLabel");
        QTest::addColumn<qint32>("end");
        // With a single page there is no right page, so its label is empty and the spread ends
        // with the left page, at 100.
        QTest::newRow("one-page-book") << 1 << false << QString() << 100;
        QTest::newRow("two-page-book") << 2 << true << QStringLiteral("[2]") << 200;
        // The right label names the first verse of the next spread: page 3 starts at 200, and the
        // first verse from there on is verse 5 at 205. The two-page book has no next spread and
        // keeps only the page number.
        QTest::newRow("long-book") << 10 << true << QStringLiteral("1.Mose 1.5 >> [2]") << 200;
    }
    void firstSpread()
    {
        QFETCH(int, count);
        QFETCH(bool, hasRight);
        QFETCH(QString, rightLabel);
        QFETCH(qint32, end);
        BookLeafing leafing = opened(count);
        QCOMPARE(leafing.currentPage(), BookLeafing::NoPage);
        const auto spread = leafing.showFirst();
        QVERIFY(spread);
        QCOMPARE(leafing.currentPage(), 1);
        QCOMPARE(spread->leftPage, 1);
        QCOMPARE(spread->left.position, 0);
        QCOMPARE(spread->right.has_value(), hasRight);
        QCOMPARE(spread->leftLabel, QStringLiteral("[1]"));
        QCOMPARE(spread->rightLabel, rightLabel);
        QCOMPARE(spread->end, end);
        QVERIFY(spread->leftPlace);
        // Position 0 lies before the first verse at 5, yet the place is verse 1 and not empty.
        QCOMPARE(spread->leftPlace->verse, 1);
    }

    // Turns that would leave the book stop at its first or last spread.
    void turnsStayInTheBook_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("hasRight");
        QTest::newRow("back-at-first") << 10 << 1 << -2 << 1 << true;
        // 9 + 2 would be page 11 of 10, so the turn stays on 9. With 11 pages the last spread is
        // page 11 alone, without a right page.
        QTest::newRow("on-at-last-even") << 10 << 9 << 2 << 9 << true;
        QTest::newRow("on-at-last-odd") << 11 << 11 << 2 << 11 << false;
        // 21 + 20 = 41 is beyond page 30 and falls back to the last spread, 29 and 30.
        QTest::newRow("plus-20-near-end") << 30 << 21 << 20 << 29 << true;
        QTest::newRow("minus-20-near-start") << 30 << 9 << -20 << 1 << true;
        // 1 + 11 = 12 lies beyond the end, and the last spread of 11 pages starts at 11.
        QTest::newRow("to-last-odd") << 11 << 1 << 11 << 11 << false;
    }
    void turnsStayInTheBook()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, delta);
        QFETCH(int, page);
        QFETCH(bool, hasRight);
        BookLeafing leafing = opened(count);
        // Page n starts at (n - 1) * 100, so this brings up the spread the turn starts from.
        // Without it there would be no current page to turn.
        QVERIFY(leafing.showAt(qint32((from - 1) * 100)));
        QCOMPARE(leafing.currentPage(), from);
        const auto spread = leafing.turnBy(delta);
        QVERIFY(spread);
        QCOMPARE(spread->leftPage, page);
        QCOMPARE(leafing.currentPage(), page);
        QCOMPARE(spread->right.has_value(), hasRight);
        if (!hasRight)
            QCOMPARE(spread->rightLabel, QString());
        // A spread is the last one when its right page, page + 1, reaches the count or lies beyond
        // it: 29 + 1 of 30 is, 1 + 1 of 10 is not.
        QCOMPARE(leafing.isAtLastSpread(), page + 1 >= count);
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("first") << 0 << 1;
        // From page 21 the outcome is 21 - 20 = 1, the same spread that the first button leads to.
        QTest::newRow("20-back") << 1 << 1;
        QTest::newRow("back") << 2 << 19;
        QTest::newRow("on") << 3 << 23;
        QTest::newRow("20-on") << 4 << 41;
        QTest::newRow("last") << 5 << 49;
        // Numbers outside 0 to 5 act like the nearest button: -1 like the first, 6 like the last.
        QTest::newRow("below-first-button") << -1 << 1;
        QTest::newRow("beyond-last-button") << 6 << 49;
    }
    void pageButtons()
    {
        QFETCH(int, button);
        QFETCH(int, page);
        BookLeafing leafing = opened(50);
        QVERIFY(leafing.showAt(2100)); // page 22, on the spread of 21
        QCOMPARE(leafing.currentPage(), 21);
        // buttonTurn() only works out the step for the current spread; turnBy() makes the move.
        const auto spread = leafing.turnBy(leafing.buttonTurn(button));
        QVERIFY(spread);
        QCOMPARE(spread->leftPage, page);
    }

    void positionsOutsideThePages_data()
    {
        QTest::addColumn<qint32>("position");
        QTest::addColumn<int>("page");
        QTest::newRow("before-first-page") << -40 << 1;
        // Position 300 is the first character of page 4, a right page, so the spread of page 3
        // comes up.
        QTest::newRow("start-of-even-page") << 300 << 3;
        QTest::newRow("behind-last-page") << 5000 << 9;
    }
    void positionsOutsideThePages()
    {
        QFETCH(qint32, position);
        QFETCH(int, page);
        BookLeafing leafing = opened(10);
        const auto spread = leafing.showAt(position);
        QVERIFY(spread);
        QCOMPARE(spread->leftPage, page);
    }

    // A book whose page table or text could not be read shows nothing and turns nowhere.
    void bookWithoutPagesShowsNothing()
    {
        BookLeafing leafing = opened(0);
        QVERIFY(!leafing.showFirst());
        QVERIFY(!leafing.turnBy(2));
        QVERIFY(!leafing.turnBy(leafing.buttonTurn(5)));
        QVERIFY(!leafing.showAt(0));
        QCOMPARE(leafing.currentPage(), BookLeafing::NoPage);
        // Without pages there is nothing to turn on to, so this counts as the last spread.
        QVERIFY(leafing.isAtLastSpread());
    }

    void closingForgetsTheBook()
    {
        BookLeafing leafing = opened(10);
        // Shows a spread first, so that close() has a current page to forget besides the tables.
        QVERIFY(leafing.showAt(500));
        leafing.close();
        QCOMPARE(leafing.pages().pageCount(), 0);
        QVERIFY(leafing.index().isEmpty());
        QCOMPARE(leafing.currentPage(), BookLeafing::NoPage);
        // Even a turn by 0, which would keep an open book's spread, gives nothing now.
        QVERIFY(!leafing.turnBy(0));
    }

    // Without verse records the left page names no place, and the labels only page numbers.
    void pagesWithoutVerses()
    {
        BookLeafing leafing = opened(6, false);
        QVERIFY(leafing.showFirst());
        const auto spread = leafing.turnBy(2);
        QVERIFY(spread);
        QVERIFY(!spread->leftPlace);
        // The arrows depend on whether a spread comes before or after, not on the verses, so they
        // stay.
        QCOMPARE(spread->leftLabel, QStringLiteral("<< [3]"));
        QCOMPARE(spread->rightLabel, QStringLiteral(">> [4]"));
    }

    // A later spread names the verse its left page starts in, which the view's position keeps.
    void leftPlaceFollowsTheSpread()
    {
        BookLeafing leafing = opened(10);
        const auto spread = leafing.showAt(420);
        QVERIFY(spread);
        QCOMPARE(spread->leftPage, 5);
        QVERIFY(spread->leftPlace);
        // Page 5 starts at 400, inside verse 8 (355..404) - the record at or before its start.
        QCOMPARE(spread->leftPlace->chapter, 1);
        // Position 420 itself lies in verse 9, which starts at 405; the place follows the start of
        // the page and not the position asked for.
        QCOMPARE(spread->leftPlace->verse, 8);
        QCOMPARE(spread->leftLabel, QStringLiteral("<< 1.Mose 1.8 [5]"));
    }
};

QTEST_MAIN(TestBookLeafing)
#include "tst_bookleafing.moc"
