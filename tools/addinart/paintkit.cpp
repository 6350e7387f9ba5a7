/*
 * Provides the drawing steps the add-in pictures share: a filled image to paint on, a framed
 * heading, and text with a halo. Both label functions set the font, work out a baseline and hand
 * over to haloText, which draws in the pen the caller has set. The heading restores the painter's
 * state, while the label functions leave their font behind.
 */
#include "paintkit.h"

#include "addinart.h"

#include <QPainterPath>

namespace PaintKit {

QImage paper()
{
    QImage image(AddInArt::Width, AddInArt::Height, QImage::Format_RGB32);
    image.fill(QColor(247, 240, 222));
    return image;
}

void title(QPainter &painter, const QString &title, const QString &subtitle)
{
    painter.save();
    painter.setPen(QPen(QColor(110, 70, 30), 3));
    painter.setBrush(Qt::NoBrush);
    // Half the 3 pixel pen falls on each side of the rectangle, so an inset of 1.5 keeps the whole
    // frame inside the image.
    painter.drawRect(QRectF(1.5, 1.5, AddInArt::Width - 3, AddInArt::Height - 3));
    painter.setPen(QColor(70, 40, 15));
    setFont(painter, 26, true);
    painter.drawText(QRectF(0, 10, AddInArt::Width, 34), Qt::AlignCenter, title);
    painter.setPen(QColor(110, 80, 50));
    setFont(painter, 15);
    painter.drawText(QRectF(0, 44, AddInArt::Width, 22), Qt::AlignCenter, subtitle);
    painter.restore();
}

void setFont(QPainter &painter, int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
}

namespace {

// Strokes the glyph outlines 4 pixels wide in a light colour, then draws the text over them, which
// leaves about 2 pixels of halo around each letter.
void haloText(QPainter &painter, const QPointF &baseline, const QString &text)
{
    QPainterPath path;
    path.addText(baseline, painter.font(), text);
    painter.save();
    painter.setPen(QPen(QColor(250, 246, 235, 220), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
    painter.drawText(baseline, text);
}

} // namespace

void centredLabel(QPainter &painter, const QPointF &centre, const QString &text, int pixelSize,
                  bool bold)
{
    setFont(painter, pixelSize, bold);
    const QFontMetricsF metrics(painter.font());
    // With an ascent of 12 and a descent of 4 the baseline lies 4 below the centre, so the text
    // reaches 8 up and 8 down.
    const QPointF baseline(centre.x() - metrics.horizontalAdvance(text) / 2,
                           centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    haloText(painter, baseline, text);
}

void label(QPainter &painter, const QPointF &at, const QString &text, int pixelSize, bool bold)
{
    setFont(painter, pixelSize, bold);
    const QFontMetricsF metrics(painter.font());
    haloText(painter, QPointF(at.x(), at.y() + (metrics.ascent() - metrics.descent()) / 2), text);
}

} // namespace PaintKit
