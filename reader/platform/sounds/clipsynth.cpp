#include "clipsynth.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <vector>

namespace ClipSynth {
namespace {

constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>; // -1..1

Samples silence(double seconds)
{
    return Samples(size_t(seconds * SampleRate), 0.0);
}

// A sine tone with a fast attack and an exponential decay.
void addTone(Samples &s, double start, double seconds, double frequency, double level, double decay)
{
    const size_t first = size_t(start * SampleRate);
    const size_t count = size_t(seconds * SampleRate);
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double attack = std::min(1.0, t / 0.002);
        s[first + i] += level * attack * std::exp(-decay * t) * std::sin(2 * Pi * frequency * t);
    }
}

// Paper: noise through a simple low-pass, swelling and fading like a turned page.
void addRustle(Samples &s, double seconds)
{
    uint32_t seed = 0x2545F491u; // fixed, so that the clip is the same every run
    double low = 0;
    const size_t count = std::min(s.size(), size_t(seconds * SampleRate));
    for (size_t i = 0; i < count; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const double white = double(seed) / double(UINT32_MAX) * 2 - 1;
        low += 0.25 * (white - low);
        const double x = double(i) / double(count);
        const double envelope = std::sin(Pi * x) * (1 - 0.6 * x);
        s[i] += 0.5 * low * envelope;
    }
}

QByteArray toWav(const Samples &s)
{
    const quint32 dataBytes = quint32(s.size() * 2);
    QByteArray out(44 + int(dataBytes), '\0');
    char *p = out.data();
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, p + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, p + at); };
    memcpy(p, "RIFF", 4);
    put32(4, 36 + dataBytes);
    memcpy(p + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, SampleRate);
    put32(28, SampleRate * 2);
    put16(32, 2);
    put16(34, 16);
    memcpy(p + 36, "data", 4);
    put32(40, dataBytes);
    for (size_t i = 0; i < s.size(); ++i) {
        const double v = std::clamp(s[i], -1.0, 1.0);
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), p + 44 + 2 * i);
    }
    return out;
}

} // namespace

QByteArray wav(int clip)
{
    Samples s;
    switch (clip) {
    case 629: // search finished: two notes upwards
        s = silence(0.32);
        addTone(s, 0.0, 0.16, 880, 0.35, 18);
        addTone(s, 0.11, 0.21, 1318.5, 0.35, 14);
        break;
    case 630: // click
        s = silence(0.03);
        addTone(s, 0.0, 0.03, 2200, 0.45, 160);
        break;
    case 631: // a list filled: one soft note
        s = silence(0.14);
        addTone(s, 0.0, 0.14, 660, 0.3, 24);
        break;
    case 632: // page turned
        s = silence(0.2);
        addRustle(s, 0.2);
        break;
    case 633: // the alarm: three rings of two notes, the bell the system may not have
        s = silence(1.5);
        for (int ring = 0; ring < 3; ++ring) {
            addTone(s, 0.5 * ring, 0.22, 1046.5, 0.4, 9);
            addTone(s, 0.5 * ring + 0.12, 0.3, 1568, 0.35, 8);
        }
        break;
    default:
        return {};
    }
    return toWav(s);
}

} // namespace ClipSynth
