#pragma once

#include <QColor>
#include <QImage>

// The small sample picture beside the marking colour: a page whose pure-red pixels mark the
// area that shows the marking colour.
namespace MarkingSample {

// The untinted picture.
QImage backup();
// A copy of picture with every pixel of pure red (255, 0, 0) painted in colour.
QImage tinted(const QImage &picture, const QColor &colour);

} // namespace MarkingSample
