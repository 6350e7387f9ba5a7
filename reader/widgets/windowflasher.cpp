#include "windowflasher.h"

#include <QApplication>
#include <QWidget>

WindowFlasher *WindowFlasher::flash(QWidget *window, int flashes, int interval)
{
    if (!window)
        return nullptr;
    for (WindowFlasher *old : window->findChildren<WindowFlasher *>(Qt::FindDirectChildrenOnly)) {
        if (old->isRunning())
            old->finish();
    }
    return new WindowFlasher(window, flashes, interval);
}

QString WindowFlasher::flashedCaption(const QString &caption)
{
    return QStringLiteral("» ") + caption + QStringLiteral(" «");
}

WindowFlasher::WindowFlasher(QWidget *window, int flashes, int interval)
    : QObject(window)
    , m_window(window)
    , m_caption(window->windowTitle())
    , m_shown(m_caption)
    , m_stepsLeft(2 * flashes)
{
    QApplication::alert(window->window(), flashes * interval);
    // Each flash is the marked caption for half the interval and the plain one for the rest.
    m_timer.setInterval(interval / 2);
    connect(&m_timer, &QTimer::timeout, this, &WindowFlasher::step);
    m_timer.start();
    step();
}

void WindowFlasher::step()
{
    if (!m_window || m_stepsLeft <= 0) {
        finish();
        return;
    }
    // A caption the owner set meanwhile becomes the one that flashes.
    if (m_window->windowTitle() != m_shown)
        m_caption = m_window->windowTitle();
    // Odd steps left: the marked caption is showing and goes back.
    const bool mark = m_stepsLeft % 2 == 0;
    m_shown = mark ? flashedCaption(m_caption) : m_caption;
    m_window->setWindowTitle(m_shown);
    --m_stepsLeft;
}

void WindowFlasher::finish()
{
    m_timer.stop();
    // Leave a caption that the window's owner set meanwhile alone.
    if (m_window && m_window->windowTitle() == m_shown)
        m_window->setWindowTitle(m_caption);
    m_stepsLeft = 0;
    deleteLater();
}
