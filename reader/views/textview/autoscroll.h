#pragma once

#include <QObject>

class PersistedState;
class QCheckBox;
class QLineEdit;
class QTextEdit;
class QTimer;

// The automatic scroll of a text view: while its box is ticked the text moves on by one
// page every interval, and the seconds box counts down to the next page.
class AutoScroll : public QObject
{
    Q_OBJECT

public:
    // The controls stay owned by the view. The interval is the state's timer count 1.
    AutoScroll(PersistedState &state, QCheckBox *onOff, QLineEdit *seconds, QTimer *step,
               QTimer *countdown, QTextEdit *text, QObject *parent = nullptr);

    // Clears the box, which stops the scroll; every navigation of the view does this.
    void switchOff();
    bool isOn() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOn(bool on);
    void showInterval();
    void scrollOnePage();
    void countDown();

    PersistedState &m_state;
    QCheckBox *m_onOff;
    QLineEdit *m_seconds;
    QTimer *m_step;
    QTimer *m_countdown;
    QTextEdit *m_text;
};
