#pragma once

#include <QCursor>
#include <QPixmap>

// The book view's artwork, painted at the screen's pixel ratio so that it stays sharp on
// high-density screens. Sizes are in the window's device-independent pixels.
namespace BookArt {

constexpr int BookWidth = 676;
constexpr int BookHeight = 530;

// The open book on its control bar; transparent outside the book's outline.
QPixmap bookPicture(qreal pixelRatio);
// The closed book's title page with its cross, 303 x 437.
QPixmap titlePage(qreal pixelRatio);
// A turned-up page corner, 25 x 17; the left one curls to the left.
QPixmap pageCorner(bool left, qreal pixelRatio);
// Two letters of different size, 32 x 32.
QPixmap fontSizeIcon(qreal pixelRatio);
// The program's hand, for the book's own pictures and lists.
QCursor handCursor();

} // namespace BookArt
