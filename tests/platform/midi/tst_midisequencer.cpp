/*
 * Tests MIDI playback time on two levels: how MidiTiming turns the ticks of a file into
 * milliseconds, and what position MidiSequencer reports as a song plays. Songs come from
 * MidiFileBuilder, while damaged and extreme files are patched or written out byte by byte. With
 * manual output the test itself takes the samples, so song time moves exactly as far as the test
 * asks and no real waiting is needed. The sequencers share one synthesizer made at the start, and
 * the playback tests skip themselves when it is not ready.
 */
#include "mciinterpreter.h"
#include "midifilebuilder.h"
#include "midisequencer.h"
#include "midisynth.h"
#include "miditiming.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

class TestMidiSequencer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void timing_data();
    void timing();
    void damagedFiles_data();
    void damagedFiles();
    void longestSongStaysPositive();
    void renderedPositions_data();
    void renderedPositions();
    void pauseHoldsPosition();
    void endOfSong();
    void withoutAudioOutputPositionRuns();

private:
    QString write(const QString &name, const QByteArray &bytes);
    static QByteArray tempoChangeSong();
    static QByteArray twoTrackSong();

    QTemporaryDir m_dir;
    std::shared_ptr<MidiSynth> m_synth;
};

void TestMidiSequencer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_synth = std::make_shared<MidiSynth>();
}

// Returns an empty path if the file could not be written in full, which the following open then
// has to refuse. Rows that use the same name overwrite each other's file.
QString TestMidiSequencer::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// One second at 120 beats a minute, then half a second's worth of ticks at 60: 2000 ms.
QByteArray TestMidiSequencer::tempoChangeSong()
{
    MidiFileBuilder song(480);
    const int t = song.addTrack();
    song.tempo(t, 0, 500000);
    song.note(t, 0, 960);
    // Shares tick 960 with the end of the first note and the start of the second. The builder
    // keeps the order of adding, so the new tempo stands before the second note.
    song.tempo(t, 960, 1000000);
    song.note(t, 960, 480, 64);
    song.endOfTrack(t, 1440);
    return song.bytes();
}

// Tempo in the first track, notes in the second, which ends last: 96 ticks a quarter at
// 100 beats a minute (600 ms a quarter), 10 quarters = 6000 ms.
QByteArray TestMidiSequencer::twoTrackSong()
{
    MidiFileBuilder song(96);
    const int conductor = song.addTrack();
    const int notes = song.addTrack();
    song.tempo(conductor, 0, 600000);
    // The first track ends at once. The length must therefore come from the longest track, and the
    // tempo must hold for the other track as well.
    song.endOfTrack(conductor, 0);
    // The last note ends at 9 * 96 + 90 = 954, so the full 960 ticks are reached by the
    // end-of-track event alone.
    for (int quarter = 0; quarter < 10; ++quarter)
        song.note(notes, quarter * 96, 90, 60 + quarter);
    song.endOfTrack(notes, 960);
    return song.bytes();
}

void TestMidiSequencer::timing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("tick");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<qint64>("length");

    QTest::newRow("before-tempo-change")
        << tempoChangeSong() << qint64(480) << qint64(500) << qint64(2000);
    QTest::newRow("at-tempo-change")
        << tempoChangeSong() << qint64(960) << qint64(1000) << qint64(2000);
    // 960 ticks take 1000 ms, and the other 240 are half a quarter at 1000 ms, so 500 more.
    QTest::newRow("after-tempo-change")
        << tempoChangeSong() << qint64(1200) << qint64(1500) << qint64(2000);
    // 480 / 96 = 5 quarters of 600 ms each, with a tempo that stands in the first track only.
    QTest::newRow("tempo-in-other-track")
        << twoTrackSong() << qint64(480) << qint64(3000) << qint64(6000);
    // With no tempo event a quarter lasts 500 ms, so 1920 ticks are 4 quarters or 2000 ms. The
    // track also has no end-of-track event, and the length comes from the note's end.
    MidiFileBuilder noTempo(480);
    noTempo.note(noTempo.addTrack(), 0, 1920);
    QTest::newRow("default-120-bpm")
        << noTempo.bytes() << qint64(960) << qint64(1000) << qint64(2000);
}

void TestMidiSequencer::timing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, tick);
    QFETCH(qint64, milliseconds);
    QFETCH(qint64, length);

    const Result<MidiTiming> timing = MidiTiming::read(bytes);
    QVERIFY2(timing.ok(), qPrintable(timing.error()));
    QCOMPARE(timing->millisecondsAt(tick), milliseconds);
    QCOMPARE(timing->lengthMilliseconds(), length);
}

