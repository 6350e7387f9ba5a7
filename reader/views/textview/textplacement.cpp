#include "textplacement.h"

#include "textspan.h"

#include <QAbstractTextDocumentLayout>
#include <QPoint>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace TextPlacement {

namespace {

int endOf(const QTextEdit *text)
{
    return text->document()->characterCount() - 1;
}

// Lays the text out down to one page below position only; the control lays out the rest
// while idle. Moving the caret to the end first would lay out the whole book.
void layOutPageAt(QTextEdit *text, int position)
{
    QTextDocument *document = text->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const QTextBlock first = document->findBlock(position);
    const qreal bottom = layout->blockBoundingRect(first).top() + text->viewport()->height();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (layout->blockBoundingRect(b).bottom() > bottom)
            break;
    }
}

} // namespace

void showAtTop(QTextEdit *text, int position)
{
    const int at = std::clamp(position, 0, endOf(text));
    layOutPageAt(text, at);
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(at);
    text->setTextCursor(cursor);
    // The caret's line to the top, as far as the text below it reaches.
    QScrollBar *bar = text->verticalScrollBar();
    bar->setValue(bar->value() + text->cursorRect().top());
}

int topPosition(const QTextEdit *text)
{
    // A few pixels in: the very edge still belongs to the line above.
    return text->cursorForPosition(QPoint(4, 4)).position();
}

void scrollToTop(QTextEdit *text, int position)
{
    const int at = std::clamp(position, 0, endOf(text));
    layOutPageAt(text, at);
    QTextCursor cursor(text->document());
    cursor.setPosition(at);
    QScrollBar *bar = text->verticalScrollBar();
    bar->setValue(bar->value() + text->cursorRect(cursor).top());
}

void putCaret(QTextEdit *text, int position)
{
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(std::clamp(position, 0, endOf(text)));
    text->setTextCursor(cursor);
}

void select(QTextEdit *text, int start, int length)
{
    const TextSpan span = TextSpan::of(start, length, endOf(text));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(span.from);
    cursor.setPosition(span.to, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

} // namespace TextPlacement
