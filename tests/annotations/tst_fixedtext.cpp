/*
 * Checks the two text rules behind fixed-width fields: fit brings a text to an exact width by
 * cutting or padding, and trimSpaces and isBlank undo or ignore that padding. Only the space
 * character counts as padding. Both tests run from tables of rows, and the second feeds the same
 * text to trimSpaces and isBlank, so the two functions are held to one definition of blank.
 */
#include "fixedtext.h"

#include <QTest>

class TestFixedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fit_data();
    void fit();
    void trimSpaces_data();
    void trimSpaces();
};

void TestFixedText::fit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("short-padded") << "Ruth" << 6 << "Ruth  ";
    // Width counts QString units, not bytes: ö is one unit, although it takes two bytes in UTF-8.
    QTest::newRow("exact-width") << "Römer" << 5 << "Römer";
    QTest::newRow("long-cut") << "Offenbarung" << 4 << "Offe";
    QTest::newRow("empty-becomes-spaces") << "" << 3 << "   ";
    QTest::newRow("leading-spaces-kept") << "  a" << 4 << "  a ";
    // Cutting between the halves of a surrogate pair would store broken UTF-16.
    QTest::newRow("surrogate-pair-not-split")
        << (QStringLiteral("ab") + QString::fromUcs4(U"\U0001F4D6")) << 3 << "ab ";
    QTest::newRow("surrogate-pair-fits")
        << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F4D6")) << 3
        << (QStringLiteral("a") + QString::fromUcs4(U"\U0001F4D6"));
}

void TestFixedText::fit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    const QString fitted = FixedText::fit(text, width);
    QCOMPARE(fitted, expected);
    // The result must have the requested width in every row, whether the text was cut, padded or
    // left alone.
    QCOMPARE(fitted.size(), width);
}

void TestFixedText::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Blank is true exactly where the trimmed text is empty.
    QTest::addColumn<bool>("blank");

    QTest::newRow("both-sides") << "  Psalm 23  "
                                << "Psalm 23" << false;
    QTest::newRow("inner-spaces-kept") << "a  b"
                                       << "a  b" << false;
    QTest::newRow("only-spaces") << "     "
                                 << "" << true;
    QTest::newRow("empty") << ""
                           << "" << true;
    // Only spaces are padding: a note may end with a line break or start with a tab.
    QTest::newRow("line-break-kept") << " Zeile\r\n "
                                     << "Zeile\r\n"
                                     << false;
    QTest::newRow("tab-kept") << "\tx"
                              << "\tx" << false;
    QTest::newRow("tab-alone-not-blank") << "\t"
                                         << "\t" << false;
    // Longer than a note field: the whole text counts, not only its start.
    QTest::newRow("long-blank") << QString(1300, u' ') << "" << true;
    QTest::newRow("long-mark-at-end") << QString(1299, u' ') + u'x' << "x" << false;
    // The mark stands at index 512, directly behind 512 spaces, so a check that stops after that
    // many characters would wrongly call the text blank.
    QTest::newRow("mark-after-first-block")
        << QString(512, u' ') + u'x' + QString(10, u' ') << "x" << false;
}

void TestFixedText::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, blank);
    QCOMPARE(FixedText::trimSpaces(text), expected);
    QCOMPARE(FixedText::isBlank(text), blank);
}

QTEST_GUILESS_MAIN(TestFixedText)
#include "tst_fixedtext.moc"
