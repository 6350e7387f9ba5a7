/*
 * Checks the month calendar's arithmetic, from month lengths and Easter to grid cells, week
 * numbers, moves and clicks. Expected values come from fixed dates, mostly in 2004, and for Easter
 * also from a second formula computed here. Static functions of CalendarMonth are called directly
 * with a date or year, while tests of the grid and the selection build a calendar on a start date
 * and read it back. The tests share no state, so their order does not matter.
 */
#include "calendarmonth.h"

#include <QTest>

using Colour = CalendarMonth::DayColour;
using Move = CalendarMonth::Move;

namespace {

// Easter by the anonymous Gregorian rule, a second, independent computation.
QDate referenceEaster(int year)
{
    // Traced for 2004: a = 9, b = 20, c = 4, d = 5 and e = 0 lead to h = 15, l = 5 and m = 0. The
    // sum 15 + 5 + 114 = 134 then gives month 134 / 31 = 4 and day 134 % 31 + 1 = 11, so 11 April.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    // With h at most 29 and k at most 3, the 32 keeps the dividend of l from going below zero,
    // where % in C++ would give a negative remainder.
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    // m is nonzero for the late dates that have to move back a week. In 1954 h = 28 and l = 6 give
    // m = 456 / 451 = 1, which turns 25 April into 18 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    // The 114 stands for 22 March, the earliest Easter: 114 / 31 = 3 and 114 % 31 + 1 = 22. h + l
    // counts the days after it.
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

// Looks a day up by its number. Cells of the neighbouring months are skipped because a number can
// occur twice in one grid: in April 2004 a 1 stands at index 4 and again at index 34 for May.
// NeighbourMonth as the result means the day was not found.
Colour colourOf(const CalendarMonth &calendar, int day)
{
    const CalendarMonth::Grid grid = calendar.grid();
    for (const CalendarMonth::Cell &cell : grid) {
        if (cell.colour != Colour::NeighbourMonth && cell.number == day)
            return cell.colour;
    }
    return Colour::NeighbourMonth;
}

} // namespace

// QtTest runs the private slots in order of declaration. A slot ending in _data is not a test
// itself but supplies the rows for the slot named without that ending.
class TestCalendarMonth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void daysInMonth_data();
    void daysInMonth();
    void easter_data();
    void easter();
    void easterAgreesWithAnIndependentRuleInEveryGregorianYear();
    void holidayColours_data();
    void holidayColours();
    void gridOfApril2004();
    void weekNumbers_data();
    void weekNumbers();
    void moves_data();
    void moves();
    void clicks_data();
    void clicks();
    void monthAndYearClampTheDay();
    void yearText_data();
    void yearText();
};

// The February rows cover the leap year rule: 2004 is divisible by 4, 1900 by 100 but not by 400,
// and 2000 by 400.
void TestCalendarMonth::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("february-2000-divisible-by-400") << 2 << 2000 << 29;
    QTest::newRow("february-1900-century") << 2 << 1900 << 28;
    QTest::newRow("february-2004-leap") << 2 << 2004 << 29;
    QTest::newRow("february-2003") << 2 << 2003 << 28;
    QTest::newRow("april") << 4 << 2004 << 30;
    QTest::newRow("november") << 11 << 2004 << 30;
    QTest::newRow("december") << 12 << 2004 << 31;
    // Year 100 lies directly above 99, which monthAndYearClampTheDay expects setYear to refuse.
    QTest::newRow("january-year-100") << 1 << 100 << 31;
}

void TestCalendarMonth::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(CalendarMonth::daysInMonth(month, year), days);
}

void TestCalendarMonth::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("easter");
    QTest::newRow("2004") << 2004 << QDate(2004, 4, 11);
    // Without the correction by a week this year and 2049 would come out as 25 April, and 1981 as
    // 26 April.
    QTest::newRow("1954-april-25-rule") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("2049-april-25-rule") << 2049 << QDate(2049, 4, 18);
    QTest::newRow("1981-april-26-rule") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("march-2008") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2100-next-century") << 2100 << QDate(2100, 3, 28);
    QTest::newRow("1800") << 1800 << QDate(1800, 4, 13);
}

void TestCalendarMonth::easter()
{
    QFETCH(int, year);
    QFETCH(QDate, easter);
    QCOMPARE(CalendarMonth::easterSunday(year), easter);
}

void TestCalendarMonth::easterAgreesWithAnIndependentRuleInEveryGregorianYear()
{
    // 1583 is the first full year of the Gregorian calendar. The loop ends at the first year that
    // differs and names it, which spares thousands of data rows.
    for (int year = 1583; year <= CalendarMonth::LastYear; ++year) {
        const QDate ours = CalendarMonth::easterSunday(year);
        if (ours != referenceEaster(year))
            QFAIL(qPrintable(
                QStringLiteral("Easter %1: %2, expected %3")
                    .arg(year)
                    .arg(ours.toString(Qt::ISODate), referenceEaster(year).toString(Qt::ISODate))));
        // weekday() counts from Sunday as 1, so an Easter on another day fails here even if both
        // formulas agreed on it.
        QCOMPARE(CalendarMonth::weekday(ours), 1);
    }
}

