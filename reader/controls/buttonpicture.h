#pragma once

#include <QColor>
#include <QImage>

// The ways a button shows its picture. Every mode leaves out the mask colour when asked to.
namespace ButtonPicture {

enum class Mode {
    Plain,
    Greyscale,      // disabled with UseGreyscale: 0.30 R + 0.59 G + 0.11 B
    Washed,         // two thirds picture, one third background
    Silhouette,     // every visible pixel in one colour
    DarkSilhouette, // only the dark pixels (R + G + B <= 384) in one colour
};

// The picture as it is drawn: transparent where the mask applies or the mode leaves a pixel
// out. background is what Washed mixes with; colour is the silhouette's.
QImage render(const QImage &picture, Mode mode, bool useMask, const QColor &mask,
              const QColor &background = {}, const QColor &colour = {});

} // namespace ButtonPicture
