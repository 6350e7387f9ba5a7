#include "timertable.h"

#include "ctimer.h"

#include <QThreadStorage>

#include <algorithm>
#include <QTimerEvent>

namespace Fensterkit::Internal {

TimerTable &TimerTable::local()
{
    static QThreadStorage<TimerTable *> tables;
    if (!tables.hasLocalData())
        tables.setLocalData(new TimerTable);
    return *tables.localData();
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
            entry.timer->PulseTimer();
            return;
        }
    }
}

} // namespace Fensterkit::Internal