// The movable feasts hang on Easter, 11 April 2004: Good Friday is 2 days before it, Ascension 39
// days after (20 May), Whit Sunday 49 (30 May) and Whit Monday 50 (31 May).
void TestCalendarMonth::holidayColours_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("good-friday") << QDate(2004, 4, 9) << Colour::Magenta;
    QTest::newRow("easter-sunday") << QDate(2004, 4, 11) << Colour::Magenta;
    QTest::newRow("easter-monday") << QDate(2004, 4, 12) << Colour::Magenta;
    QTest::newRow("ascension") << QDate(2004, 5, 20) << Colour::Magenta;
    QTest::newRow("whit-sunday") << QDate(2004, 5, 30) << Colour::Magenta;
    QTest::newRow("whit-monday-across-month-end") << QDate(2004, 5, 31) << Colour::Magenta;
    QTest::newRow("new-year") << QDate(2004, 1, 1) << Colour::Magenta;
    QTest::newRow("christmas") << QDate(2004, 12, 25) << Colour::Magenta;
    // 26 December 2004 is also a Sunday, so this row requires the holiday colour to win over the
    // red of a plain Sunday, as on Easter Sunday.
    QTest::newRow("boxing-day") << QDate(2004, 12, 26) << Colour::Magenta;
    QTest::newRow("plain-sunday") << QDate(2004, 4, 4) << Colour::Red;
    // Holy Saturday lies between two holidays and still keeps the plain colour.
    QTest::newRow("holy-saturday") << QDate(2004, 4, 10) << Colour::Black;
    QTest::newRow("weekday") << QDate(2004, 4, 13) << Colour::Black;
    QTest::newRow("christmas-eve") << QDate(2004, 12, 24) << Colour::Black;
}

void TestCalendarMonth::holidayColours()
{
    QFETCH(QDate, date);
    QFETCH(Colour, colour);
    // The date under test is the selected day too, so its colour has to hold in spite of the
    // selection.
    QCOMPARE(colourOf(CalendarMonth(date), date.day()), colour);
}

void TestCalendarMonth::gridOfApril2004()
{
    // 1 April 2004 is a Thursday: the first row starts with 28..31 March.
    const CalendarMonth april(QDate(2004, 4, 15));
    const CalendarMonth::Grid grid = april.grid();
    QCOMPARE(grid[0].number, 28);
    QCOMPARE(grid[0].colour, Colour::NeighbourMonth);
    QCOMPARE(grid[3].number, 31);
    QCOMPARE(grid[4].number, 1);
    QCOMPARE(grid[4].colour, Colour::Black);
    // With the 1st at index 4, day d of April stands at index d + 3: the 30th at 33 and the
    // selected 15th at 18. Index 41 closes the sixth row of seven.
    QCOMPARE(grid[33].number, 30);
    QCOMPARE(grid[34].number, 1);
    QCOMPARE(grid[34].colour, Colour::NeighbourMonth);
    QCOMPARE(grid[41].number, 8);
    QCOMPARE(april.selectedCell(), 18);

    // January borrows December of the year before.
    const CalendarMonth::Grid january = CalendarMonth(QDate(2004, 1, 1)).grid();
    QCOMPARE(january[0].number, 28);
    QCOMPARE(january[0].colour, Colour::NeighbourMonth);
}

void TestCalendarMonth::weekNumbers_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("week");
    // The week runs from Sunday 28 December to Saturday 3 January and has three days in 2004, so
    // it still counts to 2003. The week of 1 January 2003 has four days in the new year and is
    // week 1.
    QTest::newRow("thursday-1-jan-2004-last-week-of-2003") << QDate(2004, 1, 1) << 53;
    QTest::newRow("first-sunday-of-2004") << QDate(2004, 1, 4) << 1;
    QTest::newRow("wednesday-1-jan-2003-week-1") << QDate(2003, 1, 1) << 1;
    QTest::newRow("sunday-before-is-week-1") << QDate(2002, 12, 29) << 1;
    // 98 days, or 14 full weeks, lie between Sunday 4 January and this Sunday, hence week 15. The
    // day before still belongs to week 14.
    QTest::newRow("easter-2004") << QDate(2004, 4, 11) << 15;
    QTest::newRow("saturday-ends-the-week") << QDate(2004, 4, 10) << 14;
}

void TestCalendarMonth::weekNumbers()
{
    QFETCH(QDate, date);
    QFETCH(int, week);
    QCOMPARE(CalendarMonth::weekNumber(date), week);
}

