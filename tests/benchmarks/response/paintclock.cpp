#include "paintclock.h"

#include <QTest>

PaintClock::PaintClock(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool PaintClock::notify(QObject *receiver, QEvent *event)
{
    const bool watched = event->type() == QEvent::Paint && m_target && m_target(receiver);
    const bool result = QApplication::notify(receiver, event);
    if (watched) {
        m_painted = true;
        m_lastPaint = Clock::now();
    }
    return result;
}

double PaintClock::measure(const std::function<void()> &action, Target target, int settleMs,
                           int limitMs)
{
    QTest::qWait(50); // what the last step left behind is not this one's
    m_target = std::move(target);
    m_painted = false;
    const Clock::time_point start = Clock::now();
    action();
    // Work that went on after the last paint keeps the reader waiting as well.
    const Clock::time_point handled = Clock::now();
    const auto settle = std::chrono::milliseconds(settleMs);
    const auto limit = std::chrono::milliseconds(limitMs);
    while (!(m_painted && Clock::now() - m_lastPaint >= settle)) {
        if (Clock::now() - start > limit)
            break;
        QTest::qWait(5);
    }
    m_target = nullptr;
    if (!m_painted)
        return -1;
    return std::chrono::duration<double, std::milli>(std::max(m_lastPaint, handled) - start)
        .count();
}
