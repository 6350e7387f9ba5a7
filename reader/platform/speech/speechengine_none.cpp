/*
 * Implements SpeechEngine without any synthesis: available() is false, error() gives the reason as
 * text and synthesize() returns a default SpeechAudio, while speed and pitch are merely stored.
 */
#include "speechengine.h"

// Built without the speech library: no voices.
SpeechEngine::SpeechEngine() {}
bool SpeechEngine::available() const
{
    return false;
}
QString SpeechEngine::error() const
{
    return QStringLiteral("Ohne Sprachausgabe übersetzt (Paket libespeak-ng-dev fehlte).");
}
int SpeechEngine::sampleRate() const
{
    return 22050;
}
const QList<SpeechVoice> &SpeechEngine::voices() const
{
    // Static because the caller gets a reference, which has to outlive the call.
    static const QList<SpeechVoice> none;
    return none;
}
bool SpeechEngine::selectVoice(int)
{
    return false;
}
int SpeechEngine::speedMinimum() const
{
    return 80;
}
int SpeechEngine::speedMaximum() const
{
    return 450;
}
void SpeechEngine::setSpeed(int wordsPerMinute)
{
    m_speed = wordsPerMinute;
}
void SpeechEngine::setPitch(int pitch)
{
    m_pitch = pitch;
}
SpeechAudio SpeechEngine::synthesize(const QString &, int)
{
    return {};
}
