#pragma once

#include <QString>

class QTextDocument;

// The font the user reads the text view in: face and whole points.
namespace ReadingFont {

constexpr int MinPointSize = 8;
constexpr int MaxPointSize = 48;

// A size chosen in the font dialog as whole points: tenths of a point divided by ten, a half
// going to the even neighbour (10.5 -> 10, 11.5 -> 12), kept within 8..48.
int roundedPointSize(double pointSize);

// The face and size the book texts are made in; a view in this font keeps the book's own
// sizes.
bool isStandard(const QString &face, int pointSize);

// Gives the whole text the face and size; other formats stay.
void apply(QTextDocument *document, const QString &face, int pointSize);

} // namespace ReadingFont
