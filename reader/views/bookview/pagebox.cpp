#include "pagebox.h"

#include "bookpagelayout.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace PageBox {

void prepare(QTextEdit *box)
{
    box->setFrameShape(QFrame::NoFrame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    box->setLineWrapColumnOrWidth(BookPageLayout::PageWidth);
    box->setAutoFillBackground(false);
    box->viewport()->setAutoFillBackground(false);
    box->setFixedSize(BookPageLayout::PageWidth, BookPageLayout::PageHeight);
    BookPageLayout::prepare(box->document());
}

void copyRange(const QTextDocument *book, qint32 start, int length, QTextEdit *box)
{
    QTextDocument *page = box->document();
    page->clear();
    const int end = book->characterCount() - 1;
    if (length <= 0 || start >= end)
        return;
    QTextCursor range(const_cast<QTextDocument *>(book));
    range.setPosition(std::clamp(start, 0, end));
    range.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    // A page ending at a paragraph's end would otherwise get an empty paragraph, a line too many.
    const bool endsParagraph = range.selectedText().endsWith(QChar::ParagraphSeparator);
    QTextCursor into(page);
    into.insertFragment(range.selection());
    // The first paragraph merges into the page's empty one and would lose its format: a
    // centred chapter title at the top of a page would show left-aligned.
    QTextCursor(page).setBlockFormat(book->findBlock(range.selectionStart()).blockFormat());
    if (endsParagraph) {
        into.movePosition(QTextCursor::End);
        into.deletePreviousChar();
    }
    box->moveCursor(QTextCursor::Start);
}

} // namespace PageBox
