#include "markedtextcolouring.h"

#include "markedtextlist.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Marked texts coloured in a book's document: the view's translation and book only, cut at
// the end of the text.
class TestMarkedTextColouring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colouredRanges();
};

namespace {

QColor colourAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

} // namespace

void TestMarkedTextColouring::colouredRanges()
{
    QTextDocument document;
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
    for (int at = 0; at + 1 < document.characterCount(); ++at)
        seen += colourAt(document, at) == orange ? u'x' : u'.';
    QCOMPARE(seen, QStringLiteral(".xxx..........."
                                  "xxxxxx"));
}

QTEST_MAIN(TestMarkedTextColouring)
#include "tst_markedtextcolouring.moc"
