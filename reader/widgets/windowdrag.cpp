/*
 * Turns left presses and moves on chosen widgets into moves of the frame around a window. The
 * filter object is a child of the window; a press stores the grab offset and later moves apply it.
 */
#include "windowdrag.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QWidget>

WindowDrag *WindowDrag::install(QWidget *window, const QList<QWidget *> &handles)
{
    return new WindowDrag(window, handles);
}

QWidget *WindowDrag::frameOf(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return frame;
    return window->window();
}

WindowDrag::WindowDrag(QWidget *window, const QList<QWidget *> &handles)
    : QObject(window)
    , m_window(window)
    , m_handles(handles)
{
    for (QWidget *handle : handles)
        handle->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_handles.contains(watched))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // pos() may count from a parent and the pointer from the screen, but the difference
            // holds: pressed at 500 with pos 100, the offset is 400, and a pointer at 520 moves
            // the frame to 120.
            m_offset = mouse->globalPosition().toPoint() - frameOf(m_window)->pos();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            frameOf(m_window)->move(mouse->globalPosition().toPoint() - m_offset);
            return true;
        }
    }
    return false;
}
