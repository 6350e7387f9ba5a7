/*
 * Checks VerseLocator, which maps a character position in a book's text to a verse record and a
 * record to its verse text. The locator frames the given verse records with one at position 0 and
 * one just behind the text, so every stretch has a start and an end. The lookup is compared with a
 * slow linear scan, position by position. The text tests then chain recordAt and verseText, the
 * way from a match to the verse it belongs to.
 */
#include "verselocator.h"

#include <QTest>

namespace {

// The records are in chapter 1, with verses numbered from 1 in list order. Positions are passed on
// as given, neither sorted nor checked, so rows can describe irregular indexes. The verse number
// is a quint8, so lists must stay below 256 entries.
QList<VerseIndexRecord> versesAt(const QList<int> &positions)
{
    QList<VerseIndexRecord> records;
    int verse = 0;
    for (int p : positions)
        records.append({1, quint8(++verse), p});
    return records;
}

// The plain reading of the rule: the first record from 1 on whose position is greater, and
// the record before it.
qsizetype scanForRecord(const VerseLocator &locator, qint32 position)
{
    // Starting at 1 gives record 0 for a position before every other record, even a negative one.
    for (qsizetype u = 1; u < locator.recordCount(); ++u) {
        if (locator.record(u).position > position)
            return u - 1;
    }
    // No later record is greater, so the position belongs to the last one.
    return locator.recordCount() - 1;
}

} // namespace

class TestVerseLocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framingRecords();
    void recordAgreesWithScan_data();
    void recordAgreesWithScan();
    void verseText_data();
    void verseText();
};

void TestVerseLocator::framingRecords()
{
    // The verse starts at 2, after the title and its newline. The text has 5 characters, so the
    // closing record stands at 5 + 1 = 6.
    const VerseLocator locator(QStringLiteral("T\n1 a"), versesAt({2}));
    QCOMPARE(locator.recordCount(), qsizetype(3));
    QCOMPARE(locator.record(0).position, 0);
    QCOMPARE(int(locator.record(0).chapter), 0);
    QCOMPARE(int(locator.record(0).verse), 0);
    QCOMPARE(locator.record(1).position, 2);
    // One past the last character: the closing paragraph mark.
    QCOMPARE(locator.record(2).position, 6);
    QCOMPARE(int(locator.record(2).chapter), 0);
}

void TestVerseLocator::recordAgreesWithScan_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("textLength");

    QTest::newRow("ascending") << QList<int>{10, 20, 35} << 50;
    // Of several records at one position the last wins: for 10 the first greater position is 20 in
    // record 3, so the answer is record 2.
    QTest::newRow("equal-positions") << QList<int>{10, 10, 20, 20, 20, 30} << 40;
    QTest::newRow("first-verse-late") << QList<int>{50, 60} << 70;
    QTest::newRow("no-verses") << QList<int>{} << 30;
    QTest::newRow("verse-at-zero") << QList<int>{0, 0, 5} << 10;
    QTest::newRow("verse-at-end") << QList<int>{5, 20} << 20;
    // On unsorted positions a plain binary search can differ from the rule. For 25 the scan stops
    // at 30 and gives record 1, while halving the list may meet 20 first and end at record 3.
    QTest::newRow("out-of-order") << QList<int>{10, 30, 20, 40} << 50;
    QTest::newRow("beyond-the-text") << QList<int>{10, 500} << 100;
}

void TestVerseLocator::recordAgreesWithScan()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, textLength);
    const VerseLocator locator(QString(textLength, QLatin1Char('x')), versesAt(positions));
    // The range runs past both ends, from below record 0 to beyond the closing record at
    // textLength + 1.
    for (qint32 p = -2; p <= textLength + 3; ++p) {
        // The scan reads the locator's own records, so this test covers the lookup alone;
        // framingRecords checks the records themselves.
        const qsizetype expected = scanForRecord(locator, p);
        // The message names the failing position, which a bare comparison of the two indexes would
        // not show.
        QVERIFY2(locator.recordAt(p) == expected,
                 qPrintable(QStringLiteral("position %1: %2, scan %3")
                                .arg(p)
                                .arg(locator.recordAt(p))
                                .arg(expected)));
    }
}

