#include "textplacement.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace TextPlacement {

namespace {

int endOf(const QTextEdit *text)
{
    return text->document()->characterCount() - 1;
}

} // namespace

void showAtTop(QTextEdit *text, int position)
{
    // Coming from the end, the control stops scrolling with the caret's line on top.
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::End);
    text->setTextCursor(cursor);
    cursor.setPosition(std::clamp(position, 0, endOf(text)));
    text->setTextCursor(cursor);
    // And where the control kept a margin, the bar makes up for it.
    QScrollBar *bar = text->verticalScrollBar();
    bar->setValue(bar->value() + text->cursorRect().top());
}

void putCaret(QTextEdit *text, int position)
{
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(std::clamp(position, 0, endOf(text)));
    text->setTextCursor(cursor);
}

void select(QTextEdit *text, int start, int length)
{
    const int end = endOf(text);
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

} // namespace TextPlacement
