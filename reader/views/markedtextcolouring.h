#pragma once

class MarkedTextList;
class QColor;
class QTextDocument;

namespace MarkedTextColouring {

// Gives every marked text of translation and book its colour in the book's document; ranges
// reaching past the text are cut at its end.
void apply(QTextDocument *document, const MarkedTextList &marked, int translation, int book,
           const QColor &colour);

} // namespace MarkedTextColouring