void TestVerseLocator::verseText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("position"); // of a match
    QTest::addColumn<QString>("expected");

    // Title, chapter line, heading, three verses; a heading between verse 2 and 3.
    const QString book = QStringLiteral("Titel\nKapitel 1\nKopf\n1 Am Anfang.\n2 Und dann.\n"
                                        "Mitte\n3 Zuletzt.");
    // These are the indexes of the digits 1, 2 and 3 that open the verses; they must be counted
    // again if the text above changes.
    const QList<int> verses = {21, 34, 52};
    QTest::newRow("before-first-verse")
        << book << verses << 17 << QStringLiteral("TitelKapitel 1Kopf");
    QTest::newRow("on-verse-number") << book << verses << 21 << QStringLiteral("1 Am Anfang.");
    QTest::newRow("inner-verse") << book << verses << 25 << QStringLiteral("1 Am Anfang.");
    // Index 33 is the newline after verse 1. Verse 2 starts at 34, so the break still belongs to
    // verse 1.
    QTest::newRow("on-paragraph-break-before-next")
        << book << verses << 33 << QStringLiteral("1 Am Anfang.");
    QTest::newRow("heading-falls-into-previous-verse")
        << book << verses << 47 << QStringLiteral("2 Und dann.Mitte");
    // The stretch begins one character before the verse but is as long as the distance to the next
    // record. With the closing record at 62 + 1 = 63 it is 11 long from 51, which just reaches the
    // last character at 61.
    QTest::newRow("last-verse-keeps-last-character")
        << book << verses << 60 << QStringLiteral("3 Zuletzt.");
    // At position 0 or 1 the stretch starts at the position itself.
    QTest::newRow("verse-at-zero")
        << QStringLiteral("1 ab\n2 cd") << QList<int>{0, 5} << 2 << QStringLiteral("1 ab");
    QTest::newRow("verse-at-one-starts-there")
        << QStringLiteral("X1 ab\n2 cd") << QList<int>{1, 6} << 2 << QStringLiteral("1 ab");
    // From position 2 on the stretch starts one character early. That is normally the preceding
    // newline, which is removed; here it is the letter X, which stays.
    QTest::newRow("verse-at-two-starts-one-before")
        << QStringLiteral("TX1 ab\n2 cd") << QList<int>{2, 7} << 3 << QStringLiteral("X1 ab");
    QTest::newRow("carriage-returns-removed")
        << QStringLiteral("T\n1 a\rb\r\n2 c") << QList<int>{2, 9} << 3 << QStringLiteral("1 ab");
    QTest::newRow("no-verses-whole-text")
        << QStringLiteral("Titel\nKopf") << QList<int>{} << 7 << QStringLiteral("TitelKopf");

    // A verse index that ends early makes the last verse the rest of the book: the text is cut
    // to what a line shows, its last character an ellipsis.
    const qsizetype max = SearchMatch::MaxVerseTextLength;
    const QString rest = QStringLiteral("Gott sprach.\n").repeated(1000);
    // The text starts one before position 2, so one T remains. The limit is counted with the
    // newlines still in place; they are removed afterwards and the ellipsis is added last.
    QString cut = (QStringLiteral("T1 ") + rest).first(max);
    cut.remove(QLatin1Char('\n'));
    cut.append(QChar(0x2026));
    QTest::newRow("rest-of-book-cut")
        << QStringLiteral("TT1 ") + rest << QList<int>{2} << 9000 << cut;
    // From position 0 to the next record at max the stretch is exactly max characters long, so
    // nothing is cut.
    const QString exact = QStringLiteral("1 ") + QString(max - 2, QLatin1Char('a'));
    QTest::newRow("verse-of-the-longest-length-kept")
        << exact + QStringLiteral("\n2 b") << QList<int>{0, int(max)} << 5 << exact;
    // One character more exceeds the limit: max - 1 characters stay and the ellipsis takes the
    // last place.
    const QString longer = exact + QLatin1Char('a');
    QTest::newRow("one-character-longer-cut")
        << longer + QStringLiteral("\n2 b") << QList<int>{0, int(max) + 1} << 5
        << exact.first(max - 1) + QChar(0x2026);
}

void TestVerseLocator::verseText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, positions);
    QFETCH(int, position);
    QFETCH(QString, expected);
    const VerseLocator locator(text, versesAt(positions));
    QCOMPARE(locator.verseText(locator.recordAt(position)), expected);
}

QTEST_GUILESS_MAIN(TestVerseLocator)
#include "tst_verselocator.moc"
