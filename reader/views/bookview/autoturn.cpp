/*
 * Turns the book's pages on a timer and shows the remaining seconds in the interval box. Ticking
 * the check box leads through its toggled signal to setOn, which stores the interval and starts
 * both timers; clearing it stops them. The stored timer count is the lasting interval, since the
 * box text changes while counting down.
 */
#include "autoturn.h"

#include "scrollinterval.h"

#include "persistedstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {
constexpr int TurnTimerSlot = 3;
}

AutoTurn::AutoTurn(PersistedState &state, QCheckBox *onOff, QLineEdit *seconds, QTimer *step,
                   QTimer *countdown, std::function<bool()> turnNext, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_onOff(onOff)
    , m_seconds(seconds)
    , m_step(step)
    , m_countdown(countdown)
    , m_turnNext(std::move(turnNext))
{
    m_seconds->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), m_seconds));
    m_seconds->setText(QString::number(m_state.timerCount(TurnTimerSlot)));
    connect(m_onOff, &QCheckBox::toggled, this, &AutoTurn::setOn);
    // textEdited fires for typing but not for setText, so the countdown's own writes do not switch
    // the turning off.
    connect(m_seconds, &QLineEdit::textEdited, this, &AutoTurn::switchOff);
    connect(m_step, &QTimer::timeout, this, &AutoTurn::step);
    connect(m_countdown, &QTimer::timeout, this,
            [this] { m_seconds->setText(ScrollInterval::countedDown(m_seconds->text())); });
}

void AutoTurn::switchOff()
{
    // Stopping is left to the toggled signal, so calling this with the box already clear does
    // nothing.
    m_onOff->setChecked(false);
}

void AutoTurn::setOn(bool on)
{
    if (!on) {
        m_step->stop();
        m_countdown->stop();
        // The box shows the interval again, not what the countdown left in it: that would be
        // taken as the interval at the next start.
        m_seconds->setText(QString::number(m_state.timerCount(TurnTimerSlot)));
        m_seconds->setEnabled(true);
        return;
    }
    // The validator lets an empty box through, so the text is normalized before it is stored and
    // used as a number.
    const QString seconds = ScrollInterval::normalized(m_seconds->text());
    m_seconds->setText(seconds);
    m_state.setTimerCount(TurnTimerSlot, seconds.toInt());
    // Locked while the countdown writes into it.
    m_seconds->setEnabled(false);
    m_step->start(seconds.toInt() * 1000);
    m_countdown->start();
}

void AutoTurn::step()
{
    // Restarts the visible countdown from the stored interval for the next spread.
    m_seconds->setText(QString::number(m_state.timerCount(TurnTimerSlot)));
    if (!m_turnNext())
        switchOff();
}
