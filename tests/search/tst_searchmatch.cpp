/*
 * Checks the two forms a search hit takes: the line shown for it, and one int that packs book,
 * chapter and verse. The line is the book's abbreviation, chapter, comma, verse, two blanks and
 * the verse text, cut at SearchMatch::MaxVerseTextLength. The packed int is tested in both
 * directions, so packing and unpacking must agree on the layout.
 */
#include "searchmatch.h"

#include <QTest>

class TestSearchMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultLine_data();
    void resultLine();
    void itemData_data();
    void itemData();
};

void TestSearchMatch::resultLine_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("genesis") << 0 << 1 << 1 << QStringLiteral("1 Am Anfang")
                             << QStringLiteral("1.Mose1,1  1 Am Anfang");
    QTest::newRow("umlaut-abbreviation")
        << 10 << 22 << 53 << QStringLiteral("53 Und er") << QStringLiteral("1.Kön22,53  53 Und er");
    QTest::newRow("before-first-verse") << 65 << 0 << 0 << QStringLiteral("Buch der Offenbarung")
                                        << QStringLiteral("Offb0,0  Buch der Offenbarung");
    // The two blanks after the reference stay even when no text follows.
    QTest::newRow("empty-text") << 42 << 3 << 16 << QString() << QStringLiteral("Joh3,16  ");
    // A verse text of a damaged book is cut, so the line stays a line.
    const qsizetype max = SearchMatch::MaxVerseTextLength;
    const QString longest(max, QLatin1Char('a'));
    QTest::newRow("longest-text-kept")
        << 42 << 3 << 16 << longest << QStringLiteral("Joh3,16  ") + longest;
    // The limit applies to the verse text alone: max - 1 letters plus the ellipsis make max
    // characters, and the reference comes on top.
    QTest::newRow("book-long-text-cut")
        << 42 << 3 << 16 << QString(4 * 1024 * 1024, QLatin1Char('b'))
        << QStringLiteral("Joh3,16  ") + QString(max - 1, QLatin1Char('b')) + QChar(0x2026);
}

void TestSearchMatch::resultLine()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // QCOMPARE is a macro, so the outer parentheses keep the commas in the braces from splitting
    // its arguments.
    QCOMPARE((SearchMatch{book, chapter, verse, 100, text}.resultLine()), expected);
}

void TestSearchMatch::itemData_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<int>("expected");

    // The book fills the low 8 bits, the chapter the next 8, and the verse starts at bit 16: 1 *
    // 65536 + 1 * 256 + 0 = 65792.
    QTest::newRow("genesis-1-1") << 0 << 1 << 1 << 65792;
    QTest::newRow("revelation-22-21") << 65 << 22 << 21 << 1381953;
    // 176 * 65536 + 119 * 256 + 18 = 11564818. Verse 176 is above 127, so it would not survive a
    // signed byte.
    QTest::newRow("psalm-119-176") << 18 << 119 << 176 << 11564818;
    QTest::newRow("before-first-verse") << 7 << 0 << 0 << 7;
}

void TestSearchMatch::itemData()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(int, expected);
    QCOMPARE((SearchMatch{book, chapter, verse, 0, QString()}.itemData()), expected);
    // No row expects -1, so an output that unpackItemData left unwritten would fail the
    // comparison.
    int b = -1, c = -1, v = -1;
    SearchMatch::unpackItemData(expected, &b, &c, &v);
    QCOMPARE(b, book);
    QCOMPARE(c, chapter);
    QCOMPARE(v, verse);
}

QTEST_GUILESS_MAIN(TestSearchMatch)
#include "tst_searchmatch.moc"
