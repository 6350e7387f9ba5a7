/*
 * Reads the timing of a MIDI file and converts ticks to milliseconds. read() checks the header,
 * then walks the chunks by their stored lengths and collects tempo changes and the highest tick
 * from all tracks, skipping the other event data. The changes are sorted by tick at the end, which
 * millisecondsAt() relies on when it adds up the time segment by segment. ByteReader does not
 * check bounds in byte(), big() and skip(), so the parser tests has() or atEnd() before it uses
 * them.
 */
#include "miditiming.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

class ByteReader
{
public:
    ByteReader(const QByteArray &bytes, qsizetype begin, qsizetype end)
        : m_bytes(bytes)
        , m_pos(begin)
        , m_end(end)
    {
    }
    bool atEnd() const { return m_pos >= m_end; }
    // Compares with the bytes left instead of adding n to the position, so a huge length from the
    // file cannot overflow the sum.
    bool has(qsizetype n) const { return n >= 0 && m_end - m_pos >= n; }
    quint8 byte() { return quint8(m_bytes[m_pos++]); }
    quint32 big(int n)
    {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // Variable-length quantity: at most four bytes of seven bits.
    bool varLength(quint32 &value)
    {
        value = 0;
        // The high bit says that another byte follows. The bytes 0x81 0x48 give 1, then 1 × 128 +
        // 72 = 200. A fourth byte with that bit still set makes the number invalid.
        for (int i = 0; i < 4; ++i) {
            if (atEnd())
                return false;
            const quint8 b = byte();
            value = (value << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    void skip(qsizetype n) { m_pos += n; }
    qsizetype pos() const { return m_pos; }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
};

// Data bytes that follow a channel status byte.
int channelDataLength(quint8 status)
{
    const quint8 kind = status & 0xf0;
    return (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
}

} // namespace

Result<MidiTiming> MidiTiming::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<MidiTiming>::failure(QStringLiteral("Die Datei kann nicht gelesen werden."));
    return read(file.readAll());
}

Result<MidiTiming> MidiTiming::read(const QByteArray &bytes)
{
    const auto bad = [](const char *what) {
        return Result<MidiTiming>::failure(QString::fromUtf8(what));
    };
    // Fourteen bytes are the identifier (4), the length field (4) and the three header numbers of
    // two bytes each, so the reads up to the division stay inside the data.
    if (bytes.size() < 14 || !bytes.startsWith("MThd"))
        return bad("Keine MIDI-Datei.");
    ByteReader header(bytes, 4, bytes.size());
    const quint32 headerLength = header.big(4);
    if (headerLength < 6 || !header.has(headerLength))
        return bad("Der Kopf der MIDI-Datei ist beschädigt.");
    header.big(2); // format: every format keeps one tempo map over all tracks
    const int trackCount = int(header.big(2));
    const int division = int(header.big(2));
    if (division & 0x8000)
        return bad("MIDI-Dateien mit SMPTE-Zeit werden nicht unterstützt.");
    // millisecondsAt() divides by this value.
    if (division == 0)
        return bad("Der Kopf der MIDI-Datei ist beschädigt.");

    MidiTiming timing;
    timing.m_division = division;
    // Uses the stored header length, so a header longer than six bytes is stepped over as a whole.
    qsizetype chunk = 8 + qsizetype(headerLength);
    for (int track = 0; track < trackCount; ++track) {
        ByteReader chunkHeader(bytes, chunk, bytes.size());
        if (!chunkHeader.has(8))
            return bad("Eine Spur der MIDI-Datei fehlt.");
        const bool isTrack = bytes.mid(chunk, 4) == "MTrk";
        chunkHeader.skip(4);
        const quint32 length = chunkHeader.big(4);
        if (!chunkHeader.has(length))
            return bad("Eine Spur der MIDI-Datei ist abgeschnitten.");
        const qsizetype begin = chunk + 8;
        chunk = begin + qsizetype(length);
        if (!isTrack) { // unknown chunks are skipped and do not count as tracks
            // Cancels the ++track of the loop. The loop still ends, since each such chunk moves on
            // by at least eight bytes until has(8) fails.
            --track;
            continue;
        }
        // Bounded by the end of this chunk, so a damaged event cannot read on into the next track.
        ByteReader events(bytes, begin, chunk);
        // Deltas count from the previous event of the same track, so each track starts again at
        // zero.
        qint64 tick = 0;
        quint8 running = 0;
        while (!events.atEnd()) {
            quint32 delta = 0;
            if (!events.varLength(delta))
                return bad("Eine Spur der MIDI-Datei ist beschädigt.");
            tick += delta;
            timing.m_lastTick = std::max(timing.m_lastTick, tick);
            if (events.atEnd())
                return bad("Eine Spur der MIDI-Datei ist beschädigt.");
            quint8 status = events.byte();
            if (status == 0xff) {
                if (!events.has(1))
                    return bad("Eine Spur der MIDI-Datei ist beschädigt.");
                const quint8 type = events.byte();
                quint32 size = 0;
                if (!events.varLength(size) || !events.has(size))
                    return bad("Eine Spur der MIDI-Datei ist beschädigt.");
                if (type == 0x51 && size == 3)
                    timing.m_tempo.append({tick, int(events.big(3))});
                else
                    events.skip(size);
                // Bytes after the end-of-track event are ignored; the next chunk is found from the
                // stored length, not from where this reader stopped.
                if (type == 0x2f)
                    break;
                running = 0;
            } else if (status == 0xf0 || status == 0xf7) {
                quint32 size = 0;
                if (!events.varLength(size) || !events.has(size))
                    return bad("Eine Spur der MIDI-Datei ist beschädigt.");
                events.skip(size);
                running = 0;
            } else {
                int data = 0;
                if (status & 0x80) {
                    running = status;
                    data = channelDataLength(status);
                } else if (running) {
                    // Running status: after 0x90, the bytes 60 100 form another note event. 60 has
                    // already been read as the status, so one byte is left to skip; after 0xc0
                    // none would be.
                    data = channelDataLength(running) - 1; // status byte was the first data byte
                } else {
                    return bad("Eine Spur der MIDI-Datei ist beschädigt.");
                }
                if (!events.has(data))
                    return bad("Eine Spur der MIDI-Datei ist beschädigt.");
                events.skip(data);
            }
        }
    }
    // Tracks are read one after another, so changes arrive out of order. Among changes at the same
    // tick, file order is kept and the last one wins, as the earlier ones cover a segment of
    // length zero.
    std::stable_sort(timing.m_tempo.begin(), timing.m_tempo.end(),
                     [](const TempoChange &a, const TempoChange &b) { return a.tick < b.tick; });
    return timing;
}

qint64 MidiTiming::millisecondsAt(qint64 tick) const
{
    // Microseconds summed segment by segment; 120 beats a minute until the first change.
    double micros = 0;
    qint64 segmentStart = 0;
    int tempo = 500000;
    for (const TempoChange &change : m_tempo) {
        if (change.tick >= tick)
            break;
        // With 480 ticks per quarter and a change to 250000 at tick 480, tick 960 lies at 500000 +
        // 250000 microseconds, which is 750 ms.
        micros += double(change.tick - segmentStart) * tempo / m_division;
        segmentStart = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    micros += double(tick - segmentStart) * tempo / m_division;
    // Some megabytes of long pauses at the slowest tempo describe a song longer than the
    // counter holds; converting that would be undefined.
    const double milliseconds = micros / 1000.0 + 0.5;
    constexpr qint64 longest = std::numeric_limits<qint64>::max();
    return milliseconds >= double(longest) ? longest : qint64(milliseconds);
}
