/*
 * Checks how a text position is turned into a verse and a heading number, and how a book's index
 * records become chapter, verse and heading entries. For the table-driven tests, Qt Test runs the
 * slot ending in _data first and then calls the matching slot once per row, so the column names
 * and types there must agree with the QFETCH lines. The sample records go in with ascending
 * positions. No state is shared between the tests, since book() builds its list anew on each call.
 */
#include "positionrules.h"
#include "selectorentries.h"

#include <QTest>

// R1 and R2 and the selector entries made from a book's records.
class TestPositionRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verseAt_data();
    void verseAt();
    void headingNumberAt_data();
    void headingNumberAt();
    void chapters_data();
    void chapters();
    void verses_data();
    void verses();
    void headingsAreTrimmed();
};

namespace {

using Records = QList<VerseIndexRecord>;

// The cast to quint8 keeps only the low eight bits, so a chapter or verse above 255 would wrap:
// 256 would become 0.
VerseIndexRecord rec(int chapter, int verse, qint32 position)
{
    return {quint8(chapter), quint8(verse), position};
}

// Genesis-like: a preface of chapter 0, then 1:1 1:2 2:1 2:2.
Records book()
{
    return {rec(0, 0, 10), rec(1, 1, 20), rec(1, 2, 40), rec(2, 1, 60), rec(2, 2, 80)};
}

} // namespace

// Lets a whole record list travel as a test column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Records)

void TestPositionRules::verseAt_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    // Position 3 lies ahead of the first record, which is 0:0 at 10. That record is taken, and its
    // chapter 0 is reported as 1:1.
    QTest::newRow("before-first-record-takes-first") << book() << 3 << 1 << 1;
    QTest::newRow("inside-chapter-0-reports-1-1") << book() << 15 << 1 << 1;
    QTest::newRow("exactly-at-record") << book() << 40 << 1 << 2;
    // The last record at or before the position decides: for 39 that is 1:1 at 20, while 40
    // already belongs to 1:2.
    QTest::newRow("just-before-record") << book() << 39 << 1 << 1;
    QTest::newRow("inside-last-verse") << book() << 500 << 2 << 2;
    QTest::newRow("no-records") << Records{} << 5 << 1 << 1;
    // A record other than 1:1, so that the answer can't be confused with the 1:1 that an empty
    // list gives.
    const Records single{rec(3, 7, 0)};
    QTest::newRow("single-record") << single << 0 << 3 << 7;
}

void TestPositionRules::verseAt()
{
    QFETCH(Records, records);
    QFETCH(int, position);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QCOMPARE(PositionRules::verseAt(records, position), (ChapterVerse{chapter, verse}));
}

void TestPositionRules::headingNumberAt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("number");

    QTest::newRow("before-first-heading") << 5 << 0;
    // A heading counts once the position is strictly past its start. With the first heading at 12,
    // position 12 still gives 0 and 13 gives 1, unlike verses, which begin at their exact
    // position.
    QTest::newRow("at-first-heading-not-yet-inside") << 12 << 0;
    QTest::newRow("one-after-first-heading") << 13 << 1;
    QTest::newRow("between") << 50 << 1;
    QTest::newRow("after-last-heading") << 1000 << 3;
}

void TestPositionRules::headingNumberAt()
{
    QFETCH(int, position);
    QFETCH(int, number);
    const QList<HeadingRecord> headings{
        {QStringLiteral("A"), 12}, {QStringLiteral("B"), 70}, {QStringLiteral("C"), 90}};
    QCOMPARE(PositionRules::headingNumberAt(headings, position), number);
    // Runs again for each row: without headings the number is 0 wherever the position lies.
    QCOMPARE(PositionRules::headingNumberAt({}, position), 0);
}

void TestPositionRules::chapters_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("positions");

    QTest::newRow("chapter-0-preface-adds-nothing")
        << book() << QStringList{"1", "2"} << QList<int>{20, 60};
    QTest::newRow("empty") << Records{} << QStringList{} << QList<int>{};
    // A new entry starts where the chapter differs from the one before, not where it is new to the
    // book. Chapters 1, 2, 1 therefore give three entries, each with the position of its first
    // record.
    QTest::newRow("chapter-returning-adds-again")
        << Records{rec(1, 1, 0), rec(2, 1, 5), rec(1, 9, 9)} << QStringList{"1", "2", "1"}
        << QList<int>{0, 5, 9};
    QTest::newRow("three-digit-chapter")
        << Records{rec(150, 1, 7)} << QStringList{"150"} << QList<int>{7};
}

void TestPositionRules::chapters()
{
    QFETCH(Records, records);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, positions);
    const QList<SelectorEntry> entries = SelectorEntries::chapters(records);
    // A failed QCOMPARE leaves the function, so the loop below can't read past the end of the
    // expected lists.
    QCOMPARE(entries.size(), texts.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].text, texts[i]);
        QCOMPARE(entries[i].position, positions[i]);
    }
}

void TestPositionRules::verses_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("positions");

    QTest::newRow("chapter-2") << book() << 2 << QStringList{"1", "2"} << QList<int>{60, 80};
    QTest::newRow("unknown-chapter") << book() << 9 << QStringList{} << QList<int>{};
    // The second 1:1 at 4 adds nothing, and the entry keeps the position of the first one, 0.
    QTest::newRow("repeated-verse-skipped") << Records{rec(1, 1, 0), rec(1, 1, 4), rec(1, 2, 8)}
                                            << 1 << QStringList{"1", "2"} << QList<int>{0, 8};
    // Gaps in the numbering: the entries are numbered by their order.
    QTest::newRow("gap-numbered-running") << Records{rec(1, 1, 0), rec(1, 3, 4), rec(1, 4, 8)} << 1
                                          << QStringList{"1", "2", "3"} << QList<int>{0, 4, 8};
}

void TestPositionRules::verses()
{
    QFETCH(Records, records);
    QFETCH(int, chapter);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, positions);
    const QList<SelectorEntry> entries = SelectorEntries::verses(records, chapter);
    QCOMPARE(entries.size(), texts.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].text, texts[i]);
        QCOMPARE(entries[i].position, positions[i]);
    }
}

void TestPositionRules::headingsAreTrimmed()
{
    // The blanks go from the text only; the position stays 3 and isn't moved past the leading
    // blanks.
    const QList<HeadingRecord> records{{QStringLiteral("  Die Schöpfung      "), 3}};
    QCOMPARE(SelectorEntries::headings(records),
             (QList<SelectorEntry>{{QStringLiteral("Die Schöpfung"), 3}}));
}

QTEST_GUILESS_MAIN(TestPositionRules)
#include "tst_positionrules.moc"
