/*
 * Drives the speech output from the buttons and keeps the enabled states and the Start tooltip to
 * match. m_pauseEnabled doubles as the memory of a pause: pause() clears it, and start() reads it
 * to choose between speaking the text afresh and resuming.
 */
#include "speechcontrols.h"

#include "speechoutput.h"

const QString SpeechControls::TestSentence =
    QStringLiteral("Das ist ein Testsatz, zum testen der Stimmlage und Geschwindigkeit !");

SpeechControls::SpeechControls(SpeechOutput &output, QString text)
    : m_output(output)
    , m_text(std::move(text))
{
}

bool SpeechControls::hasVoices() const
{
    return !m_output.engine().voices().isEmpty();
}

SpeechControls::VoicePicture SpeechControls::pictureFor(const QString &voiceName)
{
    VoicePicture picture = VoicePicture::None;
    if (voiceName.contains(QLatin1String("Female")))
        picture = VoicePicture::Female;
    if (voiceName.contains(QLatin1String("Male")))
        picture = VoicePicture::Male;
    return picture;
}

bool SpeechControls::chooseVoice(int position)
{
    return hasVoices() && m_output.engine().selectVoice(position);
}

void SpeechControls::setSpeed(int value)
{
    if (hasVoices())
        m_output.engine().setSpeed(value);
}

void SpeechControls::setPitch(int value)
{
    if (hasVoices())
        m_output.engine().setPitch(value);
}

void SpeechControls::test()
{
    if (!hasVoices())
        return;
    m_pauseEnabled = true;
    m_startEnabled = true;
    m_startTip = QStringLiteral("Start");
    // The old speech is discarded before m_speakingTest is set, so the flag describes what is
    // spoken next.
    m_output.stopAndDiscard();
    m_speakingTest = true;
    m_output.speak(TestSentence);
}

void SpeechControls::start()
{
    if (m_pauseEnabled) {
        m_output.stopAndDiscard();
        m_speakingTest = false;
        if (!m_text.isEmpty()) {
            m_shown = m_text;
            m_output.speak(m_text);
        }
    } else {
        // m_speakingTest is left alone here, as the paused speech may be the test sentence.
        m_output.resume();
    }
    m_pauseEnabled = true;
    m_startEnabled = false;
}

void SpeechControls::pause()
{
    m_output.pause();
    m_pauseEnabled = false;
    m_startEnabled = true;
    m_startTip = QStringLiteral("Weiter");
}

void SpeechControls::stop()
{
    m_output.stopAndDiscard();
    m_pauseEnabled = true;
    m_startEnabled = true;
    m_startTip = QStringLiteral("Start");
}

void SpeechControls::audioStopped()
{
    // A stop reported during a pause, or once newer speech has begun, must not reset the buttons;
    // Start would then lose its "Weiter".
    if (m_output.isPaused() || m_output.isSpeaking())
        return;
    m_pauseEnabled = true;
    m_startEnabled = true;
    m_startTip = QStringLiteral("Start");
}
