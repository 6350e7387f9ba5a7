/*
 * Computes rectangles and positions for arranged child windows from plain geometry, without
 * touching a window. Both tilings take each part's edges from partStart, so neighbours meet
 * without gap or overlap.
 */
#include "windowarrangement.h"

#include <algorithm>

namespace {

// Splits length into count parts; the first ones take the remainder so nothing is left over.
int partStart(int length, int count, int index)
{
    // For length 10 and 3 parts, base 3 and rest 1 give starts 0, 4, 7 and, for index 3, the end
    // 10. count must not be 0; the callers' loops do not get here then.
    const int base = length / count;
    const int rest = length % count;
    return index * base + std::min(index, rest);
}

} // namespace

namespace WindowArrangement {

QList<QRect> oneBelowOther(const QRect &area, int count)
{
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int top = partStart(area.height(), count, i);
        const int bottom = partStart(area.height(), count, i + 1);
        rects.append(QRect(area.left(), area.top() + top, area.width(), bottom - top));
    }
    return rects;
}

QList<QRect> sideBySide(const QRect &area, int count)
{
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int left = partStart(area.width(), count, i);
        const int right = partStart(area.width(), count, i + 1);
        rects.append(QRect(area.left() + left, area.top(), right - left, area.height()));
    }
    return rects;
}

QList<QPoint> iconPositions(const QRect &area, const QSize &iconSize, int count)
{
    QList<QPoint> points;
    if (iconSize.width() <= 0 || iconSize.height() <= 0)
        return points;
    // At least one column, even when the area is narrower than an icon.
    const int perRow = std::max(1, area.width() / iconSize.width());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // top plus height is the edge below the last pixel; QRect::bottom() would be one less.
        points.append(QPoint(area.left() + column * iconSize.width(),
                             area.top() + area.height() - (row + 1) * iconSize.height()));
    }
    return points;
}

} // namespace WindowArrangement
