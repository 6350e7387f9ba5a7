/*
 * Checks the stretch of text that VerseSpans::find gives for a verse, using an index of four
 * records and a text length of 100.
 */
#include "versespan.h"

#include <QTest>

// What the register selects of a book for a verse.
class TestVerseSpan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

void TestVerseSpan::find_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("first-verse-starts-at-0") << 1 << 1 << true << 0 << 10;
    // With offsets 0, 10, 25 and 45, verse 1,2 starts at 10 - 1 = 9 and is 25 - 10 = 15 long,
    // which ends where verse 2,1 starts, at 24. The last verse takes 100 - 45 = 55.
    QTest::newRow("inner-verse-from-the-break-before") << 1 << 2 << true << 9 << 15;
    QTest::newRow("chapter-change") << 2 << 1 << true << 24 << 20;
    QTest::newRow("last-verse-runs-to-the-end") << 2 << 2 << true << 44 << 55;
    QTest::newRow("no-such-verse") << 2 << 3 << false << 0 << 0;
    QTest::newRow("no-such-chapter") << 3 << 1 << false << 0 << 0;
}

void TestVerseSpan::find()
{
    const QList<VerseIndexRecord> records{{1, 1, 0}, {1, 2, 10}, {2, 1, 25}, {2, 2, 45}};
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(bool, found);
    const auto span = VerseSpans::find(records, chapter, verse, 100);
    QCOMPARE(span.has_value(), found);
    if (found) {
        QTEST(span->start, "start");
        QTEST(span->length, "length");
    }
}

QTEST_GUILESS_MAIN(TestVerseSpan)
#include "tst_versespan.moc"
