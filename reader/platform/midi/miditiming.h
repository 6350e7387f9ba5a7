#pragma once

#include "result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The clock of a standard MIDI file: its ticks per quarter note, every tempo change and the
// tick of its last event. The sequencer reports positions in ticks; this turns them into
// milliseconds the way the file's own tempo map runs.
class MidiTiming
{
public:
    struct TempoChange
    {
        qint64 tick = 0;
        int microsecondsPerQuarter = 500000;
    };

    // Reads the header and walks every track. A file that is not a standard MIDI file, or
    // whose chunks run past its end, gives a message instead.
    static Result<MidiTiming> read(const QByteArray &bytes);
    static Result<MidiTiming> readFile(const QString &path);

    int division() const { return m_division; }
    qint64 lastTick() const { return m_lastTick; }
    const QList<TempoChange> &tempoChanges() const { return m_tempo; }

    qint64 millisecondsAt(qint64 tick) const;
    qint64 lengthMilliseconds() const { return millisecondsAt(m_lastTick); }

private:
    int m_division = 480;
    qint64 m_lastTick = 0;
    QList<TempoChange> m_tempo;
};
