#pragma once

#include <QWidget>

class PersistedState;
class QCheckBox;
class QLineEdit;
class MultiButton;
class QTimeEdit;
class SettingsStore;

// The main window's alarm switch: its timer and its picture.
class AlarmSwitch
{
public:
    virtual ~AlarmSwitch() = default;
    virtual bool isAlarmArmed() const = 0;
    virtual void setAlarmArmed(bool armed) = 0;
};

// "Wecker Einstellen": the alarm's time and text, and its switch, which acts at once.
// "Ok" keeps time and text; "Abbrechen" leaves them as they were.
class FrmTimer : public QWidget
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive the window.
    FrmTimer(PersistedState &state, SettingsStore &store, AlarmSwitch &alarmSwitch,
             QWidget *parent = nullptr);

private:
    void storeAlarm();

    PersistedState &m_state;
    SettingsStore &m_store;
    AlarmSwitch &m_switch;
    QTimeEdit *m_time = nullptr;
    QLineEdit *m_text1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    MultiButton *m_command1[2] = {};
};
