#pragma once

#include "calendarmonth.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QScrollBar;

// The month drawing of the calendar: weekdays, six weeks with week numbers, the day
// cursor. Arrow keys (on release) move the cursor, a click chooses a day, the right button
// offers to copy the date.
class CalendarPicture : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarPicture(CalendarMonth &month, QWidget *parent = nullptr);

Q_SIGNALS:
    // The day cursor moved.
    void dayChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    CalendarMonth &m_month;
};

// "Kalender": one month, chosen by month list and year box, drawn by CalendarPicture.
class frmCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit frmCalendar(const QDate &today = QDate::currentDate(), QWidget *parent = nullptr);

    const CalendarMonth &month() const { return m_month; }

private:
    void yearTyped(const QString &text);
    void yearScrolled(int year);
    void redraw();

    CalendarMonth m_month;
    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QScrollBar *m_vscroll1 = nullptr;
    CalendarPicture *m_pic1 = nullptr;
};
