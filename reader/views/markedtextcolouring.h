#pragma once

class MarkedTextList;
class QColor;
class QTextCharFormat;
class QTextDocument;

namespace MarkedTextColouring {

// The least contrast between text and its marking that keeps it readable (WCAG AA).
constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, 1 (equal) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// A marking: the colour behind the text, which keeps its own colour; white text only where the
// colour is too dark for black text to stay readable.
QTextCharFormat format(const QColor &colour);

// Marks every marked text of translation and book in the book's document; ranges reaching past
// the text are cut at its end.
void apply(QTextDocument *document, const MarkedTextList &marked, int translation, int book,
           const QColor &colour);

} // namespace MarkedTextColouring
