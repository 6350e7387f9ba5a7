/*
 * Closes a window through its direct parent when that is a QMdiSubWindow.
 */
#include "childwindowsize.h"

#include <QMdiSubWindow>

void ChildWindowSize::close(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}