void TestMidiSequencer::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = tempoChangeSong();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not-midi") << QByteArray("RIFF....WAVEfmt ");
    // Takes off the 4 bytes of the end-of-track event and the last byte of the note before it, so
    // the track is shorter than its header says.
    QTest::newRow("track-cut-short") << good.left(good.size() - 5);
    // The header takes 14 bytes. What is left announces one track and has none.
    QTest::newRow("track-missing") << good.left(14);
    QByteArray smpte = good;
    // The top bit of this byte marks a division in SMPTE frames instead of ticks a quarter.
    smpte[12] = char(0xe7);
    QTest::newRow("smpte-division") << smpte;
    QByteArray zeroDivision = good;
    zeroDivision[12] = 0;
    // Zero ticks a quarter would mean dividing by zero in every conversion.
    zeroDivision[13] = 0;
    QTest::newRow("zero-division") << zeroDivision;
    // A data byte with no status before it.
    QByteArray orphan =
        QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xe0MTrk\0\0\0\x04\0\x40\x40\0", 26);
    QTest::newRow("running-status-without-status") << orphan;
    // The size is passed along because the data holds zero bytes, at which a plain string would
    // end. The track is a single delta whose first four bytes all announce another one.
    QByteArray endless =
        QByteArray("MThd\0\0\0\x06\0\0\0\x01\x01\xe0MTrk\0\0\0\x05\xff\xff\xff\xff\x7f", 27);
    QTest::newRow("delta-longer-than-four-bytes") << endless;
}

void TestMidiSequencer::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    const Result<MidiTiming> timing = MidiTiming::read(bytes);
    QVERIFY(!timing.ok());
    QVERIFY(!timing.error().isEmpty());
    // The interpreter refuses such a file at open.
    const QString path = write(QStringLiteral("damaged.mid"), bytes);
    MciInterpreter interpreter(
        [this] { return std::make_unique<MidiSequencer>(m_synth, MidiSequencer::Output::Manual); });
    QCOMPARE(
        interpreter.execute(QStringLiteral("open %1 type sequencer alias song").arg(path)).error,
        int(MciInterpreter::CannotLoadFile));
}

void TestMidiSequencer::longestSongStaysPositive()
{
    // One tick a quarter, the slowest tempo, then two million of the longest pauses: a
    // 14 MB file whose length in milliseconds does not fit in 64 bits.
    QByteArray bytes("MThd\0\0\0\x06\0\0\0\x01\0\x01", 14);
    const QByteArray tempo("\0\xff\x51\x03\xff\xff\xff", 7);
    const QByteArray pause("\xff\xff\xff\x7f\xff\x01\0", 7); // delta 2^28 - 1, empty text
    // One tick lasts 16777.215 ms here. 2,100,000 * 268,435,455 ticks make about 9.46e18 ms, past
    // the 64-bit limit of about 9.22e18; 2,000,000 pauses would give 9.01e18 and still fit.
    const int pauses = 2'100'000;
    QByteArray track = tempo + pause.repeated(pauses) + QByteArray("\0\xff\x2f\0", 4);
    bytes += "MTrk";
    for (int shift : {24, 16, 8, 0})
        bytes += char((track.size() >> shift) & 0xff);
    bytes += track;
    const Result<MidiTiming> timing = MidiTiming::read(bytes);
    QVERIFY2(timing.ok(), qPrintable(timing.error()));
    QCOMPARE(timing->lastTick(), qint64(pauses) * 0x0fffffff);
    // The length stops at the largest value instead of wrapping round to a negative one.
    QCOMPARE(timing->lengthMilliseconds(), std::numeric_limits<qint64>::max());
    // A thousandth of the song is about 9.46e15 ms, which fits, but in microseconds it is already
    // beyond 64 bits. This catches an overflow on the way to a result that is itself in range.
    QVERIFY(timing->millisecondsAt(timing->lastTick() / 1000) > 0);
}

void TestMidiSequencer::renderedPositions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QList<int>>("renderMs"); // rendered so far → position reported

    // One point before the tempo change, one at it and one after it.
    QTest::newRow("tempo-change") << tempoChangeSong() << "2000" << QList<int>{250, 1000, 1500};
    QTest::newRow("two-tracks") << twoTrackSong() << "6000" << QList<int>{600, 3300, 5900};
}

