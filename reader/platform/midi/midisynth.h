#pragma once

#include <QString>

#include <memory>

// The General MIDI synthesizer with one song loaded: renders 16-bit stereo samples on demand,
// so the song advances exactly as far as samples are taken, whether they go to the sound
// server or, in tests, into a buffer. Built without the synthesizer library, nothing is ready
// and error() says which packages are missing.
class MidiSynth
{
public:
    static constexpr int SampleRate = 44100;

    MidiSynth();
    ~MidiSynth();
    MidiSynth(const MidiSynth &) = delete;
    MidiSynth &operator=(const MidiSynth &) = delete;

    // Built with the synthesizer library.
    static bool builtIn();
    // The first General MIDI sound font found, the larger ones first; empty when none.
    static QString soundFontPath();

    // Synthesizer and sound font loaded.
    bool ready() const;
    QString error() const;

    // Replaces the loaded song; the file is read when the song starts.
    bool load(const QString &path);
    void unload();
    void start();
    // The song has played its last event.
    bool finished() const;
    qint64 currentTick() const;
    // frames × 2 interleaved samples.
    void render(qint16 *stereo, int frames);
    // Every sounding note ends at once.
    void silence();

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};
