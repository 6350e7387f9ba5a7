/*
 * Checks how PassageSelection turns entries picked from lists into a passage. The tests go in the
 * order the code depends on: translation and book first, then the chapter list with the heading
 * count, a chapter entry, the verse count and last the verse and heading entries. Entries are
 * zero-based positions with -1 for no choice, while the passage holds chapter and verse numbers. A
 * refused entry returns false and leaves that part unchosen, and setting a book drops everything
 * below it.
 */
#include "passageselection.h"

#include <QTest>

// Needed so that a Passage can be a test data column and be fetched again with QFETCH.
Q_DECLARE_METATYPE(Passage)

class TestPassageSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void newBookResetsTheRest_data();
    void newBookResetsTheRest();
    void keptEntry_data();
    void keptEntry();
};

void TestPassageSelection::choose_data()
{
    QTest::addColumn<QList<int>>("chapters");
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("headings");
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");
    QTest::addColumn<int>("headingEntry");
    QTest::addColumn<Passage>("expected");
    QTest::addColumn<int>("expectedHeading");

    const QList<int> three = {1, 2, 3};
    QTest::newRow("first-entries")
        << three << 31 << 4 << 0 << 0 << 0 << Passage::at(2, 5, 1, 1) << 0;
    // Entry 2 of {1, 2, 3} is chapter 3 and verse entry 30 is verse 31: verses are entry plus one,
    // chapters are looked up.
    QTest::newRow("last-entries") << three << 31 << 4 << 2 << 30 << 3 << Passage::at(2, 5, 3, 31)
                                  << 3;
    // A book whose first chapter entry is not chapter 1: the list's number counts.
    QTest::newRow("chapter-number-from-list")
        << QList<int>{2, 3} << 10 << 0 << 0 << 4 << -1 << Passage::at(2, 5, 2, 5) << -1;
    QTest::newRow("chapter-just-beyond-list")
        << three << 31 << 4 << 3 << -1 << 0 << Passage::at(2, 5) << 0;
    QTest::newRow("verse-just-beyond-list")
        << three << 31 << 4 << 1 << 31 << 0 << Passage::at(2, 5, 2) << 0;
    // A refused heading leaves chapter and verse alone: entries 1 and 1 still give chapter 2,
    // verse 2.
    QTest::newRow("heading-just-beyond-list")
        << three << 31 << 4 << 1 << 1 << 4 << Passage::at(2, 5, 2, 2) << -1;
    QTest::newRow("below-no-entry-refused")
        << three << 31 << 4 << -2 << -2 << -2 << Passage::at(2, 5) << -1;
    QTest::newRow("empty-book") << QList<int>{} << 0 << 0 << 0 << 0 << 0 << Passage::at(2, 5) << -1;
}

void TestPassageSelection::choose()
{
    QFETCH(QList<int>, chapters);
    QFETCH(int, verses);
    QFETCH(int, headings);
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    QFETCH(int, headingEntry);
    QFETCH(Passage, expected);
    QFETCH(int, expectedHeading);

    PassageSelection selection;
    selection.setTranslation(2);
    selection.setBook(5);
    selection.setContents(chapters, headings);
    // The setter's result follows the range -1 to size - 1, so -1 is a valid way to choose
    // nothing, while -2 and the size itself are refused.
    QCOMPARE(selection.setChapterEntry(chapterEntry),
             chapterEntry >= -1 && chapterEntry < chapters.size());
    selection.setVerseCount(verses);
    QCOMPARE(selection.setVerseEntry(verseEntry), verseEntry >= -1 && verseEntry < verses);
    QCOMPARE(selection.setHeadingEntry(headingEntry),
             headingEntry >= -1 && headingEntry < headings);
    QCOMPARE(selection.passage(), expected);
    QCOMPARE(selection.headingEntry(), expectedHeading);
    // With no chapter chosen the number is 0, the same value an expected passage without a chapter
    // carries.
    QCOMPARE(selection.chapterNumber(), expected.chapter);
}

void TestPassageSelection::newBookResetsTheRest_data()
{
    QTest::addColumn<int>("nextBook");

    QTest::newRow("other-book") << 6;
    // Choosing the book that is already set must reset as well, so setBook cannot return early on
    // an equal value.
    QTest::newRow("same-book-again") << 5;
    QTest::newRow("no-book") << -1;
}

void TestPassageSelection::newBookResetsTheRest()
{
    QFETCH(int, nextBook);

    PassageSelection selection;
    selection.setTranslation(3);
    selection.setBook(5);
    selection.setContents({1, 2, 3}, 2);
    // Every level gets its last valid entry first, so each reset checked below has something to
    // clear.
    QVERIFY(selection.setChapterEntry(2));
    selection.setVerseCount(12);
    QVERIFY(selection.setVerseEntry(11));
    QVERIFY(selection.setHeadingEntry(1));

    selection.setBook(nextBook);
    QCOMPARE(selection.translation(), 3);
    QCOMPARE(selection.book(), nextBook);
    QCOMPARE(selection.chapterEntry(), PassageSelection::NoEntry);
    QCOMPARE(selection.verseEntry(), PassageSelection::NoEntry);
    QCOMPARE(selection.headingEntry(), PassageSelection::NoEntry);
    QCOMPARE(selection.chapterCount(), 0);
    QCOMPARE(selection.verseCount(), 0);
    QCOMPARE(selection.headingCount(), 0);
    // The old lists are gone: their entries are refused now.
    QVERIFY(!selection.setChapterEntry(0));
    QVERIFY(!selection.setVerseEntry(0));
    QCOMPARE(selection.chapterNumber(), 0);
}

void TestPassageSelection::keptEntry_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kept");

    QTest::newRow("still-in-list") << 4 << 50 << 4;
    QTest::newRow("last-entry-of-same-length") << 149 << 150 << 149;
    // Psalm 150 in a translation with fewer psalms: the last one.
    QTest::newRow("shorter-list-takes-last") << 149 << 2 << 1;
    QTest::newRow("one-entry-left") << 7 << 1 << 0;
    QTest::newRow("nothing-chosen") << -1 << 10 << -1;
    QTest::newRow("empty-list") << 3 << 0 << -1;
}

// The remembered entry is limited to the new list: 149 with 2 entries gives 1, the last one. No
// choice or an empty list gives -1.
void TestPassageSelection::keptEntry()
{
    QFETCH(int, remembered);
    QFETCH(int, count);
    QFETCH(int, kept);
    QCOMPARE(PassageSelection::keptEntry(remembered, count), kept);
}

QTEST_GUILESS_MAIN(TestPassageSelection)
#include "tst_passageselection.moc"
