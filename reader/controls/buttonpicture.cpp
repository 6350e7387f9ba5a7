/*
 * Turns a button picture into the image to draw, pixel by pixel, on a converted copy. Transparent
 * and masked pixels are cleared before the mode is applied, so no mode can colour them.
 */
#include "buttonpicture.h"

namespace ButtonPicture {

QImage render(const QImage &picture, Mode mode, bool useMask, const QColor &mask,
              const QColor &background, const QColor &colour)
{
    // This format stores one QRgb per pixel with colours not multiplied by alpha, which the cast
    // and the mask comparison below rely on.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb maskRgb = mask.rgb() & 0xffffff;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = line[x];
            if (qAlpha(px) == 0 || (useMask && (px & 0xffffff) == maskRgb)) {
                line[x] = 0;
                continue;
            }
            const int r = qRed(px), g = qGreen(px), b = qBlue(px);
            switch (mode) {
            case Mode::Plain:
                break;
            case Mode::Greyscale: {
                // Adding 0.5 makes the cut to int round to the nearest value.
                const int grey = qBound(0, int(0.30 * r + 0.59 * g + 0.11 * b + 0.5), 255);
                line[x] = qRgba(grey, grey, grey, qAlpha(px));
                break;
            }
            case Mode::Washed:
                // Red 30 on a background red of 240 gives (60 + 240) / 3 = 100.
                line[x] = qRgba((2 * r + background.red()) / 3, (2 * g + background.green()) / 3,
                                (2 * b + background.blue()) / 3, qAlpha(px));
                break;
            case Mode::DarkSilhouette:
                // Mid grey (128, 128, 128) sums to exactly 384 and is still drawn.
                if (r + g + b > 384) {
                    line[x] = 0;
                    break;
                }
                [[fallthrough]];
            case Mode::Silhouette:
                line[x] = qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(px));
                break;
            }
        }
    }
    return out;
}

} // namespace ButtonPicture
