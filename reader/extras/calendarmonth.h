#pragma once

#include <QDate>

#include <array>
#include <optional>

// The month calendar: the day cursor and the rules by which the calendar window draws a
// month as six weeks of seven days, Sunday first, with week numbers and holidays.
class CalendarMonth
{
public:
    enum class DayColour { Black, Red, Magenta, NeighbourMonth };
    enum class Move { Left, Right, Up, Down };

    struct Cell
    {
        int number = 0;
        DayColour colour = DayColour::Black;
    };
    static constexpr int Rows = 6;
    static constexpr int Columns = 7;
    using Grid = std::array<Cell, Rows * Columns>;

    static constexpr int FirstYear = 100;
    static constexpr int LastYear = 9999;
    // The drawing's geometry in pixels: cells of 20 on a pitch of 22, the first at (28, 23).
    static constexpr int Pitch = 22;
    static constexpr int GridLeft = 28;
    static constexpr int GridTop = 23;

    // Starts at the given date; an invalid date or a year outside 100..9999 starts at today.
    explicit CalendarMonth(const QDate &start = QDate::currentDate());

    int day() const { return m_day; }
    int month() const { return m_month; }
    int year() const { return m_year; }
    QDate date() const { return QDate(m_year, m_month, m_day); }

    // A month 1..12; the day is kept or, beyond the new month's end, becomes its last day.
    void setMonth(int month);
    // A year 100..9999, else nothing changes; the day is clamped as for a month.
    bool setYear(int year);
    // A day of the shown month; false and no change for anything else.
    bool setDay(int day);
    // The arrow keys wrap inside the month: back from the 1st to the last day, and forward
    // from the last day to the 1st.
    void move(Move move);
    // A click on the drawing at pixel (x, y): true when it chose a day of the month.
    bool click(int x, int y);

    // The six weeks from the Sunday on or before the 1st, days of the neighbouring months
    // marked as such.
    Grid grid() const;
    // The week number shown beside each row.
    std::array<int, Rows> weekNumbers() const;
    // Index 0..41 of the selected day's cell.
    int selectedCell() const;
    // "Kalender 5.3.2004"
    QString caption() const;
    // "5.3.2004", what the clipboard receives.
    QString dateText() const;

    static int daysInMonth(int month, int year);
    // Gauss's rule with the century's constants (M 24, N 5 for 1900..2099).
    static QDate easterSunday(int year);
    // 1 Sunday .. 7 Saturday.
    static int weekday(const QDate &date);
    // The fixed and movable church holidays drawn in magenta.
    static bool isHoliday(const QDate &date);
    // Weeks begin on Sunday; week 1 is the first with at least four days in the new year.
    static int weekNumber(const QDate &date);
    // The year box's text: a value for three or four digits in 100..9999 (above 9999 counts
    // as 9999), nothing for a shorter or an out-of-range text.
    static std::optional<int> yearFromText(const QString &text);

private:
    void clampDay();
    QDate firstOfMonth() const { return QDate(m_year, m_month, 1); }

    int m_day = 1;
    int m_month = 1;
    int m_year = 2000;
};
