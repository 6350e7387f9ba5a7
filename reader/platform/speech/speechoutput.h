#pragma once

#include "speechengine.h"
#include "speechqueue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

class QAudioSink;
class QTimer;

// What the speech window drives: speak, pause, resume, stop and discard, with events when
// audio starts and stops and when a word is reached. Texts are synthesized a sentence at a
// time, the first at once and the rest while the first sounds, so speech starts quickly.
// Pausing stops taking samples; resuming goes on at the same sample.
class SpeechOutput : public QObject
{
    Q_OBJECT

public:
    // Speakers: the sound server takes the samples (without an audio output a clock takes
    // them silently, so events still come). Manual: only pull() takes them (tests, files).
    enum class Output { Speakers, Manual };

    explicit SpeechOutput(Output output = Output::Speakers, QObject *parent = nullptr);
    ~SpeechOutput() override;

    SpeechEngine &engine() { return m_engine; }
    static bool hasAudioOutput();

    // Queues the text behind anything still to be spoken; word positions count from its start.
    void speak(const QString &text);
    void pause();
    void resume();
    void stopAndDiscard();
    bool isPaused() const { return m_paused; }
    bool isSpeaking() const { return m_speaking; }

    // Takes up to count samples as the sound server would; 0 while paused or when all is
    // spoken. Word and end events for the samples taken are sent before it returns.
    int pull(qint16 *samples, int count);
    qint64 playedSamples() const;

Q_SIGNALS:
    void audioStarted();
    void audioStopped();
    void wordReached(int position, int length);

private:
    class Stream;
    struct Piece
    {
        QString text;
        int position = 0;
    };

    bool synthesizeNext();
    void synthesizeAhead();
    void startOutput();
    void checkProgress();
    void finish();

    Output m_output;
    SpeechEngine m_engine;
    SpeechQueue m_queue;
    QList<Piece> m_pending;
    bool m_speaking = false;
    bool m_paused = false;
    Stream *m_stream = nullptr;
    QAudioSink *m_sink = nullptr;
    qint64 m_sinkBase = 0;
    QTimer *m_progress = nullptr;
    QElapsedTimer m_clockTime;
    qint64 m_clockTaken = 0;
    bool m_silentClock = false;
};
