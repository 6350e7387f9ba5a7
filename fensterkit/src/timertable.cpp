#include "timertable.h"

#include "ctimer.h"

#include <QTimerEvent>

#include <algorithm>

namespace Fensterkit::Internal {

namespace {

// A plain pointer: thread storage with a destructor would keep a piece of the library in every
// thread that ever ran a timer, after the library is gone.
thread_local TimerTable *t_table = nullptr;

} // namespace

TimerTable &TimerTable::local()
{
    if (!t_table)
        t_table = new TimerTable;
    return *t_table;
}

void TimerTable::dropLocalIfEmpty()
{
    TimerTable *table = t_table;
    if (table && table->m_pulsing == 0 && table->isEmpty()) {
        t_table = nullptr;
        delete table;
    }
}

bool TimerTable::isEmpty() const
{
    return std::none_of(m_places.begin(), m_places.end(),
                        [](const Place &place) { return place.timer; });
}

int TimerTable::startSystemTimer(int milliseconds)
{
    return startTimer(milliseconds, milliseconds < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
}

void TimerTable::stopSystemTimer(int id)
{
    if (id > 0)
        killTimer(id);
}

bool TimerTable::hasFreePlace() const
{
    return std::any_of(m_places.begin(), m_places.end(),
                       [](const Place &place) { return !place.timer; });
}

int TimerTable::take(CTimer *timer, int systemTimerId)
{
    for (int place = 1; place <= Places; ++place) {
        if (!m_places[place - 1].timer) {
            m_places[place - 1] = {timer, systemTimerId};
            m_highest = std::max(m_highest, place);
            return place;
        }
    }
    return 0;
}

void TimerTable::release(const CTimer *timer)
{
    for (Place &place : m_places) {
        if (place.timer == timer)
            place = {};
    }
}

void TimerTable::timerEvent(QTimerEvent *event)
{
    for (int place = 1; place <= m_highest; ++place) {
        const Place &entry = m_places[place - 1];
        if (entry.timer && entry.systemTimerId == event->timerId()) {
            // The handler may stop the last timer; the table goes once the pulse is over.
            ++m_pulsing;
            const QPointer<CTimer> timer = entry.timer;
            timer->PulseTimer();
            --m_pulsing;
            dropLocalIfEmpty();
            return;
        }
    }
}

} // namespace Fensterkit::Internal
