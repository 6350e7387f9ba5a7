#include "fixedwindow.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace FixedWindow {

void setContentSize(QWidget *window, int width, int height)
{
    window->setFixedSize(width, height);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        const QMargins m = frame->contentsMargins();
        frame->setFixedSize(width + m.left() + m.right(), height + m.top() + m.bottom());
    }
    window->update();
}

} // namespace FixedWindow