void TestCalendarMonth::moves_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("day");
    QTest::newRow("left-on-1st-goes-to-last-day") << QDate(2004, 4, 1) << Move::Left << 30;
    QTest::newRow("left") << QDate(2004, 4, 2) << Move::Left << 1;
    // 5 - 7 falls before the 1st, and the selection goes to the last day of the month, not to the
    // same weekday in the last row.
    QTest::newRow("up-below-1st") << QDate(2004, 2, 5) << Move::Up << 29;
    QTest::newRow("up") << QDate(2004, 2, 8) << Move::Up << 1;
    QTest::newRow("right-on-last-day") << QDate(2003, 2, 28) << Move::Right << 1;
    // 24 + 7 = 31 passes the end of April and lands on the 1st, while 23 + 7 = 30 just fits.
    QTest::newRow("down-past-the-end") << QDate(2004, 4, 24) << Move::Down << 1;
    QTest::newRow("down-to-the-last-day") << QDate(2004, 4, 23) << Move::Down << 30;
}

void TestCalendarMonth::moves()
{
    QFETCH(QDate, start);
    QFETCH(Move, move);
    QFETCH(int, day);
    CalendarMonth calendar(start);
    calendar.move(move);
    QCOMPARE(calendar.day(), day);
    // Wrapping stays inside the month: a step past either end must not turn the page.
    QCOMPARE(calendar.month(), start.month());
}

void TestCalendarMonth::clicks_data()
{
    // April 2004: the 1st stands in column 4 (Thursday) of row 0.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("day");
    // The grid starts at x = 28, y = 23 with cells 22 wide and high. This point, 121 and 28, falls
    // in column 4 of row 0, which is index 4 and so 1 April.
    QTest::newRow("first-of-april") << 28 + 4 * 22 + 5 << 23 + 5 << true << 1;
    QTest::newRow("easter-sunday") << 29 << 23 + 2 * 22 + 3 << true << 11;
    QTest::newRow("thirtieth") << 28 + 5 * 22 + 1 << 23 + 4 * 22 + 1 << true << 30;
    QTest::newRow("march-day-in-white") << 30 << 30 << false << 15;
    QTest::newRow("may-day-in-white") << 28 + 6 * 22 + 2 << 23 + 4 * 22 + 2 << false << 15;
    QTest::newRow("week-number-column") << 10 << 60 << false << 15;
    // x = 28 still belongs to the week numbers and 29 is the first pixel of a day. Were the edge
    // included, this click in row 1 would choose 4 April.
    QTest::newRow("left-edge-excluded") << 28 << 60 << false << 15;
    // Six rows of 22 from y = 23 end at 155, so 158 lies beneath them.
    QTest::newRow("below-the-grid") << 100 << 158 << false << 15;
}

void TestCalendarMonth::clicks()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, chosen);
    QFETCH(int, day);
    // The 15th is the day the refused clicks must leave selected.
    CalendarMonth calendar(QDate(2004, 4, 15));
    QCOMPARE(calendar.click(x, y), chosen);
    QCOMPARE(calendar.day(), day);
}

void TestCalendarMonth::monthAndYearClampTheDay()
{
    // The 31st is cut to 29 in February 2004 and then to 28 on moving to 2003. A refused year
    // leaves the year as it was.
    CalendarMonth calendar(QDate(2004, 3, 31));
    calendar.setMonth(2);
    QCOMPARE(calendar.day(), 29);
    QVERIFY(calendar.setYear(2003));
    QCOMPARE(calendar.day(), 28);
    QVERIFY(!calendar.setYear(99));
    QVERIFY(!calendar.setYear(10000));
    QCOMPARE(calendar.year(), 2003);
    QCOMPARE(calendar.caption(), QStringLiteral("Kalender 28.2.2003"));
    QCOMPARE(CalendarMonth(QDate(2004, 3, 5)).dateText(), QStringLiteral("5.3.2004"));
}

void TestCalendarMonth::yearText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year"); // 0: no change
    // Fewer than three digits give no year, so a year being typed does not take effect too early.
    // "099" has three but its value is below 100.
    QTest::newRow("two-digits-wait") << QStringLiteral("12") << 0;
    QTest::newRow("three-digits") << QStringLiteral("123") << 123;
    QTest::newRow("below-100") << QStringLiteral("099") << 0;
    QTest::newRow("four-digits") << QStringLiteral("2004") << 2004;
    QTest::newRow("above-9999-is-9999") << QStringLiteral("12345") << 9999;
    QTest::newRow("empty") << QString() << 0;
}

void TestCalendarMonth::yearText()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    // No value is turned into 0, which works as a mark because no row expects year 0.
    QCOMPARE(CalendarMonth::yearFromText(text).value_or(0), year);
}

// No widgets are used, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestCalendarMonth)
#include "tst_calendarmonth.moc"
