#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// What the add-in pictures share: the paper, the title and legible labels.
namespace PaintKit {

// An empty picture of parchment colour.
QImage paper();
// The title and a smaller line under it across the picture's top, and a frame.
void title(QPainter &painter, const QString &title, const QString &subtitle);
void setFont(QPainter &painter, int pixelSize, bool bold = false);
// Text centred on a point, with a light halo so that it reads over lines.
void centredLabel(QPainter &painter, const QPointF &centre, const QString &text, int pixelSize = 15,
                  bool bold = false);
// Text starting at a point (left, vertical centre), with the same halo.
void label(QPainter &painter, const QPointF &at, const QString &text, int pixelSize = 15,
           bool bold = false);

} // namespace PaintKit
