/*
 * Arranges the child windows of an area and moves them back inside its viewport. Tiling gathers
 * the open windows, leaves room for icons at the bottom, has WindowArrangement work out the
 * rectangles and applies them by index; icons are placed from computed positions in the same way.
 * Separately, an event filter corrects a window's position after a resize.
 */
#include "childwindows.h"

#include "windowarrangement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

void moveInside(QMdiArea *area, QMdiSubWindow *window)
{
    const QSize room = area->viewport()->size();
    const QRect frame = window->geometry();
    // A frame 300 wide at x 600 in a room of 800 moves to 500. The inner max keeps the upper bound
    // from going below 0, which std::clamp does not allow; a frame larger than the room starts at
    // 0.
    const int x = std::clamp(frame.x(), 0, std::max(0, room.width() - frame.width()));
    const int y = std::clamp(frame.y(), 0, std::max(0, room.height() - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        window->move(x, y);
}

// Windows that show or hide a part of themselves grow downwards out of the area.
class KeepInsideFilter : public QObject
{
public:
    // The window is the filter's parent, so the filter is deleted along with it.
    KeepInsideFilter(QMdiArea *area, QMdiSubWindow *window)
        : QObject(window)
        , m_area(area)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a resize is corrected, so the reader can still drag a window partly out of the
        // area.
        if (event->type() == QEvent::Resize)
            moveInside(m_area, static_cast<QMdiSubWindow *>(watched));
        return false;
    }

private:
    QMdiArea *m_area;
};

QList<QMdiSubWindow *> windowsToTile(QMdiArea *area)
{
    // The active window first, then the others by how recently they were used.
    QList<QMdiSubWindow *> windows;
    const QList<QMdiSubWindow *> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The history ends with the window activated last, so it is read backwards.
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if ((*it)->isVisible() && !(*it)->isMinimized())
            windows.append(*it);
    }
    return windows;
}

QList<QMdiSubWindow *> minimisedWindows(QMdiArea *area)
{
    QList<QMdiSubWindow *> icons;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isMinimized())
            icons.append(w);
    }
    return icons;
}

QSize largestSize(const QList<QMdiSubWindow *> &icons)
{
    // A default QSize is -1 by -1, so any window's size replaces it; with no icons it is returned
    // as it is, which is why tilingArea tests for an empty list first.
    QSize size;
    for (const QMdiSubWindow *w : icons)
        size = size.expandedTo(w->size());
    return size;
}

// The tiled windows leave the bottom row to the icons of minimised windows.
QRect tilingArea(QMdiArea *area)
{
    QRect rect = area->viewport()->rect();
    const QList<QMdiSubWindow *> icons = minimisedWindows(area);
    if (!icons.isEmpty())
        rect.setBottom(rect.bottom() - largestSize(icons).height());
    return rect;
}

void placeWindows(const QList<QMdiSubWindow *> &windows, const QList<QRect> &rects)
{
    for (int i = 0; i < windows.size() && i < rects.size(); ++i) {
        // A maximised window is restored first, so that it does not keep that state with a tile's
        // geometry.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

} // namespace

namespace ChildWindows {

void tileOneBelowOther(QMdiArea *area)
{
    const QList<QMdiSubWindow *> windows = windowsToTile(area);
    placeWindows(windows, WindowArrangement::oneBelowOther(tilingArea(area), windows.size()));
}

void tileSideBySide(QMdiArea *area)
{
    const QList<QMdiSubWindow *> windows = windowsToTile(area);
    placeWindows(windows, WindowArrangement::sideBySide(tilingArea(area), windows.size()));
}

void arrangeIcons(QMdiArea *area)
{
    const QList<QMdiSubWindow *> icons = minimisedWindows(area);
    const QList<QPoint> places = WindowArrangement::iconPositions(area->viewport()->rect(),
                                                                  largestSize(icons), icons.size());
    for (int i = 0; i < icons.size() && i < places.size(); ++i)
        icons[i]->move(places[i]);
}

void keepInside(QMdiArea *area, QMdiSubWindow *window)
{
    moveInside(area, window);
    window->installEventFilter(new KeepInsideFilter(area, window));
}

} // namespace ChildWindows
