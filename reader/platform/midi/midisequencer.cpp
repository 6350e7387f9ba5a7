/*
 * Plays one MIDI file with one of two drivers: an audio sink that pulls samples through Stream, or
 * a timer that renders and discards them. Both end in render(), where m_mode decides between the
 * synthesizer and silence. Positions come from the synthesizer's tick, not from the driver. open()
 * has to succeed before play(), as it is what turns away a null synthesizer.
 */
#include "midisequencer.h"

#include "midisynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <vector>

// What the sound server reads: samples rendered on demand.
class MidiSequencer::Stream : public QIODevice
{
public:
    explicit Stream(MidiSequencer &owner)
        : m_owner(owner)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Reports 4096 frames of 4 bytes as ready at any time, since samples are made on demand and
    // never run out.
    qint64 bytesAvailable() const override { return 4 * 4096 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // A stereo frame takes 4 bytes, so a request for 10000 bytes gives 2500 frames. The cap of
        // 8192 frames limits one call to 32768 bytes.
        const int frames = int(std::min<qint64>(maxSize / 4, 8192));
        m_owner.render(reinterpret_cast<qint16 *>(data), frames);
        return qint64(frames) * 4;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    MidiSequencer &m_owner;
};

MidiSequencer::MidiSequencer(std::shared_ptr<MidiSynth> synth, Output output, QObject *parent)
    : QObject(parent)
    , m_synth(std::move(synth))
    , m_output(output)
{
}

MidiSequencer::~MidiSequencer()
{
    // The sink is a child object and outlives this destructor's body, so it must stop pulling
    // before the song is unloaded.
    if (m_sink)
        m_sink->stop();
    if (m_loaded)
        m_synth->unload();
}

bool MidiSequencer::hasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool MidiSequencer::open(const QString &path)
{
    Result<MidiTiming> timing = MidiTiming::readFile(path);
    // The members change only after both the timing and the synthesizer have accepted the file.
    if (!timing || !m_synth || !m_synth->load(path))
        return false;
    m_timing = std::move(timing).value();
    m_loaded = true;
    m_mode = Mode::Stopped;
    m_started = false;
    return true;
}

void MidiSequencer::play()
{
    if (m_mode == Mode::Playing)
        return;
    // start() runs once per opened file, so play() after a pause or stop goes on from the kept
    // position.
    if (!m_started) {
        m_synth->start();
        m_started = true;
    }
    m_mode = Mode::Playing;
    startOutput();
}

void MidiSequencer::pause()
{
    if (m_mode != Mode::Playing)
        return;
    m_mode = Mode::Paused;
    // Suspended rather than stopped, which lets startOutput() resume the same sink.
    if (m_sink)
        m_sink->suspend();
    if (m_clock)
        m_clock->stop();
}

void MidiSequencer::stop()
{
    if (m_mode == Mode::Stopped)
        return;
    m_mode = Mode::Stopped;
    if (m_sink)
        m_sink->stop();
    if (m_clock)
        m_clock->stop();
    m_synth->silence();
}

qint64 MidiSequencer::positionMs() const
{
    if (m_synth && m_synth->finished())
        return lengthMs();
    // Clamped so that the position never exceeds the length.
    return std::min(m_timing.millisecondsAt(m_synth ? m_synth->currentTick() : 0), lengthMs());
}

int MidiSequencer::render(qint16 *stereo, int frames)
{
    if (m_mode != Mode::Playing) {
        std::fill(stereo, stereo + 2 * frames, qint16(0));
        return frames;
    }
    m_synth->render(stereo, frames);
    return frames;
}

void MidiSequencer::advance(int frames)
{
    // One buffer serves all steps: 10000 frames are rendered as 4096, 4096 and 1808.
    std::vector<qint16> scratch(2 * std::size_t(std::min(frames, 4096)));
    while (frames > 0) {
        const int step = std::min(frames, 4096);
        render(scratch.data(), step);
        frames -= step;
    }
}

void MidiSequencer::startOutput()
{
    if (m_output == Output::Manual)
        return;
    if (m_output == Output::Speakers && hasAudioOutput()) {
        if (m_sink && m_sink->state() == QAudio::SuspendedState) {
            m_sink->resume();
            return;
        }
        if (!m_sink) {
            QAudioFormat format;
            format.setSampleRate(MidiSynth::SampleRate);
            format.setChannelCount(2);
            format.setSampleFormat(QAudioFormat::Int16);
            m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
            m_sink->setBufferSize(MidiSynth::SampleRate * 4 / 10); // a tenth of a second
            m_stream = new Stream(*this);
            m_stream->setParent(this);
        }
        // Also reached after stop(), with the sink and stream of the earlier run.
        m_sink->start(m_stream);
        // If the sink reports an error, control falls through to the timer and the song still
        // advances.
        if (m_sink->error() == QAudio::NoError)
            return;
    }
    if (!m_clock) {
        m_clock = new QTimer(this);
        m_clock->setInterval(20);
        connect(m_clock, &QTimer::timeout, this, &MidiSequencer::onClock);
    }
    // Time and frame count restart together, so the time spent paused is not rendered as a jump.
    m_clockTime.start();
    m_clockFrames = 0;
    m_clock->start();
}

void MidiSequencer::onClock()
{
    // Counting from the start keeps late ticks from adding up. At 44100 frames per second, for
    // instance, ticks at 20 and 45 ms are due 882 and 1984 frames, so the second renders 1102.
    const qint64 due = m_clockTime.elapsed() * MidiSynth::SampleRate / 1000;
    advance(int(due - m_clockFrames));
    m_clockFrames = due;
}
