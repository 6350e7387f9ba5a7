#pragma once

#include <QString>
#include <QtGlobal>

class QDateTime;
class QLocale;
class QTime;
struct AlarmState;

// The main window's small decisions, kept apart from its widgets.
namespace MainWindowRules {

// Only a screen that is both narrower than 800 and lower than 600 pixels gets the message.
bool isScreenTooSmall(int width, int height);
QString screenTooSmallText();
QString screenTooSmallTitle();

// The book view's three font sizes as items of its choice menu: 0 small, 1 medium, 2 large.
// Any code that is not one of the three counts as medium.
int bookFontItem(qint32 code);
qint32 bookFontCode(int item);

// True when the clock stands in the alarm's minute.
bool isAlarmDue(const AlarmState &alarm, const QTime &now);

// The information bar's greeting; exactly ClockNoticeLength characters so that the date
// always starts in the same column.
constexpr int ClockNoticeLength = 22;
QString clockNotice();
QString clockLine(const QDateTime &now, const QLocale &locale);

} // namespace MainWindowRules