void TestMidiSequencer::renderedPositions()
{
    if (!m_synth->ready())
        QSKIP(qPrintable(m_synth->error()));
    QFETCH(QByteArray, bytes);
    QFETCH(QString, length);
    QFETCH(QList<int>, renderMs);

    const QString path = write(QStringLiteral("song.mid"), bytes);
    // Only borrowed, to take samples directly: the interpreter owns the device, so the pointer is
    // good while the alias stays open.
    MidiSequencer *device = nullptr;
    MciInterpreter interpreter([this, &device] {
        auto made = std::make_unique<MidiSequencer>(m_synth, MidiSequencer::Output::Manual);
        device = made.get();
        return made;
    });
    MciCommandSender mci(interpreter);
    mci.SendMciCommand(QStringLiteral("open %1 type sequencer alias song").arg(path));
    QCOMPARE(mci.lastError(), 0);
    mci.SendMciCommand(QStringLiteral("set song time format milliseconds"));
    QCOMPARE(mci.SendMciCommand(QStringLiteral("status song length")).trimmed(), length);
    QCOMPARE(mci.SendMciCommand(QStringLiteral("status song position")).trimmed(), "0");
    mci.SendMciCommand(QStringLiteral("play song"));

    std::vector<qint16> buffer;
    qint64 rendered = 0;
    double energy = 0;
    for (int ms : std::as_const(renderMs)) {
        // Worked out from the start of the song each time, so rounding does not add up from step
        // to step. The buffer holds two values a frame, left and right, while render() is given
        // the number of frames.
        const qint64 target = qint64(ms) * MidiSynth::SampleRate / 1000;
        buffer.assign(std::size_t(2 * (target - rendered)), 0);
        device->render(buffer.data(), int(target - rendered));
        rendered = target;
        // Squares cannot cancel each other out, so the sum stays zero only if each sample was
        // zero.
        for (qint16 s : buffer)
            energy += double(s) * s;
        const qint64 position =
            mci.SendMciCommand(QStringLiteral("status song position")).toLongLong();
        // The sequencer steps in blocks of 64 samples: within 3 ms of the samples taken.
        QVERIFY2(std::abs(position - ms) <= 3,
                 qPrintable(QStringLiteral("%1 ms rendered, position %2").arg(ms).arg(position)));
    }
    QVERIFY2(energy > 0, "the notes rendered as silence");
}

void TestMidiSequencer::pauseHoldsPosition()
{
    if (!m_synth->ready())
        QSKIP(qPrintable(m_synth->error()));
    MidiSequencer device(m_synth, MidiSequencer::Output::Manual);
    QVERIFY(device.open(write(QStringLiteral("pause.mid"), tempoChangeSong())));
    device.play();
    // Half a second into the song, well before the tempo change at 1000 ms.
    device.advance(MidiSynth::SampleRate / 2);
    const qint64 paused = device.positionMs();
    device.pause();
    device.advance(MidiSynth::SampleRate); // the sound server still asks: silence, no progress
    QCOMPARE(device.positionMs(), paused);
    QCOMPARE(device.mode(), MciDevice::Mode::Paused);
    device.play();
    device.advance(MidiSynth::SampleRate / 4);
    // Playing on must start from the held position: a quarter of a second more, without the second
    // that passed during the pause.
    QVERIFY(std::abs(device.positionMs() - (paused + 250)) <= 3);
}

void TestMidiSequencer::endOfSong()
{
    if (!m_synth->ready())
        QSKIP(qPrintable(m_synth->error()));
    MidiSequencer device(m_synth, MidiSequencer::Output::Manual);
    QVERIFY(device.open(write(QStringLiteral("end.mid"), tempoChangeSong())));
    device.play();
    // The song lasts 2000 ms, so the samples taken run one second past its end.
    device.advance(3 * MidiSynth::SampleRate);
    // Past the last event the position rests at the length, so the player moves on.
    QCOMPARE(device.positionMs(), device.lengthMs());
}

void TestMidiSequencer::withoutAudioOutputPositionRuns()
{
    if (!m_synth->ready())
        QSKIP(qPrintable(m_synth->error()));
    // Runs only on a machine with no sound output, where nothing takes samples and the position
    // has to move by itself.
    if (MidiSequencer::hasAudioOutput())
        QSKIP("this machine has an audio output");
    MidiSequencer device(m_synth, MidiSequencer::Output::Speakers);
    QVERIFY(device.open(write(QStringLiteral("silent.mid"), tempoChangeSong())));
    device.play();
    // Waits for the first movement, for at most 3 seconds, instead of expecting an exact time.
    QTRY_VERIFY_WITH_TIMEOUT(device.positionMs() > 0, 3000);
    device.pause();
    const qint64 paused = device.positionMs();
    // Long enough for a clock still running to show as a changed position.
    QTest::qWait(100);
    QCOMPARE(device.positionMs(), paused);
}

QTEST_GUILESS_MAIN(TestMidiSequencer)
#include "tst_midisequencer.moc"
