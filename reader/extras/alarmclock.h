#pragma once

#include "alarmstate.h"

#include <QString>

#include <functional>

class QTime;
class SettingsStore;

// The daily alarm's decisions, apart from the main window's timer and picture.
namespace AlarmClock {

// One check of the timer: when the alarm is armed and now falls into its minute, the alarm
// is disarmed first and then ring is called (it shows the message, which may take long and
// let further checks run meanwhile). True when it rang.
bool check(AlarmState &alarm, const QTime &now,
           const std::function<void(const AlarmState &)> &ring);

// What "Ok" of the alarm window keeps: hour and minute of the time and the text, written to
// the settings store at once. Texts longer than MaxTextLength are cut.
constexpr int MaxTextLength = 1024;
void store(AlarmState &alarm, const QTime &time, const QString &text, SettingsStore &store);

} // namespace AlarmClock
