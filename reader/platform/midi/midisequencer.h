#pragma once

#include "mcidevice.h"
#include "miditiming.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class MidiSynth;
class QAudioSink;
class QTimer;

// A sequencer device for the command interpreter: one MIDI file rendered by the shared
// synthesizer. With an audio output the sound server pulls the samples; without one a clock
// renders them into nothing in real time, so positions still run. In Manual mode only the
// caller advances the song (offline rendering, tests).
class MidiSequencer : public QObject, public MciDevice
{
    Q_OBJECT

public:
    enum class Output { Speakers, Manual };

    // The synthesizer serves one open song at a time.
    MidiSequencer(std::shared_ptr<MidiSynth> synth, Output output, QObject *parent = nullptr);
    ~MidiSequencer() override;

    // Whether the desktop offers an audio output at all.
    static bool hasAudioOutput();

    bool open(const QString &path) override;
    void play() override;
    void pause() override;
    void stop() override;
    qint64 lengthMs() const override { return m_timing.lengthMilliseconds(); }
    qint64 positionMs() const override;
    Mode mode() const override { return m_mode; }

    // Renders the next frames while playing and returns how many frames were written
    // (stereo pairs); silence when paused or stopped. The sound server and tests call this.
    int render(qint16 *stereo, int frames);
    // Advances the song by frames without keeping the samples.
    void advance(int frames);

private:
    class Stream;
    void startOutput();
    void onClock();

    std::shared_ptr<MidiSynth> m_synth;
    Output m_output;
    MidiTiming m_timing;
    Mode m_mode = Mode::Stopped;
    bool m_started = false;
    bool m_loaded = false; // a failed open leaves another device's song alone
    Stream *m_stream = nullptr;
    QAudioSink *m_sink = nullptr;
    QTimer *m_clock = nullptr;
    QElapsedTimer m_clockTime;
    qint64 m_clockFrames = 0;
};
