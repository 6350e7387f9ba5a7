/*
 * Keeps a cursor as separate day, month and year numbers and derives the six-week drawing from
 * them. The setters refuse a value out of range or clamp the day, so the three numbers name a real
 * date. The layout rests on weekday(), which counts Sunday as 1: the weekday of the 1st minus one
 * is the number of cells before it, and grid(), click() and selectedCell() share that offset.
 */
#include "calendarmonth.h"

#include <QString>

CalendarMonth::CalendarMonth(const QDate &start)
{
    QDate date = start;
    if (!date.isValid() || date.year() < FirstYear || date.year() > LastYear)
        date = QDate::currentDate();
    m_day = date.day();
    m_month = date.month();
    m_year = date.year();
}

void CalendarMonth::setMonth(int month)
{
    if (month < 1 || month > 12)
        return;
    m_month = month;
    clampDay();
}

bool CalendarMonth::setYear(int year)
{
    if (year < FirstYear || year > LastYear)
        return false;
    m_year = year;
    clampDay();
    return true;
}

bool CalendarMonth::setDay(int day)
{
    if (day < 1 || day > daysInMonth(m_month, m_year))
        return false;
    m_day = day;
    return true;
}

void CalendarMonth::move(Move move)
{
    const int length = daysInMonth(m_month, m_year);
    switch (move) {
    case Move::Left:
        m_day = m_day - 1 < 1 ? length : m_day - 1;
        break;
    case Move::Up:
        // A step over the edge goes to the last day, not to the same weekday: up from the 3rd
        // gives the 31st in a month of 31 days.
        m_day = m_day - 7 < 1 ? length : m_day - 7;
        break;
    case Move::Right:
        m_day = m_day + 1 > length ? 1 : m_day + 1;
        break;
    case Move::Down:
        m_day = m_day + 7 > length ? 1 : m_day + 7;
        break;
    }
}

bool CalendarMonth::click(int x, int y)
{
    if (x <= GridLeft || x >= 183 || y <= 22 || y >= 158)
        return false;
    const int column = (x - GridLeft) / Pitch;
    const int row = (y - 22) / Pitch;
    // March 2004 begins on a Monday (weekday 2), so a click at (30, 50), row 1 and column 0, gives
    // 7 + 0 + 1 - 1 = 7. Cells of the neighbouring months give numbers that setDay() refuses.
    return setDay(row * Columns + column + 1 - (weekday(firstOfMonth()) - 1));
}

CalendarMonth::Grid CalendarMonth::grid() const
{
    Grid cells;
    const QDate first = firstOfMonth();
    const int length = daysInMonth(m_month, m_year);
    const int previousLength = m_month == 1 ? 31 : daysInMonth(m_month - 1, m_year);
    // n runs through the month's days and is zero or less before the 1st. May 2004 begins on a
    // Saturday, so n starts at -6 and the first cell has -5, shown as 30 - 5 = 25 April.
    int n = -(weekday(first) - 1);
    int next = 0;
    for (int i = 0; i < Rows * Columns; ++i) {
        ++n;
        Cell &cell = cells[i];
        if (n > length) {
            cell = {++next, DayColour::NeighbourMonth};
        } else if (n <= 0) {
            cell = {previousLength + n, DayColour::NeighbourMonth};
        } else {
            const QDate date(m_year, m_month, n);
            cell.number = n;
            // Tested before the Sunday column, so that Easter Sunday is magenta and not red.
            if (isHoliday(date))
                cell.colour = DayColour::Magenta;
            else if (i % Columns == 0)
                cell.colour = DayColour::Red;
        }
    }
    return cells;
}

std::array<int, CalendarMonth::Rows> CalendarMonth::weekNumbers() const
{
    std::array<int, Rows> numbers;
    // The 1st lies in row 0 and the same weekday r weeks later in row r.
    for (int r = 0; r < Rows; ++r)
        numbers[r] = weekNumber(firstOfMonth().addDays(7 * r));
    return numbers;
}

int CalendarMonth::selectedCell() const
{
    // 5 March 2004: 5 + 2 - 2 = cell 5, the Friday of the first row.
    return m_day + weekday(firstOfMonth()) - 2;
}

QString CalendarMonth::caption() const
{
    return QStringLiteral("Kalender ") + dateText();
}

QString CalendarMonth::dateText() const
{
    return QStringLiteral("%1.%2.%3").arg(m_day).arg(m_month).arg(m_year);
}

int CalendarMonth::daysInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // Centuries are settled before the rule of four: 2000 has 29 days, 1900 has 28.
        if (year % 400 == 0)
            return 29;
        if (year % 100 == 0)
            return 28;
        return year % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

QDate CalendarMonth::easterSunday(int year)
{
    // The constants M and N follow the century, so that the rule holds beyond 1900..2099.
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    // For 2004, m is 24 and n is 5; a = 9, d = 15 and e = 5. As 22 + 15 + 5 is past March, the day
    // is 15 + 5 - 9 = 11 April.
    const int a = year % 19;
    const int d = (19 * a + m) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + n) % 7;
    if (22 + d + e < 32)
        return QDate(year, 3, 22 + d + e);
    int day = d + e - 9;
    if (day == 26)
        day = 19;
    else if (day == 25 && d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        day = 18;
    return QDate(year, 4, day);
}

int CalendarMonth::weekday(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 before the 1 is
    // added.
    return date.dayOfWeek() % 7 + 1;
}

bool CalendarMonth::isHoliday(const QDate &date)
{
    if ((date.month() == 1 && date.day() == 1) ||
        (date.month() == 12 && (date.day() == 25 || date.day() == 26)))
        return true;
    // Days from Easter Sunday: Good Friday, Easter Sunday and Monday, Ascension, Whit Sunday and
    // Monday.
    const int offset = easterSunday(date.year()).daysTo(date);
    return offset == -2 || offset == 0 || offset == 1 || offset == 39 || offset == 49 ||
           offset == 50;
}

// 1 January 2005, a Saturday, has its Wednesday on 29 December 2004, day 364, and so belongs to
// week 52.
int CalendarMonth::weekNumber(const QDate &date)
{
    // The week belongs to the year of its Wednesday, the fourth of its days.
    const QDate wednesday = date.addDays(3 - (weekday(date) - 1));
    return (wednesday.dayOfYear() - 1) / 7 + 1;
}

std::optional<int> CalendarMonth::yearFromText(const QString &text)
{
    if (text.size() < 3)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // "12345" is cut to 9999, while "099" is long enough but gives 99 and is refused.
    const int year = qMin(value, LastYear);
    if (year < FirstYear)
        return std::nullopt;
    return year;
}

// From 31 January, a change to February 2004 gives the 29th.
void CalendarMonth::clampDay()
{
    m_day = qMin(m_day, daysInMonth(m_month, m_year));
}
