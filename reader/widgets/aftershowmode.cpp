#include "aftershowmode.h"

#include "windowflasher.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace {

QWidget *frameOf(QWidget *window)
{
    if (qobject_cast<QMdiSubWindow *>(window))
        return window;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return frame;
    return window->window();
}

} // namespace

namespace AfterShowMode {

void apply(QWidget *window, int mode)
{
    if (!window)
        return;
    QWidget *frame = frameOf(window);
    switch (mode) {
    case Minimise: {
        // The flash goes on while the window is an icon; that is where the user looks for it.
        WindowFlasher::flash(frame);
        // A child window takes the focus as it goes to an icon; it belongs to the view that
        // shows the passage.
        auto *child = qobject_cast<QMdiSubWindow *>(frame);
        QMdiArea *area = child ? child->mdiArea() : nullptr;
        QPointer<QMdiSubWindow> active = area ? area->activeSubWindow() : nullptr;
        frame->showMinimized();
        if (area && active && active != child)
            area->setActiveSubWindow(active);
        break;
    }
    case BringToFront: {
        const bool keep = frame->testAttribute(Qt::WA_ShowWithoutActivating);
        frame->setAttribute(Qt::WA_ShowWithoutActivating);
        frame->show();
        frame->raise();
        frame->setAttribute(Qt::WA_ShowWithoutActivating, keep);
        break;
    }
    default:
        break;
    }
}

} // namespace AfterShowMode
