#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class MDIFrm;
class PersistedState;
class QMdiSubWindow;
class SettingsStore;

// The good word and the tips (modal, owned by the main window) and the alarm window (a child
// window, one at a time).
class ExtrasWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    ExtrasWindows(MDIFrm &frame, PersistedState &state, SettingsStore &store,
                  const QString &programFolder);
    ~ExtrasWindows() override;

    void showGoodWord();
    void showTip();
    QWidget *showAlarm();

private:
    class MainWindowAlarm;

    MDIFrm &m_frame;
    PersistedState &m_state;
    SettingsStore &m_store;
    QString m_programFolder;
    std::unique_ptr<MainWindowAlarm> m_alarm;
    QPointer<QMdiSubWindow> m_timerFrame;
};

// Gives the main window "&Das Gute Wort" (Ctrl+G), "Tips und Tricks" (Ctrl+T), "Wecker"
// (Ctrl+W) and their toolbox buttons, and the good word and tip shown after start.
ExtrasWindows *installExtrasWindows(MDIFrm &frame, PersistedState &state, SettingsStore &store,
                                    const QString &programFolder);
