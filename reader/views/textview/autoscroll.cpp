/*
 * Drives the automatic scroll from a check box and two timers. Ticking the box stores the interval
 * and starts both timers: one pages the text, the other counts the seconds box down. The box shows
 * the remaining time while scrolling, so the full interval is read back from the persisted state
 * after each page and when the scroll stops.
 */
#include "autoscroll.h"

#include "scrollinterval.h"

#include "persistedstate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace {
constexpr int IntervalIndex = 1; // the text view's entry among the persisted intervals
}

AutoScroll::AutoScroll(PersistedState &state, QCheckBox *onOff, QLineEdit *seconds, QTimer *step,
                       QTimer *countdown, QTextEdit *text, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_onOff(onOff)
    , m_seconds(seconds)
    , m_step(step)
    , m_countdown(countdown)
    , m_text(text)
{
    showInterval();
    m_seconds->installEventFilter(this);
    connect(m_onOff, &QCheckBox::toggled, this, &AutoScroll::setOn);
    connect(m_step, &QTimer::timeout, this, &AutoScroll::scrollOnePage);
    connect(m_countdown, &QTimer::timeout, this, &AutoScroll::countDown);
}

void AutoScroll::switchOff()
{
    // Clearing a ticked box emits toggled and so runs setOn(false); a box already clear emits
    // nothing, which leaves a number being typed alone.
    m_onOff->setChecked(false);
}

bool AutoScroll::isOn() const
{
    return m_onOff->isChecked();
}

bool AutoScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_seconds || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switchOff();
    m_step->stop();
    const QString typed = static_cast<QKeyEvent *>(event)->text();
    // Keys without a character (arrows, Delete) edit as usual.
    if (typed.isEmpty())
        return false;
    // Returning true swallows the key, so other characters never reach the box.
    return !ScrollInterval::acceptsCharacter(typed.front());
}

void AutoScroll::setOn(bool on)
{
    if (!on) {
        m_seconds->setEnabled(true);
        m_step->stop();
        m_countdown->stop();
        showInterval();
        return;
    }
    m_seconds->setText(ScrollInterval::normalized(m_seconds->text()));
    const int seconds = m_seconds->text().toInt();
    m_step->setInterval(seconds * 1000);
    // Stored before the countdown alters the box, as showInterval() takes the full interval from
    // here.
    m_state.setTimerCount(IntervalIndex, seconds);
    m_seconds->setEnabled(false);
    m_step->start();
    m_countdown->start();
}

void AutoScroll::showInterval()
{
    m_seconds->setText(QString::number(m_state.timerCount(IntervalIndex)));
}

void AutoScroll::scrollOnePage()
{
    // Puts the full interval back, so the countdown begins anew for the next page.
    showInterval();
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    QCoreApplication::sendEvent(m_text, &pageDown);
}

void AutoScroll::countDown()
{
    // Changes the display only; the step timer alone decides when the page turns.
    m_seconds->setText(ScrollInterval::countedDown(m_seconds->text()));
}
