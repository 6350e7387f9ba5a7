#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// Draws the user's eye to a window: its caption blinks a few times and the task bar is asked
// to mark the program. The flasher lives as a child of the window and deletes itself when done.
class WindowFlasher : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultFlashes = 4;
    static constexpr int DefaultInterval = 500; // from one flash to the next, in ms

    // Starts at once; a flash already running on window is replaced.
    static WindowFlasher *flash(QWidget *window, int flashes = DefaultFlashes,
                                int interval = DefaultInterval);

    static QString flashedCaption(const QString &caption);

    bool isRunning() const { return m_timer.isActive(); }

private:
    WindowFlasher(QWidget *window, int flashes, int interval);
    void step();
    void finish();

    QPointer<QWidget> m_window;
    QString m_caption;
    QString m_shown; // what the flasher last put into the caption
    QTimer m_timer;
    int m_stepsLeft;
};
