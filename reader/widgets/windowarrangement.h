#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the child windows go when the user arranges them. QMdiArea offers only its own
// tiling and cascading, so the two tilings and the icon row are computed here.
namespace WindowArrangement {

// count windows over the full width, one below the other; together they fill area exactly.
QList<QRect> oneBelowOther(const QRect &area, int count);
// count windows over the full height, side by side.
QList<QRect> sideBySide(const QRect &area, int count);

// Minimised windows in rows along the bottom of area, left to right, further rows above.
QList<QPoint> iconPositions(const QRect &area, const QSize &iconSize, int count);

} // namespace WindowArrangement
