/*
 * Keeps the hot flag and its timer in step, with a lost pointer found by the poll ending through
 * the same pointerLeft as a real leave event.
 */
#include "hovertracker.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

HoverTracker::HoverTracker(QWidget *widget)
    : QObject(widget)
{
    m_timer.setInterval(PollInterval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HoverTracker::poll);
    m_probe = [widget] {
        const QPoint global = QCursor::pos();
        if (!widget->isVisible() || !widget->rect().contains(widget->mapFromGlobal(global)))
            return false;
        // No widget of this program under the pointer still counts as over it; so does a child of
        // the widget.
        QWidget *top = QApplication::widgetAt(global);
        return top == nullptr || top == widget || widget->isAncestorOf(top);
    };
}

void HoverTracker::pointerEntered()
{
    if (m_hot)
        return;
    m_hot = true;
    m_timer.start();
    Q_EMIT entered();
}

void HoverTracker::pointerLeft()
{
    if (!m_hot)
        return;
    m_timer.stop();
    m_hot = false;
    Q_EMIT left();
}

void HoverTracker::poll()
{
    if (m_hot && !m_probe())
        pointerLeft();
}
