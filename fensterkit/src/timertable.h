#pragma once

#include "livecount.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace Fensterkit {
class CTimer;
}

namespace Fensterkit::Internal {

// One thread's running CTimers: 100 places and the highest one in use. The system timers
// belong to one hidden object of the thread, whose timer events find their CTimer here.
class TimerTable : public QObject
{
public:
    static constexpr int Places = 100;

    // The calling thread's table, made on first need.
    static TimerTable &local();
    // Deletes the calling thread's table once no timer runs in it.
    static void dropLocalIfEmpty();
    bool isEmpty() const;

    // Starts a system timer; its id, 0 when the system refuses.
    int startSystemTimer(int milliseconds);
    void stopSystemTimer(int id);
    // Whether a place is free for one more timer.
    bool hasFreePlace() const;
    // The first free place (1-based) taken by timer and its system timer, 0 when all are taken.
    int take(CTimer *timer, int systemTimerId);
    void release(const CTimer *timer);
    int highestPlace() const { return m_highest; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Place
    {
        QPointer<CTimer> timer;
        int systemTimerId = 0;
    };
    LiveToken m_token;
    std::array<Place, Places> m_places{};
    int m_highest = 0;
    int m_pulsing = 0;
};

} // namespace Fensterkit::Internal
