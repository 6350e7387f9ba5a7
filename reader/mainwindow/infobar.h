#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The bar along the bottom of the main window: the engraved product name, the clock line and
// the picture that shows an armed alarm. It also carries the alarm's check timer.
class InfoBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BarHeight = 25;
    static constexpr int ClockInterval = 333;
    static constexpr int AlarmCheckInterval = 5000;

    explicit InfoBar(QWidget *parent = nullptr);

    QLabel *clockLabel() const { return m_clock; }
    QLabel *timerImage() const { return m_timerImage; }
    QTimer *alarmTimer() const { return m_alarmTimer; }

    // Runs or stops the alarm check and shows the alarm picture exactly while it runs.
    void setAlarmArmed(bool armed);
    bool isAlarmArmed() const;

    void updateClock();

Q_SIGNALS:
    // Every AlarmCheckInterval while the alarm is armed.
    void alarmCheckDue();

private:
    QLabel *makeNameLabel(const QString &name, QPalette::ColorRole role, QPalette::ColorGroup group,
                          const QPoint &position);

    QLabel *m_clock = nullptr;
    QLabel *m_timerImage = nullptr;
    QTimer *m_alarmTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
};
