/*
 * Answers the main window's small questions and supplies its fixed texts through functions that
 * keep no state between calls.
 */
#include "mainwindowrules.h"

#include "alarmstate.h"
#include "persistedstate.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace MainWindowRules {

bool isScreenTooSmall(int width, int height)
{
    return width < 800 && height < 600;
}

QString screenTooSmallText()
{
    return QStringLiteral("Sie sollten ihre Bildschirmbereich vergrössern !\n"
                          "Da mit Sie diese Programm optimal nutzen können.");
}

QString screenTooSmallTitle()
{
    return QStringLiteral("Programm-Bildschirmbereich");
}

int bookFontItem(qint32 code)
{
    switch (code) {
    case PersistedState::SmallBookFont:
        return 0;
    case PersistedState::LargeBookFont:
        return 2;
    default:
        return 1;
    }
}

qint32 bookFontCode(int item)
{
    switch (item) {
    case 0:
        return PersistedState::SmallBookFont;
    case 2:
        return PersistedState::LargeBookFont;
    default:
        return PersistedState::MediumBookFont;
    }
}

// Seconds and date are not compared, so an alarm set for 7:30 is due from 7:30:00 to 7:30:59 on
// any day. The armed flag is not looked at here.
bool isAlarmDue(const AlarmState &alarm, const QTime &now)
{
    return now.hour() == alarm.hour && now.minute() == alarm.minute;
}

QString clockNotice()
{
    // Nine letters, a space and seven letters make 17; two spaces, the dot and two more spaces
    // bring it to 22, the value of ClockNoticeLength.
    return QStringLiteral("Gesegnete Lektüre  ·  ");
}

QString clockLine(const QDateTime &now, const QLocale &locale)
{
    return clockNotice() + locale.toString(now, QLocale::ShortFormat);
}

} // namespace MainWindowRules
