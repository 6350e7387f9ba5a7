/*
 * Checks the entries that chapter, verse and heading selectors get from a book's index records,
 * and which verse entry belongs to a followed verse number. Small record lists go in, and the
 * resulting texts and positions are compared one by one in list order. The rows for chapters,
 * verses and headings also stand in tst_positionrules.cpp, so a change to those rules has to be
 * made in both places.
 */
#include "selectorentries.h"

#include <QTest>

// The selector entries made from a book's records.
class TestSelectorEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chapters_data();
    void chapters();
    void verses_data();
    void verses();
    void headingsAreTrimmed();
    void followedVerseEntry_data();
    void followedVerseEntry();
};

namespace {

using Records = QList<VerseIndexRecord>;

// Takes int so that the rows can use plain numbers; the braces would reject an int variable as a
// narrowing conversion without the casts.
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

// Needed at global scope so that the record list can be stored as a column value and fetched again
// by type.
Q_DECLARE_METATYPE(Records)

void TestSelectorEntries::chapters_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("positions");

    // The record 0:0 at 10 makes no entry, so the list begins with chapter 1 at 20. Chapter 2
    // takes the position of its first verse, 60.
    QTest::newRow("chapter-0-preface-adds-nothing")
        << book() << QStringList{"1", "2"} << QList<int>{20, 60};
    QTest::newRow("empty") << Records{} << QStringList{} << QList<int>{};
    // The last record has verse 9 and still opens an entry: a change of chapter counts, not the
    // arrival of a verse 1.
    QTest::newRow("chapter-returning-adds-again")
        << Records{rec(1, 1, 0), rec(2, 1, 5), rec(1, 9, 9)} << QStringList{"1", "2", "1"}
        << QList<int>{0, 5, 9};
    QTest::newRow("three-digit-chapter")
        << Records{rec(150, 1, 7)} << QStringList{"150"} << QList<int>{7};
}

void TestSelectorEntries::chapters()
{
    QFETCH(Records, records);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, positions);
    const QList<SelectorEntry> entries = SelectorEntries::chapters(records);
    // The sizes have to agree before the loop indexes both expected lists; on a mismatch QCOMPARE
    // returns here.
    QCOMPARE(entries.size(), texts.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].text, texts[i]);
        QCOMPARE(entries[i].position, positions[i]);
    }
}

void TestSelectorEntries::verses_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("positions");

    QTest::newRow("chapter-2") << book() << 2 << QStringList{"1", "2"} << QList<int>{60, 80};
    // A chapter that no record has gives an empty list rather than an entry for a neighbouring
    // chapter.
    QTest::newRow("unknown-chapter") << book() << 9 << QStringList{} << QList<int>{};
    // A repeat is dropped before the entries are numbered: verse 2 at 8 becomes entry "2", not
    // "3".
    QTest::newRow("repeated-verse-skipped") << Records{rec(1, 1, 0), rec(1, 1, 4), rec(1, 2, 8)}
                                            << 1 << QStringList{"1", "2"} << QList<int>{0, 8};
    // Gaps in the numbering: the entries are numbered by their order.
    QTest::newRow("gap-numbered-running") << Records{rec(1, 1, 0), rec(1, 3, 4), rec(1, 4, 8)} << 1
                                          << QStringList{"1", "2", "3"} << QList<int>{0, 4, 8};
}

void TestSelectorEntries::verses()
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

void TestSelectorEntries::headingsAreTrimmed()
{
    // Blanks are cut at both ends while the one inside the heading stays. The position is passed
    // on unchanged.
    const QList<HeadingRecord> records{{QStringLiteral("  Die Schöpfung      "), 3}};
    QCOMPARE(SelectorEntries::headings(records),
             (QList<SelectorEntry>{{QStringLiteral("Die Schöpfung"), 3}}));
}

void TestSelectorEntries::followedVerseEntry_data()
{
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entry");

    // Entries count from 0 and verses from 1, so verse 1 selects entry 0 and verse 10 entry 9.
    QTest::newRow("first") << 1 << 10 << 0;
    // Without this special case verse 0 would lead to -1, which means no entry.
    QTest::newRow("verse-0-read-as-1") << 0 << 10 << 0;
    QTest::newRow("last-in-list") << 10 << 10 << 9;
    // One beyond the list is still not "far beyond": no entry.
    QTest::newRow("just-beyond-list") << 11 << 10 << -1;
    // Far beyond: 176 stands for 17, 1234 for 12.
    QTest::newRow("far-beyond-two-digits") << 176 << 20 << 16;
    QTest::newRow("far-beyond-four-digits") << 1234 << 20 << 11;
    // Shortened in the same way, 990 gives 99, which is still more than the 20 entries, so nothing
    // is selected.
    QTest::newRow("far-beyond-still-outside") << 990 << 20 << -1;
    // With no entries even verse 1 must give -1, not index 0.
    QTest::newRow("empty-list") << 1 << 0 << -1;
}

void TestSelectorEntries::followedVerseEntry()
{
    QFETCH(int, verse);
    QFETCH(int, count);
    QFETCH(int, entry);
    QCOMPARE(SelectorEntries::followedVerseEntry(verse, count), entry);
}

QTEST_GUILESS_MAIN(TestSelectorEntries)
#include "tst_selectorentries.moc"
