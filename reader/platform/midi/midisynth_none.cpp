/*
 * Implements MidiSynth without a synthesizer: load() and ready() return false, error() names the
 * package that the build lacked, and the remaining calls do nothing or report zero.
 */
#include "midisynth.h"

#include <algorithm>

// Built without the synthesizer: every song fails to load.
struct MidiSynth::Engine
{
};

MidiSynth::MidiSynth()
    : m_engine(std::make_unique<Engine>())
{
}
MidiSynth::~MidiSynth() = default;
bool MidiSynth::builtIn()
{
    return false;
}
bool MidiSynth::ready() const
{
    return false;
}
QString MidiSynth::error() const
{
    return QStringLiteral("Ohne MIDI-Synthesizer übersetzt (Paket libfluidsynth-dev fehlte).");
}
bool MidiSynth::load(const QString &)
{
    return false;
}
void MidiSynth::unload() {}
void MidiSynth::start() {}
bool MidiSynth::finished() const
{
    return false;
}
qint64 MidiSynth::currentTick() const
{
    return 0;
}
// Still fills all frames × 2 samples, so the caller's buffer holds silence instead of leftovers.
void MidiSynth::render(qint16 *stereo, int frames)
{
    std::fill(stereo, stereo + 2 * frames, qint16(0));
}
void MidiSynth::silence() {}
