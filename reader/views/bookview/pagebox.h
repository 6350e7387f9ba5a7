#pragma once

#include <QtGlobal>

class QTextDocument;
class QTextEdit;

// A page of the book view: a frameless text box laid out exactly as the page tables were made,
// so that the text range of a page record fills it without spilling over.
namespace PageBox {

void prepare(QTextEdit *box);
// Replaces the box's text with the formatted text of [start, start + length) of the book.
void copyRange(const QTextDocument *book, qint32 start, int length, QTextEdit *box);

} // namespace PageBox
