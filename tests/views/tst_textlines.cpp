/*
 * Checks how a document position becomes a line and a column, first with short paragraphs and then
 * with one that wraps. Lines count from 0 and columns from 1, and each wrapped line counts as a
 * line of its own.
 */
#include "textlines.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// Line and column of a position as the view's read-out shows them, wrapped lines counted.
class TestTextLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unwrappedParagraphs_data();
    void unwrappedParagraphs();
    void wrappedLinesCount();
};

void TestTextLines::unwrappedParagraphs_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // "Titel\nKapitel 1\n1 Am Anfang": paragraphs start at 0, 6 and 16.
    QTest::newRow("start") << 0 << 0 << 1;
    QTest::newRow("end-of-first-line") << 5 << 0 << 6;
    QTest::newRow("second-paragraph") << 6 << 1 << 1;
    // 20 - 16 + 1 gives column 5.
    QTest::newRow("inside-third") << 20 << 2 << 5;
    QTest::newRow("end-of-text") << 27 << 2 << 12;
}

void TestTextLines::unwrappedParagraphs()
{
    QFETCH(int, position);
    QFETCH(int, line);
    QFETCH(int, column);
    QTextDocument document;
    document.setPlainText(QStringLiteral("Titel\nKapitel 1\n1 Am Anfang"));
    const TextLines::LineColumn lc = TextLines::at(&document, position);
    QCOMPARE(lc.line, line);
    QCOMPARE(lc.column, column);
}

void TestTextLines::wrappedLinesCount()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Kurz\n") +
                          QStringLiteral("Wort ").repeated(60).trimmed() +
                          QStringLiteral("\nEnde"));
    document.setTextWidth(200);
    // Asking for the size makes the layout work through the document, so that the line counts read
    // below exist.
    document.documentLayout()->documentSize();
    const QTextBlock wrapped = document.findBlockByNumber(1);
    const QTextLayout *layout = wrapped.layout();
    QVERIFY(layout->lineCount() > 2);
    const QTextLine second = layout->lineAt(1);
    // Two characters into the second wrapped line, hence column 3: the column starts anew at the
    // wrap.
    const int position = wrapped.position() + second.textStart() + 2;

    const TextLines::LineColumn inWrapped = TextLines::at(&document, position);
    QCOMPARE(inWrapped.line, 2);
    QCOMPARE(inWrapped.column, 3);

    const TextLines::LineColumn last = TextLines::at(&document, document.lastBlock().position());
    // The number of wrapped lines depends on the font, so the expected value is taken from the
    // layout: one line for "Kurz" plus those of the long paragraph.
    QCOMPARE(last.line, 1 + layout->lineCount());
    QCOMPARE(last.column, 1);
}

QTEST_MAIN(TestTextLines)
#include "tst_textlines.moc"
