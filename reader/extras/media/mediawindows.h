#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class MciInterpreter;
class MidiSynth;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class SettingsStore;

// The music player (a child window, one at a time) and the speech window (modal, owned by the
// main window), with the program's one media command interpreter and MIDI synthesizer.
class MediaWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    MediaWindows(QMdiArea *area, QWidget *mainWindow, SettingsStore &store,
                 QObject *parent = nullptr);
    ~MediaWindows() override;

    // The synthesizer is built in and has a General MIDI sound font.
    static bool midiAvailable();
    // The desktop has an audio output.
    static bool soundOutputAvailable();

    // Without an audio output it says once per run that the titles play silently.
    QWidget *showMusicPlayer();
    // Modal; returns when the window is closed.
    void showSpeech(const QString &speechText);
    MciInterpreter &interpreter();

private:
    QMdiArea *m_area;
    QWidget *m_mainWindow;
    SettingsStore &m_store;
    std::shared_ptr<MidiSynth> m_synth;
    std::unique_ptr<MciInterpreter> m_interpreter;
    QPointer<QMdiSubWindow> m_playerFrame;
    bool m_silenceTold = false;
};
