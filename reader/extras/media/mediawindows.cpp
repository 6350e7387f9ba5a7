/*
 * Opens the music player and the speech window, and creates the media command interpreter when it
 * is first needed. The player lives in a sub window that is reused while it exists, whereas each
 * speech window is built on the stack and gone after exec(). The interpreter is also installed for
 * the whole program, so it must be uninstalled before it is destroyed.
 */
#include "mediawindows.h"

#include "frmmidiplayer.h"
#include "speechwindow.h"

#include "fixedframe.h"
#include "mciinterpreter.h"
#include "mediahelpers.h"
#include "messagesink.h"
#include "midisequencer.h"
#include "midisynth.h"
#include "speechoutput.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MediaWindows::MediaWindows(QMdiArea *area, QWidget *mainWindow, SettingsStore &store,
                           QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_mainWindow(mainWindow)
    , m_store(store)
{
}

MediaWindows::~MediaWindows()
{
    // Members are destroyed after this body, so the interpreter still exists while its global
    // registration is cleared and the player, which was given a reference to it, is closed.
    if (m_interpreter)
        MediaHelpers::installInterpreter(nullptr);
    if (m_playerFrame)
        m_playerFrame->close();
}

bool MediaWindows::midiAvailable()
{
    return MidiSynth::builtIn() && !MidiSynth::soundFontPath().isEmpty();
}

bool MediaWindows::soundOutputAvailable()
{
    return SpeechOutput::hasAudioOutput();
}

MciInterpreter &MediaWindows::interpreter()
{
    if (!m_interpreter) {
        // The sound font loads once, when the first song opens.
        m_interpreter = std::make_unique<MciInterpreter>([this] {
            if (!m_synth)
                m_synth = std::make_shared<MidiSynth>();
            // Each call yields a new sequencer, but all of them share the one synthesizer.
            return std::make_unique<MidiSequencer>(m_synth, MidiSequencer::Output::Speakers);
        });
        // Any window may send media commands from now on.
        MediaHelpers::installInterpreter(m_interpreter.get());
    }
    return *m_interpreter;
}

QWidget *MediaWindows::showMusicPlayer()
{
    // The QPointer turns null once the frame is deleted, and the next call then builds a new
    // player.
    if (m_playerFrame) {
        m_playerFrame->showNormal();
        m_playerFrame->raise();
        m_area->setActiveSubWindow(m_playerFrame);
        return m_playerFrame->widget();
    }
    if (!soundOutputAvailable() && !m_silenceTold) {
        m_silenceTold = true;
        Messages::show(QStringLiteral("Es ist keine Audioausgabe vorhanden !\n"
                                      "Die Titel laufen ohne Ton ."),
                       QStringLiteral("Midiausgabe"), MessageSink::Icon::Information);
    }
    auto *player = new frmMidiplayer(m_store, interpreter());
    m_playerFrame = FixedFrame::open(m_area, player);
    player->showAddPanel(true);
    return player;
}

void MediaWindows::showSpeech(const QString &speechText)
{
    Speech window(speechText, m_mainWindow);
    window.exec();
}
