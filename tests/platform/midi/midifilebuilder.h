/*
 * Builds a standard MIDI file in memory. Callers first add a track and use the index they get back
 * to place events at absolute ticks; bytes() then orders each track, turns the ticks into deltas
 * and writes the header and lengths. An end-of-track event is written only if the caller adds one.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>

// Writes small standard MIDI files for the tests: events are added with absolute ticks per
// track and written with delta times.
class MidiFileBuilder
{
public:
    explicit MidiFileBuilder(int division = 480)
        : m_division(division)
    {
    }

    int addTrack()
    {
        m_tracks.append(QList<Event>());
        return int(m_tracks.size()) - 1;
    }
    void tempo(int track, int tick, int microsecondsPerQuarter)
    {
        const int t = microsecondsPerQuarter;
        // Three bytes, highest first: 500000 is 0x07A120 and becomes 07 A1 20.
        add(track, tick, QByteArray("\xff\x51\x03", 3) + char(t >> 16) + char(t >> 8) + char(t));
    }
    void note(int track, int tick, int length, int key = 60)
    {
        add(track, tick, QByteArray("\x90", 1) + char(key) + char(100));
        add(track, tick + length, QByteArray("\x80", 1) + char(key) + char(0));
    }
    void endOfTrack(int track, int tick) { add(track, tick, QByteArray("\xff\x2f\x00", 3)); }

    QByteArray bytes() const
    {
        QByteArray out("MThd");
        appendBig(out, 6, 4);
        // Format 0 holds a single track, format 1 several played together.
        appendBig(out, m_tracks.size() > 1 ? 1 : 0, 2);
        appendBig(out, int(m_tracks.size()), 2);
        appendBig(out, m_division, 2);
        // Sorts a copy, so the builder stays as it was. Events on the same tick keep the order
        // they were added in; an end of track must therefore be added last.
        for (QList<Event> events : m_tracks) {
            std::stable_sort(events.begin(), events.end(),
                             [](const Event &a, const Event &b) { return a.tick < b.tick; });
            QByteArray track;
            int last = 0;
            for (const Event &e : events) {
                appendVarLength(track, e.tick - last);
                last = e.tick;
                track += e.data;
            }
            out += "MTrk";
            appendBig(out, int(track.size()), 4);
            out += track;
        }
        return out;
    }

private:
    struct Event
    {
        int tick;
        QByteArray data;
    };
    void add(int track, int tick, const QByteArray &data) { m_tracks[track].append({tick, data}); }
    static void appendBig(QByteArray &out, int value, int bytes)
    {
        // Highest byte first: 480 in two bytes gives 01 E0.
        for (int i = bytes - 1; i >= 0; --i)
            out += char((value >> (8 * i)) & 0xff);
    }
    static void appendVarLength(QByteArray &out, int value)
    {
        // Seven bits a byte, with the top bit set on all but the last: 480 is 3 * 128 + 96 and
        // becomes 83 60, and 0 becomes a single 00. The value must not be negative, which holds
        // while ticks start at 0.
        QByteArray groups(1, char(value & 0x7f));
        while (value >>= 7)
            groups.prepend(char(0x80 | (value & 0x7f)));
        out += groups;
    }

    int m_division;
    QList<QList<Event>> m_tracks;
};
