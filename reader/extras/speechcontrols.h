#pragma once

#include <QString>

class SpeechOutput;

// The speech window's buttons and voice choice without the window: Start speaks the text or,
// after Pause, resumes; Stop discards everything. With no voices every action does nothing.
class SpeechControls
{
public:
    enum class VoicePicture { None, Female, Male };

    static const QString TestSentence;

    SpeechControls(SpeechOutput &output, QString text);

    bool hasVoices() const;
    // Female when the name holds "Female", male when it holds "Male" (exact case; the later
    // test wins, as "Female" does not hold "Male").
    static VoicePicture pictureFor(const QString &voiceName);
    // Selects the voice (0-based position in the list); false without voices or selection.
    bool chooseVoice(int position);
    void setSpeed(int value);
    void setPitch(int value);

    void test();
    void start();
    void pause();
    void stop();
    // The engine said the audio stopped: after the last word Start is free again, as after Stop.
    void audioStopped();

    QString text() const { return m_text; }
    // What Text1 shows: the text after the first Start.
    QString shownText() const { return m_shown; }
    bool startEnabled() const { return m_startEnabled; }
    bool pauseEnabled() const { return m_pauseEnabled; }
    QString startTip() const { return m_startTip; }
    // The test sentence is being spoken: its words are not those of the shown text.
    bool speakingTest() const { return m_speakingTest; }

private:
    SpeechOutput &m_output;
    QString m_text;
    QString m_shown;
    bool m_startEnabled = true;
    bool m_pauseEnabled = true;
    QString m_startTip = QStringLiteral("Start");
    bool m_speakingTest = false;
};
