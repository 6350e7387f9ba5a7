/*
 * Builds the shadow in two passes over a copy of the screen: first the five right-hand columns
 * over the full height, then the five bottom rows to the left of them. Each pixel written is
 * opaque: the screen's own pixel, darkened by a factor that grows with the distance from the outer
 * edge.
 */
#include "menushadow.h"

namespace Fensterkit::Internal {

namespace {

QRgb shade(QRgb pixel, int f)
{
    return qRgb(darkened(qRed(pixel), f), darkened(qGreen(pixel), f), darkened(qBlue(pixel), f));
}

} // namespace

QImage menuShadow(const QImage &screenBelow)
{
    const QImage below = screenBelow.convertToFormat(QImage::Format_RGB32);
    const int W = below.width();
    const int H = below.height();
    QImage shadow(W, H, QImage::Format_ARGB32);
    shadow.fill(Qt::transparent);
    if (W < 10 || H < 10)
        return shadow;
    for (int i = 1; i <= 5; ++i) {
        const int x = W - i;
        for (int row = 0; row < H; ++row) {
            int f = 0;
            // For i = 5 the factor climbs 15, 30, 45, 60 over rows 4 to 7, then holds at 75.
            if (row >= 4 && row <= 7)
                f = 3 * i * (row - 3);
            else if (row >= 8 && row <= H - 5)
                f = 15 * i;
            else if (row >= H - 4)
                f = 3 * i * (H - row);
            shadow.setPixel(x, row, shade(below.pixel(x, row), f));
        }
    }
    for (int j = 1; j <= 5; ++j) {
        const int y = H - j;
        for (int column = 0; column <= W - 6; ++column) {
            int f = 0;
            if (column >= 4 && column <= 7)
                f = 3 * (column - 3) * j;
            else if (column >= 8)
                f = 15 * j;
            shadow.setPixel(column, y, shade(below.pixel(column, y), f));
        }
    }
    return shadow;
}

} // namespace Fensterkit::Internal
