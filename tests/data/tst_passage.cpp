/*
 * Checks how a Passage stores a place and converts it. Entries count from 0 with -1 for none,
 * while a Passage counts chapters, verses and headings from 1 with 0 for not given; the tests
 * convert in both directions. A position follows another rule: 0 is a valid one, and NoPosition
 * marks its absence.
 */
#include "passage.h"

#include <QTest>

// Makes Passage known to the meta-type system, which addColumn and QFETCH need for a column of
// this type.
Q_DECLARE_METATYPE(Passage)

class TestPassage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAndNumbers_data();
    void entriesAndNumbers();
    void fromEntries_data();
    void fromEntries();
    void whatWins_data();
    void whatWins();
};

void TestPassage::entriesAndNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("numberBack");

    QTest::newRow("first") << 1 << 0 << 1;
    QTest::newRow("later") << 150 << 149 << 150;
    QTest::newRow("not-given") << 0 << -1 << 0;
    // A negative number counts as not given, so -3 becomes entry -1 and comes back as 0, not as
    // -3.
    QTest::newRow("negative-number") << -3 << -1 << 0;
}

void TestPassage::entriesAndNumbers()
{
    QFETCH(int, number);
    QFETCH(int, entry);
    QFETCH(int, numberBack);
    QCOMPARE(Passage::entryOf(number), entry);
    QCOMPARE(Passage::numberOf(entry), numberBack);
    const Passage p = Passage::at(0, 0, number, number);
    QCOMPARE(p.chapterEntry(), entry);
    QCOMPARE(p.verseEntry(), entry);
    QCOMPARE(p.hasChapter(), number > 0);
}

void TestPassage::fromEntries_data()
{
    QTest::addColumn<int>("chapterEntry");
    QTest::addColumn<int>("verseEntry");
    QTest::addColumn<int>("headingEntry");
    QTest::addColumn<Passage>("expected");

    QTest::newRow("chapter-and-verse") << 4 << 10 << -1 << Passage::at(1, 18, 5, 11);
    QTest::newRow("first-entries") << 0 << 0 << -1 << Passage::at(1, 18, 1, 1);
    QTest::newRow("chapter-only") << 2 << -1 << -1 << Passage::at(1, 18, 3);
    QTest::newRow("nothing-given") << -1 << -1 << -1 << Passage::at(1, 18);
    QTest::newRow("first-heading") << -1 << -1 << 0 << Passage::atHeading(1, 18, 1);
    // No factory call used here sets a chapter and a heading together, so the heading is set by
    // hand: entry 6 is heading 7, beside chapter 3 and verse 1.
    QTest::newRow("heading-beside-chapter") << 2 << 0 << 6 << [] {
        Passage p = Passage::at(1, 18, 3, 1);
        p.heading = 7;
        return p;
    }();
}

void TestPassage::fromEntries()
{
    QFETCH(int, chapterEntry);
    QFETCH(int, verseEntry);
    QFETCH(int, headingEntry);
    QFETCH(Passage, expected);
    const Passage p = Passage::fromEntries(1, 18, chapterEntry, verseEntry, headingEntry);
    QCOMPARE(p, expected);
    // Back to the same entries: the conversion is one rule both ways.
    QCOMPARE(p.chapterEntry(), chapterEntry);
    QCOMPARE(p.verseEntry(), verseEntry);
    QCOMPARE(p.headingEntry(), headingEntry);
    QVERIFY(!p.hasPosition());
}

void TestPassage::whatWins_data()
{
    QTest::addColumn<Passage>("passage");
    QTest::addColumn<bool>("hasPosition");
    QTest::addColumn<bool>("hasHeading");
    QTest::addColumn<int>("position");

    QTest::newRow("position") << Passage::atPosition(0, 3, 1200) << true << false << 1200;
    QTest::newRow("position-at-start") << Passage::atPosition(0, 3, 0) << true << false << 0;
    // The negative value is not kept: the passage holds NoPosition instead of -5, so code that
    // reads the field directly sees no position either.
    QTest::newRow("negative-position")
        << Passage::atPosition(0, 3, -5) << false << false << int(Passage::NoPosition);
    QTest::newRow("heading") << Passage::atHeading(0, 3, 2) << false << true
                             << int(Passage::NoPosition);
    // Headings count from 1, so 0 means none, unlike position 0 above.
    QTest::newRow("heading-zero") << Passage::atHeading(0, 3, 0) << false << false
                                  << int(Passage::NoPosition);
}

void TestPassage::whatWins()
{
    QFETCH(Passage, passage);
    QFETCH(bool, hasPosition);
    QFETCH(bool, hasHeading);
    QFETCH(int, position);
    QCOMPARE(passage.hasPosition(), hasPosition);
    QCOMPARE(passage.hasHeading(), hasHeading);
    QCOMPARE(passage.position, position);
    QCOMPARE(passage.book, 3);
}

QTEST_APPLESS_MAIN(TestPassage)
#include "tst_passage.moc"
