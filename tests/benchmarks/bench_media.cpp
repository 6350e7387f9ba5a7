// How quickly sound starts: speech from "Start" to the first samples of a 40-word verse, and a
// MIDI song from "open" to its first sounding samples. The sound server's own buffer comes on
// top of both (about a tenth of a second).
#include "mciinterpreter.h"
#include "midifilebuilder.h"
#include "midisequencer.h"
#include "midisynth.h"
#include "speechcontrols.h"
#include "speechoutput.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {
// 40 words, two sentences and more: the first is short, so speech starts after it.
const QString Verse = QStringLiteral(
    "Im Anfang schuf Gott Himmel und Erde. Und die Erde war wüst und leer, und es war finster "
    "auf der Tiefe; und der Geist Gottes schwebte auf dem Wasser. Und Gott sprach: Es werde "
    "Licht! und es ward sogleich Licht.");
} // namespace

class BenchMedia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void speechStartToFirstSample();
    void speechWholeVerseAtOnce();
    void midiSoundFontLoad();
    void midiOpenToPlay();

private:
    QTemporaryDir m_dir;
    QString m_song;
};

void BenchMedia::initTestCase()
{
    MidiFileBuilder song(480);
    const int track = song.addTrack();
    song.tempo(track, 0, 500000);
    for (int beat = 0; beat < 120; ++beat) // one minute of quarter notes
        song.note(track, beat * 480, 400, 48 + beat % 24);
    song.endOfTrack(track, 120 * 480);
    QFile file(m_dir.filePath(QStringLiteral("minute.mid")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(song.bytes());
    m_song = file.fileName();
}

void BenchMedia::speechStartToFirstSample()
{
    SpeechOutput output(SpeechOutput::Output::Manual);
    if (!output.engine().available())
        QSKIP(qPrintable(output.engine().error()));
    SpeechControls controls(output, Verse);
    std::vector<qint16> block(512);
    QBENCHMARK
    {
        controls.start();
        QCOMPARE(output.pull(block.data(), int(block.size())), int(block.size()));
        controls.stop();
    }
}

void BenchMedia::speechWholeVerseAtOnce()
{
    // For comparison: synthesizing the whole verse before the first sample.
    SpeechEngine engine;
    if (!engine.available())
        QSKIP(qPrintable(engine.error()));
    QBENCHMARK
    {
        QVERIFY(!engine.synthesize(Verse).samples.isEmpty());
    }
}

void BenchMedia::midiSoundFontLoad()
{
    QBENCHMARK_ONCE
    {
        MidiSynth synth;
        if (!synth.ready())
            QSKIP(qPrintable(synth.error()));
    }
}

void BenchMedia::midiOpenToPlay()
{
    auto synth = std::make_shared<MidiSynth>();
    if (!synth.get()->ready())
        QSKIP(qPrintable(synth->error()));
    MidiSequencer *device = nullptr;
    MciInterpreter interpreter([&] {
        auto made = std::make_unique<MidiSequencer>(synth, MidiSequencer::Output::Manual);
        device = made.get();
        return made;
    });
    MciCommandSender mci(interpreter);
    std::vector<qint16> block(2 * 256);
    QBENCHMARK
    {
        mci.SendMciCommand(QStringLiteral("open %1 type sequencer alias song").arg(m_song));
        mci.SendMciCommand(QStringLiteral("set song time format milliseconds"));
        mci.SendMciCommand(QStringLiteral("status song length"));
        mci.SendMciCommand(QStringLiteral("play song"));
        // Until the first note sounds.
        bool sounding = false;
        for (int blocks = 0; !sounding && blocks < 100; ++blocks) {
            device->render(block.data(), 256);
            sounding = std::any_of(block.begin(), block.end(), [](qint16 s) { return s != 0; });
        }
        QVERIFY(sounding);
        mci.SendMciCommand(QStringLiteral("stop song"));
        mci.SendMciCommand(QStringLiteral("close song"));
    }
}

QTEST_GUILESS_MAIN(BenchMedia)
#include "bench_media.moc"
