#include "closeguard.h"

#include <QEvent>
#include <QWidget>

namespace Fensterkit::Internal {

CloseGuard::CloseGuard(QWidget *window)
    : m_window(window)
{
    m_window->installEventFilter(this);
}

CloseGuard::~CloseGuard()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool CloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A spontaneous close comes from the window system: the title bar's button or its keys.
    if (watched == m_window && event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    return false;
}

} // namespace Fensterkit::Internal
