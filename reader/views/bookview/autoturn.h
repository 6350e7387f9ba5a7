#pragma once

#include <QObject>

#include <functional>

class PersistedState;
class QCheckBox;
class QLineEdit;
class QTimer;

// The automatic page turn of the book view: while its box is ticked the book turns to the next
// spread every interval, and the seconds box counts down to the next turn.
class AutoTurn : public QObject
{
    Q_OBJECT

public:
    // The controls stay owned by the view. turnNext turns one spread on and returns false at the
    // last spread, which ends the automatic turn. The interval is the state's timer count 3.
    AutoTurn(PersistedState &state, QCheckBox *onOff, QLineEdit *seconds, QTimer *step,
             QTimer *countdown, std::function<bool()> turnNext, QObject *parent = nullptr);

    // Clears the box, which stops the turning; every navigation of the view does this.
    void switchOff();

private:
    void setOn(bool on);
    void step();

    PersistedState &m_state;
    QCheckBox *m_onOff;
    QLineEdit *m_seconds;
    QTimer *m_step;
    QTimer *m_countdown;
    std::function<bool()> m_turnNext;
};
