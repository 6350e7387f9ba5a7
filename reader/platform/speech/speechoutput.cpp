/*
 * Turns text into sentence pieces, pieces into samples in m_queue, and samples into sound and word
 * events. speak() fills m_pending and starts the output; the sink then reads through Stream, which
 * calls pull(), while in Manual mode the caller calls pull() itself. checkProgress(), run by a 25
 * ms timer or by pull() in Manual mode, compares playedSamples() with the queue, reports the words
 * reached and ends the run through finish().
 */
#include "speechoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <vector>

// What the sound server reads. While words are still being made it hands out silence
// rather than nothing, so the server keeps asking.
class SpeechOutput::Stream : public QIODevice
{
public:
    explicit Stream(SpeechOutput &owner)
        : m_owner(owner)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 8192 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        auto *samples = reinterpret_cast<qint16 *>(data);
        // A sample is two bytes, and one call asks for at most 16384 of them: a maxSize of 40000
        // would be 20000 samples and is cut to 16384, or 32768 bytes.
        const int count = int(std::min<qint64>(maxSize / 2, 16384));
        const int n = m_owner.pull(samples, count);
        if (n > 0 || !m_owner.isSpeaking())
            return qint64(n) * 2;
        std::fill(samples, samples + count, qint16(0));
        return qint64(count) * 2;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    SpeechOutput &m_owner;
};

SpeechOutput::SpeechOutput(Output output, QObject *parent)
    : QObject(parent)
    , m_output(output)
{
    m_progress = new QTimer(this);
    m_progress->setInterval(25);
    connect(m_progress, &QTimer::timeout, this, &SpeechOutput::checkProgress);
}

SpeechOutput::~SpeechOutput()
{
    // Sink and stream are child objects, deleted only after m_queue and m_engine are gone, so
    // reading through pull() has to end here.
    if (m_sink)
        m_sink->stop();
}

bool SpeechOutput::hasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void SpeechOutput::speak(const QString &text)
{
    // Sentences end at . ! ? : or ; followed by a space; each piece keeps its place in the
    // whole, so word positions stay those of the text the caller shows.
    static const QRegularExpression sentenceEnd(QStringLiteral(R"([.!?:;]+\s+)"));
    if (text.trimmed().isEmpty())
        return;
    // "Hallo. Wie geht es?" becomes "Hallo. " at 0 and "Wie geht es?" at 7. The last mark has no
    // space after it, so that sentence is picked up after the loop.
    int start = 0;
    QRegularExpressionMatchIterator ends = sentenceEnd.globalMatch(text);
    while (ends.hasNext()) {
        const QRegularExpressionMatch end = ends.next();
        m_pending.append({text.mid(start, end.capturedEnd() - start), start});
        start = int(end.capturedEnd());
    }
    if (start < text.size())
        m_pending.append({text.mid(start), start});
    if (m_pending.isEmpty())
        return;
    m_paused = false;
    synthesizeNext();
    if (!m_speaking) {
        // Set before startOutput(), since pull() gives nothing while m_speaking is false.
        m_speaking = true;
        Q_EMIT audioStarted();
    }
    startOutput();
    synthesizeAhead();
}

bool SpeechOutput::synthesizeNext()
{
    if (m_pending.isEmpty())
        return false;
    // The piece leaves m_pending whatever the engine returns, so the loop in pull() ends even when
    // sentences yield no samples.
    const Piece piece = m_pending.takeFirst();
    m_queue.append(m_engine.synthesize(piece.text, piece.position));
    return true;
}

void SpeechOutput::synthesizeAhead()
{
    // One sentence per turn of the event loop keeps the window responsive.
    if (m_output == Output::Manual || m_pending.isEmpty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (synthesizeNext())
            synthesizeAhead();
    });
}

void SpeechOutput::pause()
{
    if (!m_speaking || m_paused)
        return;
    m_paused = true;
    if (m_sink)
        m_sink->suspend();
    m_progress->stop();
}

void SpeechOutput::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    if (m_sink)
        m_sink->resume();
    // The clock starts afresh, so the time spent paused is not taken as samples due.
    m_clockTime.start();
    m_clockTaken = 0;
    if (m_output == Output::Speakers)
        m_progress->start();
}

void SpeechOutput::stopAndDiscard()
{
    m_pending.clear();
    m_paused = false;
    if (m_sink)
        m_sink->stop();
    m_progress->stop();
    const bool wasSpeaking = m_speaking;
    m_speaking = false;
    m_queue.clear();
    if (wasSpeaking)
        Q_EMIT audioStopped();
}

int SpeechOutput::pull(qint16 *samples, int count)
{
    if (m_paused || !m_speaking)
        return 0;
    while (m_queue.size() - m_queue.readPosition() < count && synthesizeNext()) {
    }
    const int n = m_queue.read(samples, count);
    // In Speakers mode the timer reports progress, and checkProgress() itself calls pull() for the
    // silent clock; calling it from here would recurse.
    if (m_output == Output::Manual)
        checkProgress();
    return n;
}

qint64 SpeechOutput::playedSamples() const
{
    // The sink counts from its last start, so m_sinkBase adds what was read before: base 44100 and
    // 500000 µs at 22050 Hz give 44100 + 11025 = 55125.
    if (m_sink && !m_silentClock)
        return m_sinkBase + m_sink->processedUSecs() * m_engine.sampleRate() / 1000000;
    return m_queue.readPosition();
}

void SpeechOutput::startOutput()
{
    if (m_output == Output::Manual)
        return;
    m_silentClock = !hasAudioOutput();
    if (!m_silentClock) {
        if (!m_sink) {
            QAudioFormat format;
            format.setSampleRate(m_engine.sampleRate());
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Int16);
            m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
            m_stream = new Stream(*this);
            m_stream->setParent(this);
        }
        if (m_sink->state() == QAudio::StoppedState || m_sink->state() == QAudio::IdleState) {
            m_sinkBase = m_queue.readPosition();
            m_sink->start(m_stream);
        }
        m_silentClock = m_sink->error() != QAudio::NoError;
    }
    m_clockTime.start();
    m_clockTaken = 0;
    m_progress->start();
}

void SpeechOutput::checkProgress()
{
    if (m_silentClock && m_output == Output::Speakers && !m_paused) {
        // No audio output: the samples are taken in real time and dropped.
        const qint64 due = m_clockTime.elapsed() * m_engine.sampleRate() / 1000;
        // The amount due is measured from the start of the clock, not per tick, so rounding does
        // not add up: at 22050 Hz, 25 ms make 551 samples and 100 ms make 2205.
        std::vector<qint16> scratch(std::size_t(std::max<qint64>(due - m_clockTaken, 0)));
        if (!scratch.empty())
            pull(scratch.data(), int(scratch.size()));
        m_clockTaken = due;
    }
    const qint64 played = playedSamples();
    for (const SpeechWord &word : m_queue.takeWordsUpTo(played))
        Q_EMIT wordReached(word.position, word.length);
    // The sink reads ahead of the sound, so an emptied queue is not yet the end; the played count
    // must reach its size too. m_speaking is tested because a wordReached slot may have called
    // stopAndDiscard().
    if (m_speaking && m_pending.isEmpty() && m_queue.atEnd() && played >= m_queue.size())
        finish();
}

void SpeechOutput::finish()
{
    m_progress->stop();
    if (m_sink)
        m_sink->stop();
    // The state is reset before the signal, so a slot may call speak() at once.
    m_speaking = false;
    m_queue.clear();
    Q_EMIT audioStopped();
}
