#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Hot state of a control under the mouse. Entering starts a short poll that asks whether the
// pointer is still over the control: a leave event alone can be lost (a popup took the mouse,
// the control moved away under a resting pointer). Whichever notices first ends the hot
// state, and left() is announced once per entered().
class HoverTracker : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollInterval = 3; // milliseconds
    using Probe = std::function<bool()>;

    // The default probe looks for widget under the global cursor position.
    explicit HoverTracker(QWidget *widget);

    bool isHot() const { return m_hot; }
    bool isPolling() const { return m_timer.isActive(); }
    // Tests stand in for the pointer position.
    void setProbe(Probe probe) { m_probe = std::move(probe); }

    void pointerEntered();
    void pointerLeft();
    // One poll: ends the hot state when the probe no longer finds the pointer.
    void poll();

Q_SIGNALS:
    void entered();
    void left();

private:
    QTimer m_timer;
    Probe m_probe;
    bool m_hot = false;
};
