/*
 * Decides when the alarm rings and keeps its settings, both in the caller's AlarmState. check()
 * compares hour and minute alone and disarms on a match, so one arming rings once; store() leaves
 * the armed flag as it was.
 */
#include "alarmclock.h"

#include "settingsstore.h"

#include <QTime>

namespace AlarmClock {

bool check(AlarmState &alarm, const QTime &now, const std::function<void(const AlarmState &)> &ring)
{
    if (!alarm.armed || now.hour() != alarm.hour || now.minute() != alarm.minute)
        return false;
    // Off before the message shows, so checks during the message find nothing to do.
    alarm.armed = false;
    // An empty function is allowed; the alarm still counts as rung.
    if (ring)
        ring(alarm);
    return true;
}

void store(AlarmState &alarm, const QTime &time, const QString &text, SettingsStore &store)
{
    alarm.hour = quint8(time.hour());
    alarm.minute = quint8(time.minute());
    alarm.text = text.left(MaxTextLength);
    const QString section = QStringLiteral("UserTimer");
    store.save(section, QStringLiteral("Hour"), QString::number(alarm.hour));
    store.save(section, QStringLiteral("Minute"), QString::number(alarm.minute));
    store.save(section, QStringLiteral("InfoText"), alarm.text);
}

} // namespace AlarmClock
