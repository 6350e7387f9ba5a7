/*
 * Runs a windowless timer by pairing a system timer with a place in the thread's TimerTable.
 * setInterval does the starting and stopping: it clears the last error, gives up what was running,
 * then claims a new timer. Between calls, interval and systemTimerId are either both zero or both
 * set.
 */
#include "ctimer.h"

#include "livecount.h"
#include "raisederror.h"
#include "timertable.h"

namespace Fensterkit {

class CTimerPrivate
{
public:
    void stop()
    {
        Internal::TimerTable &table = Internal::TimerTable::local();
        table.stopSystemTimer(systemTimerId);
        table.release(q);
        systemTimerId = 0;
        interval = 0;
    }

    Internal::LiveToken token;
    Internal::RaisedError error;
    CTimer *q = nullptr;
    QVariant item;
    int interval = 0;
    int systemTimerId = 0;
};

CTimer::CTimer(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<CTimerPrivate>())
{
    d->q = this;
}

CTimer::~CTimer()
{
    // Runs while d still exists, so a running timer leaves the table before its pointer dangles.
    setInterval(0);
}

void CTimer::PulseTimer()
{
    Q_EMIT ThatTime();
}

QVariant CTimer::item() const
{
    return d->item;
}

void CTimer::setItem(const QVariant &item)
{
    d->item = item;
}

int CTimer::interval() const
{
    return d->interval;
}

void CTimer::setInterval(int milliseconds)
{
    d->error.clear();
    if (milliseconds <= 0) {
        if (d->systemTimerId != 0)
            d->stop();
        Internal::TimerTable::dropLocalIfEmpty();
        return;
    }
    // Setting 500 over a running 500 keeps the timer and its phase. After a failure interval is 0,
    // so the same value is tried afresh.
    if (milliseconds == d->interval)
        return;
    // The old timer is given up before the checks below, so a failed change leaves this object
    // stopped.
    if (d->systemTimerId != 0)
        d->stop();
    Internal::TimerTable &table = Internal::TimerTable::local();
    // A full table is found before a system timer is made, so a refused timer leaves none
    // running.
    if (!table.hasFreePlace()) {
        d->error.raise(eeTooManyTimers, QStringLiteral("No more than 10 timers allowed per class"));
        return;
    }
    const int id = table.startSystemTimer(milliseconds);
    if (id == 0) {
        d->error.raise(eeCantCreateTimer, QStringLiteral("Can't create system timer"));
        Internal::TimerTable::dropLocalIfEmpty();
        return;
    }
    d->interval = milliseconds;
    d->systemTimerId = id;
    table.take(this, id);
}

int CTimer::errorNumber() const
{
    return d->error.number();
}

QString CTimer::errorDescription() const
{
    return d->error.description();
}

QString CTimer::errorSource() const
{
    return d->error.source();
}

} // namespace Fensterkit
