/*
 * Edits an alarm whose parts are kept in two ways. The check box goes straight to the AlarmSwitch,
 * so "Abbrechen" does not undo it, while time and text stay in the input fields until "Ok" calls
 * storeAlarm(). That writes them to the settings and the state together with the switch's present
 * position.
 */
#include "frmtimer.h"

#include "alarmclock.h"

#include "childwindowsize.h"

#include "handcursor.h"
#include "multibutton.h"
#include "persistedstate.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

FrmTimer::FrmTimer(PersistedState &state, SettingsStore &store, AlarmSwitch &alarmSwitch,
                   QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_store(store)
    , m_switch(alarmSwitch)
{
    setObjectName(QStringLiteral("FrmTimer"));
    setWindowTitle(QStringLiteral("Wecker Einstellen"));
    const AlarmState alarm = m_state.alarm();

    auto *uhrzeit = new QLabel(QStringLiteral("Uhrzeit"), this);
    uhrzeit->setGeometry(8, 8, 108, 23);
    m_time = new QTimeEdit(QTime(alarm.hour, alarm.minute), this);
    m_time->setObjectName(QStringLiteral("DTPicker1"));
    m_time->setDisplayFormat(QStringLiteral("H:mm"));
    m_time->setAccessibleName(QStringLiteral("Weckzeit"));
    m_time->setGeometry(120, 8, 75, 23);

    auto *benachrichtigung = new QLabel(QStringLiteral("Benachrichtigung"), this);
    benachrichtigung->setGeometry(8, 40, 108, 23);
    m_text1 = new QLineEdit(alarm.text, this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    // Also cuts a stored text that is already longer than the limit.
    m_text1->setMaxLength(AlarmClock::MaxTextLength);
    m_text1->setToolTip(QStringLiteral("Benachrichtigungstext"));
    m_text1->setAccessibleName(QStringLiteral("Benachrichtigung"));
    m_text1->setGeometry(120, 40, 200, 23);

    m_check1 = new QCheckBox(QStringLiteral("Aktiv"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setToolTip(QStringLiteral("Wecker aktivieren"));
    m_check1->setAccessibleName(QStringLiteral("Wecker aktiv"));
    // The switch is asked, not the stored state, because it can have changed since the last
    // storing.
    m_check1->setChecked(m_switch.isAlarmArmed());
    m_check1->setGeometry(120, 72, 120, 23);

    const QString captions[2] = {QStringLiteral("Abbrechen"), QStringLiteral("Ok")};
    for (int i = 0; i < 2; ++i) {
        m_command1[i] = new MultiButton(MultiButton::Flat, captions[i], this);
        m_command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        m_command1[i]->setCursor(HandCursor::cursor());
        // The buttons start at 120 and 224; the second ends at 320, flush with the text field
        // above.
        m_command1[i]->setGeometry(120 + 104 * i, 106, 96, 26);
    }
    setFixedSize(336, 142);

    // clicked comes from the user's action and not from setChecked(), so filling the box above
    // cannot switch the alarm.
    connect(m_check1, &QCheckBox::clicked, this,
            [this](bool checked) { m_switch.setAlarmArmed(checked); });
    connect(m_command1[0], &MultiButton::clicked, this, [this] { ChildWindowSize::close(this); });
    connect(m_command1[1], &MultiButton::clicked, this, [this] {
        storeAlarm();
        ChildWindowSize::close(this);
    });
}

void FrmTimer::storeAlarm()
{
    // This is a copy, so the state learns nothing until setAlarm(). The armed flag therefore has
    // to be set before that call, and sync() comes last to cover all that was stored.
    AlarmState alarm = m_state.alarm();
    AlarmClock::store(alarm, m_time->time(), m_text1->text(), m_store);
    alarm.armed = m_switch.isAlarmArmed();
    m_state.setAlarm(alarm);
    m_store.sync();
}
