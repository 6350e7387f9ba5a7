/*
 * Applies stored marks to small documents and reads the background back one character at a time,
 * as a string with "x" for a coloured position, so that a range off by one shows at once. The
 * other half checks the text colour: the format for a marking sets white text only where black on
 * it would be hard to read. Nothing is shared between the tests.
 */
#include "markedtextcolouring.h"

#include "bookcatalogue.h"
#include "markedtextlist.h"
#include "persistedstate.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

// Marked texts coloured in a book's document: the view's translation and book only, cut at
// the end of the text.
class TestMarkedTextColouring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colouredRanges();
    void storedExtremes_data();
    void storedExtremes();
    void defaultKeepsBlackTextReadable();
    void contrast_data();
    void contrast();
};

namespace {

QColor colourAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    // charFormat() gives the format of the character before the cursor, so the cursor has to stand
    // one behind the wanted position.
    cursor.setPosition(position + 1);
    return cursor.charFormat().background().color();
}

} // namespace

void TestMarkedTextColouring::colouredRanges()
{
    QTextDocument document;
    // Positions 0 to 9 are digits, 10 is the line break and 11 to 20 are letters.
    document.setPlainText(QStringLiteral("0123456789\nabcdefghij"));
    MarkedTextList marked;
    marked.set(0, {2, 5, 1, 3, QStringLiteral("eins")});       // 1..3
    marked.set(4, {2, 5, 15, 100, QStringLiteral("Ende")});    // 15..end
    marked.set(2, {3, 5, 6, 2, QStringLiteral("andere Ü.")});  // other translation
    marked.set(3, {2, 6, 8, 2, QStringLiteral("anderes B.")}); // other book
    marked.set(5, {2, 5, 5, 1, QStringLiteral("   ")});        // free slot
    const QColor orange(255, 128, 0);
    MarkedTextColouring::apply(&document, marked, 2, 5, orange);

    QString seen;
    // characterCount() includes the closing paragraph mark, 22 for these 21 characters; the + 1
    // leaves it out.
    for (int at = 0; at + 1 < document.characterCount(); ++at)
        seen += colourAt(document, at) == orange ? u'x' : u'.';
    QCOMPARE(seen, QStringLiteral(".xxx..........."
                                  "xxxxxx"));
}

// Starts and lengths as a hostile or damaged store may hold them: no range may wrap round
// and colour the text before its start.
void TestMarkedTextColouring::storedExtremes_data()
{
    QTest::addColumn<qint32>("start");
    QTest::addColumn<qint32>("length");
    QTest::addColumn<QString>("seen");

    // 2147483000 + 2000 passes the largest 32-bit number, 2147483647, by 1353; a sum in 32 bits
    // could turn negative and reach into the text.
    QTest::newRow("start-near-largest-plus-length")
        << qint32(2147483000) << qint32(2000) << QStringLiteral("..........");
    QTest::newRow("largest-length")
        << qint32(4) << qint32(2147483647) << QStringLiteral("....xxxxxx");
    QTest::newRow("largest-both") << qint32(2147483647) << qint32(2147483647)
                                  << QStringLiteral("..........");
    // A negative length runs back from the start: from 6 to the beginning of the text, so 0 to 5
    // are coloured.
    QTest::newRow("smallest-length")
        << qint32(6) << qint32(-2147483647 - 1) << QStringLiteral("xxxxxx....");
}

void TestMarkedTextColouring::storedExtremes()
{
    QFETCH(qint32, start);
    QFETCH(qint32, length);
    QFETCH(QString, seen);
    QTextDocument document;
    document.setPlainText(QStringLiteral("0123456789"));
    MarkedTextList marked;
    marked.set(0, {1, 1, start, length, QStringLiteral("gespeichert")});
    const QColor orange(255, 128, 0);
    MarkedTextColouring::apply(&document, marked, 1, 1, orange);

    QString coloured;
    for (int at = 0; at + 1 < document.characterCount(); ++at)
        coloured += colourAt(document, at) == orange ? u'x' : u'.';
    QCOMPARE(coloured, seen);
}

void TestMarkedTextColouring::defaultKeepsBlackTextReadable()
{
    const QColor marking = BookCatalogue::colorFromInt(PersistedState::DefaultMarkedColor);
    QVERIFY(MarkedTextColouring::contrastRatio(marking, Qt::black) >=
            MarkedTextColouring::ReadableContrast);
    // The text keeps its own (black) colour on the marking.
    QVERIFY(!MarkedTextColouring::format(marking).hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(MarkedTextColouring::format(marking).background().color(), marking);
}

void TestMarkedTextColouring::contrast_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("ratioWithBlack");
    QTest::addColumn<bool>("whiteText");

    // The ratio is (lighter + 0.05) / (darker + 0.05) of the luminances, for white on black 1.05 /
    // 0.05 = 21.
    QTest::newRow("white") << QColor(Qt::white) << 21.0 << false;
    QTest::newRow("black") << QColor(Qt::black) << 1.0 << true;
    QTest::newRow("pure-blue-too-dark") << QColor(0, 0, 255) << 2.44 << true;
    QTest::newRow("yellow") << QColor(255, 255, 0) << 19.56 << false;
    // 118 and 110 lie on either side of the limit, which these rows place between 4.12 and 4.54.
    QTest::newRow("mid-grey-just-above") << QColor(118, 118, 118) << 4.54 << false;
    QTest::newRow("darker-grey-below") << QColor(110, 110, 110) << 4.12 << true;
}

void TestMarkedTextColouring::contrast()
{
    QFETCH(QColor, colour);
    QFETCH(double, ratioWithBlack);
    QFETCH(bool, whiteText);
    const double ratio = MarkedTextColouring::contrastRatio(colour, Qt::black);
    QVERIFY2(std::abs(ratio - ratioWithBlack) < 0.1, qPrintable(QString::number(ratio)));
    QCOMPARE(MarkedTextColouring::contrastRatio(Qt::black, colour), ratio);
    const QTextCharFormat f = MarkedTextColouring::format(colour);
    // With readable black the property must be absent, not set to black, or it would override the
    // text's own colour.
    QCOMPARE(f.hasProperty(QTextFormat::ForegroundBrush), whiteText);
    if (whiteText)
        QCOMPARE(f.foreground().color(), QColor(Qt::white));
}

QTEST_MAIN(TestMarkedTextColouring)
#include "tst_markedtextcolouring.moc"
