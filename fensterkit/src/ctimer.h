#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace Fensterkit {

class CTimerPrivate;

// A timer without a window: raises ThatTime every Interval milliseconds on the thread that
// made it. Each thread keeps a table of at most 100 running timers.
class CTimer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E30-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E2F-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("EventInterfaceId", "{5C188E32-7A04-11D8-991F-EE78EB432A52}")
    // Any value the client keeps with the timer.
    Q_PROPERTY(QVariant Item READ item WRITE setItem)
    // Milliseconds; 0 (or less) stops the timer. A write may raise eeTooManyTimers or
    // eeCantCreateTimer, after which Interval reads 0.
    Q_PROPERTY(int Interval READ interval WRITE setInterval)
    Q_PROPERTY(int ErrorNumber READ errorNumber)
    Q_PROPERTY(QString ErrorDescription READ errorDescription)
    Q_PROPERTY(QString ErrorSource READ errorSource)

public:
    enum EErrorTimer { eeBaseTimer = 13650, eeTooManyTimers = 13651, eeCantCreateTimer = 13652 };
    Q_ENUM(EErrorTimer)

    // The places of a thread's timer table.
    static constexpr int TablePlaces = 100;

    explicit CTimer(QObject *parent = nullptr);
    ~CTimer() override;

    // Raises ThatTime.
    Q_INVOKABLE void PulseTimer();

    QVariant item() const;
    void setItem(const QVariant &item);
    int interval() const;
    void setInterval(int milliseconds);
    int errorNumber() const;
    QString errorDescription() const;
    QString errorSource() const;

Q_SIGNALS:
    void ThatTime();

private:
    friend class CTimerPrivate;
    std::unique_ptr<CTimerPrivate> d;
};

} // namespace Fensterkit
