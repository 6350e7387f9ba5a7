/*
 * Paints one glyph into a new transparent pixmap on a 16x16 logical grid. The painter starts out
 * antialiased, with no pen and a brush in the colour, which the triangles use as it is. The line
 * glyphs bring their own pen, and the two window frames turn antialiasing off so that their edges
 * fall on whole pixels.
 */
#include "menuglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace Fensterkit::Internal {

QPixmap glyphPixmap(Glyph glyph, const QColor &colour, qreal devicePixelRatio)
{
    // A ratio of 1.5 gives 24x24 device pixels, yet the shapes below keep their 16x16 coordinates
    // because the ratio is set before the painter opens.
    QPixmap pixmap(QSize(16, 16) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (glyph) {
    case Glyph::Close: {
        QPen pen(colour, 2.0, Qt::SolidLine, Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
        break;
    }
    case Glyph::Maximize:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen a width of 9 covers ten columns, 3 to 12, the same as the title bar
        // filled next.
        p.drawRect(3, 3, 9, 9);
        p.fillRect(3, 3, 10, 2, colour);
        break;
    case Glyph::Minimize:
        p.fillRect(4, 11, 7, 2, colour);
        break;
    case Glyph::Restore:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(5, 2, 8, 7);
        p.fillRect(5, 2, 9, 2, colour);
        p.fillRect(2, 6, 9, 8, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Clears the back window out of the front one's inside, columns 3 to 9 and rows 7 to 12.
        p.fillRect(3, 7, 7, 6, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawRect(2, 6, 8, 7);
        p.fillRect(2, 6, 9, 2, colour);
        break;
    case Glyph::Previous:
        p.drawPolygon(QPolygonF({QPointF(10.5, 3.5), QPointF(10.5, 12.5), QPointF(5.5, 8)}));
        break;
    case Glyph::Next:
        p.drawPolygon(QPolygonF({QPointF(5.5, 3.5), QPointF(5.5, 12.5), QPointF(10.5, 8)}));
        break;
    case Glyph::CheckMark: {
        QPen pen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 5)}));
        break;
    }
    case Glyph::Arrow:
        p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(6, 12), QPointF(10, 8)}));
        break;
    }
    return pixmap;
}

} // namespace Fensterkit::Internal
