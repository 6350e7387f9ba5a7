/*
 * Draws a small page with a red block and recolours that block. The two functions meet in the
 * exact value 255, 0, 0: backup paints without antialiasing, so no blended red arises that tinted
 * would miss.
 */
#include "markingsample.h"

#include <QPainter>

QImage MarkingSample::backup()
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::white);
    painter.drawRect(5, 1, 22, 29);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawRect(8, 12, 16, 7);
    painter.setBrush(QColor(40, 40, 40));
    for (int y : {5, 8, 22, 25})
        painter.drawRect(8, y, 16, 1);
    // Drawn after the red block, which fills rows 12 to 18, so these lines lie on it and stay dark
    // when it is tinted.
    for (int y : {14, 16})
        painter.drawRect(9, y, 14, 1);
    return picture;
}

QImage MarkingSample::tinted(const QImage &picture, const QColor &colour)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb paint = qRgb(colour.red(), colour.green(), colour.blue());
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == red)
                line[x] = paint;
        }
    }
    return result;
}
