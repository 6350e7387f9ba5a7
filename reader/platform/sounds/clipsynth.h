#pragma once

#include <QByteArray>

// The program's short sound clips, made in the program: 16-bit mono PCM WAV files.
// 629 search finished, 630 click, 631 a list filled, 632 a page turned, 633 the alarm.
namespace ClipSynth {

constexpr int SampleRate = 22050;

// The complete WAV file of a clip; empty for an unknown clip number.
QByteArray wav(int clip);

} // namespace ClipSynth
