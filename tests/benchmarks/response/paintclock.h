#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

// The benchmark's application: notes when a paint of a watched widget has ended, so that an
// action can be timed from its input event to its last paint.
class PaintClock : public QApplication
{
public:
    using Target = std::function<bool(const QObject *)>;

    PaintClock(int &argc, char **argv);
    static PaintClock *instance() { return static_cast<PaintClock *>(qApp); }

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the action (which delivers an input event) and waits until a target was painted
    // and no target paint followed for settleMs. Milliseconds from the action's start to the
    // end of that last paint; -1 when nothing was painted within the time limit.
    double measure(const std::function<void()> &action, Target target, int settleMs = 400,
                   int limitMs = 20000);

private:
    using Clock = std::chrono::steady_clock;
    Target m_target;
    bool m_painted = false;
    Clock::time_point m_lastPaint;
};
