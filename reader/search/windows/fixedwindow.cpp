/*
 * Sizes a window by its contents and makes the surrounding MDI frame follow. The frame's own
 * margins are added on each side, so the contents get exactly the size asked for.
 */
#include "fixedwindow.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace FixedWindow {

void setContentSize(QWidget *window, int width, int height)
{
    window->setFixedSize(width, height);
    // A window that is not directly inside an MDI frame gives null here, and only the window
    // itself is sized.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        const QMargins m = frame->contentsMargins();
        frame->setFixedSize(width + m.left() + m.right(), height + m.top() + m.bottom());
    }
    window->update();
}

void setMinimumContentSize(QWidget *window, int width, int height, bool growsHigher)
{
    const int maxHeight = growsHigher ? QWIDGETSIZE_MAX : height;
    // A window already made wider keeps its width; a narrower one grows to the minimum.
    const int newWidth = std::max(window->width(), width);
    window->setMinimumSize(width, height);
    window->setMaximumSize(QWIDGETSIZE_MAX, maxHeight);
    // resize() is held within the current limits, so the new limits must be set first.
    window->resize(newWidth, height);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        const QMargins m = frame->contentsMargins();
        const int extraWidth = m.left() + m.right();
        const int extraHeight = m.top() + m.bottom();
        frame->setMinimumSize(width + extraWidth, height + extraHeight);
        frame->setMaximumSize(QWIDGETSIZE_MAX,
                              growsHigher ? QWIDGETSIZE_MAX : height + extraHeight);
        frame->resize(newWidth + extraWidth, height + extraHeight);
    }
    window->update();
}

} // namespace FixedWindow
