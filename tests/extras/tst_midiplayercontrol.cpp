/*
 * Runs the player control with a real playlist and a real interpreter; only the device at the end
 * of the chain is replaced. A button press goes through the control to the interpreter, which gets
 * a FakeSequencer from the factory set in init(), and the fake writes each command to the shared
 * SongState. The tests read that log together with the selection, caption and display. Time does
 * not pass by itself: a test sets the position and then calls tick() or introTick().
 */
#include "mcidevice.h"
#include "midiplayercontrol.h"
#include "playlist.h"
#include "settingsstore.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The song every device plays: the test moves its position and reads what was asked.
struct SongState
{
    // In milliseconds; 90000 is the 1 minute 30 that the display shows as "0130".
    qint64 length = 90000;
    qint64 position = 0;
    QStringList log;
};

// Holds only a reference to the song, so log and position outlive the single device and can be
// read after a title change. The mode belongs to the device, and each new one starts as stopped.
class FakeSequencer : public MciDevice
{
public:
    explicit FakeSequencer(SongState &song)
        : m_song(song)
    {
    }
    bool open(const QString &path) override
    {
        // Logs the bare file name, because the temporary folder has a different path on each run.
        // Opening also rewinds, so a position left at the end by the last title does not end the
        // next one.
        m_song.log.append(QStringLiteral("open ") + QFileInfo(path).fileName());
        m_song.position = 0;
        return true;
    }
    void play() override
    {
        m_song.log.append(QStringLiteral("play"));
        m_mode = Mode::Playing;
    }
    void pause() override
    {
        m_song.log.append(QStringLiteral("pause"));
        m_mode = Mode::Paused;
    }
    void stop() override
    {
        m_song.log.append(QStringLiteral("stop"));
        m_mode = Mode::Stopped;
    }
    // Length and position are read from the shared song on each call, so a value set by the test
    // is seen at the next tick.
    qint64 lengthMs() const override { return m_song.length; }
    qint64 positionMs() const override { return m_song.position; }
    Mode mode() const override { return m_mode; }

private:
    SongState &m_song;
    Mode m_mode = Mode::Stopped;
};

} // namespace

class TestMidiPlayerControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void removingMiddleTitleFreesLastSlot();
    void addJoinsPathOnce_data();
    void addJoinsPathOnce();
    void fullPlaylistRefuses();
    void moveStopsAtEnds();
    void buttons_data();
    void buttons();
    void playSendsCommandsInOrder();
    void pauseAndResume();
    void missingFile();
    void positionBar_data();
    void positionBar();
    void tickShowsTimesAndAdvances();
    void lastTitleKeepsFinalTimes();
    void introScan();
    void titleTooltip();

private:
    void fill(int titles);

    QTemporaryDir *m_dir = nullptr;
    SongState m_song;
    Playlist m_playlist;
    std::unique_ptr<MciInterpreter> m_interpreter;
    std::unique_ptr<MidiPlayerControl> m_control;
};

void TestMidiPlayerControl::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_song = SongState();
    m_playlist = Playlist();
    // Devices are made on demand by this factory, and all of them work on the one m_song, which
    // therefore collects the commands of every title in one log.
    m_interpreter = std::make_unique<MciInterpreter>(
        [this] { return std::make_unique<FakeSequencer>(m_song); });
    // The control works on m_playlist itself and not on a copy: titles that a test adds to the
    // list later can be clicked through the control.
    m_control = std::make_unique<MidiPlayerControl>(m_playlist, *m_interpreter);
}

void TestMidiPlayerControl::cleanup()
{
    // Taken down in reverse order of building: the control was given a reference to the
    // interpreter and goes first. The folder goes last, after everything that may use its files.
    m_control.reset();
    m_interpreter.reset();
    delete m_dir;
}

// Creates real, empty files, since the control refuses to play a path that does not exist. The
// titles go straight into the playlist, past the control, so open() is called once they are all
// in. fill(0) leaves an empty list.
void TestMidiPlayerControl::fill(int titles)
{
    for (int i = 0; i < titles; ++i) {
        const QString name = QStringLiteral("Lied %1.mid").arg(i);
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(m_playlist.add(m_dir->path(), name));
    }
    m_control->open();
}

void TestMidiPlayerControl::removingMiddleTitleFreesLastSlot()
{
    fill(3);
    SettingsStore store(m_dir->filePath(QStringLiteral("Lesepult.conf")));
    m_control->clickTitle(1);
    m_control->removeSelected();
    m_playlist.save(store);
    QVERIFY(store.sync());

    // A second store on the same file shows what was really written, which is why sync() has to
    // come first.
    SettingsStore reread(store.filePath());
    QCOMPARE(reread.get("PlaylistName", "0"), QStringLiteral("Lied 0.mid"));
    QCOMPARE(reread.get("PlaylistName", "1"), QStringLiteral("Lied 2.mid"));
    QCOMPARE(reread.get("PlaylistPath", "1"), m_dir->filePath(QStringLiteral("Lied 2.mid")));
    QVERIFY(reread.contains("PlaylistName", "2"));
    // The default "x" tells a stored empty value from a missing key. The freed slot 2 must be
    // written as empty, or the old third title would come back at the next load.
    QCOMPARE(reread.get("PlaylistName", "2", "x"), QString());
    QCOMPARE(reread.get("PlaylistPath", "2", "x"), QString());
    // All slots are saved, used or not, and load() passes over the empty ones.
    QCOMPARE(reread.keys("PlaylistName").size(), Playlist::Capacity);
    QCOMPARE(reread.keys("PlaylistPath").size(), Playlist::Capacity);
    Playlist loaded;
    loaded.load(reread);
    QCOMPARE(loaded.titles(), (QStringList{"Lied 0.mid", "Lied 2.mid"}));
}

void TestMidiPlayerControl::addJoinsPathOnce_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // Each row ends in a path with exactly one slash before the file name, whether the folder
    // brings none, one or two. For the root folder that slash is the folder itself.
    QTest::newRow("no-trailing-slash") << "/home/anna/Musik"
                                       << "/home/anna/Musik/a.mid";
    QTest::newRow("trailing-slash") << "/home/anna/Musik/"
                                    << "/home/anna/Musik/a.mid";
    QTest::newRow("doubled-slash") << "/media/stick//"
                                   << "/media/stick/a.mid";
    QTest::newRow("root") << "/"
                          << "/a.mid";
}

void TestMidiPlayerControl::addJoinsPathOnce()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    // The files need not exist: add() does not check them, only playing does. The new title is
    // selected at once.
    QVERIFY(m_control->add(folder, QStringLiteral("a.mid")));
    QCOMPARE(m_playlist.path(0), path);
    QCOMPARE(m_playlist.title(0), QStringLiteral("a.mid"));
    QCOMPARE(m_control->selected(), 0);
    QCOMPARE(m_control->currentFile(), path);
}

void TestMidiPlayerControl::fullPlaylistRefuses()
{
    for (int i = 0; i < Playlist::Capacity; ++i)
        QVERIFY(m_control->add(QStringLiteral("/m"), QStringLiteral("%1.mid").arg(i)));
    // A refused title changes neither the count nor the selection, which stays on the last one
    // added.
    QVERIFY(!m_control->add(QStringLiteral("/m"), QStringLiteral("zu viel.mid")));
    QCOMPARE(m_playlist.count(), Playlist::Capacity);
    QCOMPARE(m_control->selected(), Playlist::Capacity - 1);
}

void TestMidiPlayerControl::moveStopsAtEnds()
{
    fill(3);
    // The selection travels with the title. "Lied 0" stays put on the first Up, then the list goes
    // 1, 0, 2 and 1, 2, 0, and the third Down finds it at the end and does nothing.
    m_control->clickTitle(0);
    m_control->moveSelectedUp();
    QCOMPARE(m_control->selected(), 0);
    m_control->moveSelectedDown();
    QCOMPARE(m_control->selected(), 1);
    QCOMPARE(m_playlist.title(1), QStringLiteral("Lied 0.mid"));
    m_control->moveSelectedDown();
    m_control->moveSelectedDown();
    QCOMPARE(m_control->selected(), 2);
    QCOMPARE(m_playlist.titles(), (QStringList{"Lied 1.mid", "Lied 2.mid", "Lied 0.mid"}));
}

void TestMidiPlayerControl::buttons_data()
{
    // Buttons 3 to 6 are first, previous, next and last. Digits 1 to 9 are buttons 7 to 15 and
    // digit 0 is button 16. Titles count from 0, so digit 1, button 7, picks the second title. A
    // press with no matching title keeps the selection and starts nothing, and the track stays
    // "00" even with title 2 selected, because selecting alone does not change the display.
    QTest::addColumn<int>("titles");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("track");
    QTest::addColumn<bool>("playing");

    QTest::newRow("first-title-shows-00") << 3 << 2 << 3 << 0 << "00" << true;
    QTest::newRow("digit-1-is-second-title") << 3 << 0 << 7 << 1 << "01" << true;
    QTest::newRow("digit-9-needs-ten-titles") << 3 << 0 << 15 << 0 << "00" << false;
    QTest::newRow("digit-9-with-ten") << 10 << 0 << 15 << 9 << "09" << true;
    QTest::newRow("digit-0-is-first") << 3 << 2 << 16 << 0 << "00" << true;
    QTest::newRow("previous-on-first") << 3 << 0 << 4 << 0 << "00" << false;
    QTest::newRow("previous") << 3 << 2 << 4 << 1 << "01" << true;
    QTest::newRow("next-on-last") << 3 << 2 << 5 << 2 << "00" << false;
    QTest::newRow("next") << 3 << 0 << 5 << 1 << "01" << true;
    QTest::newRow("last") << 3 << 0 << 6 << 2 << "02" << true;
    QTest::newRow("button-17-does-nothing") << 3 << 1 << 17 << 1 << "00" << false;
    QTest::newRow("first-on-empty-list") << 0 << -1 << 3 << -1 << "00" << false;
}

void TestMidiPlayerControl::buttons()
{
    QFETCH(int, titles);
    QFETCH(int, selectedBefore);
    QFETCH(int, button);
    QFETCH(int, selectedAfter);
    QFETCH(QString, track);
    QFETCH(bool, playing);

    fill(titles);
    // A value of -1 stands for no selection, as in an empty list, where there is no title to
    // click.
    if (selectedBefore >= 0)
        m_control->clickTitle(selectedBefore);
    m_control->pressButton(button);
    QCOMPARE(m_control->selected(), selectedAfter);
    QCOMPARE(m_control->display().track, track);
    QCOMPARE(m_control->isOpen(), playing);
    if (playing)
        QCOMPARE(m_control->caption(), QStringLiteral("Play ") + m_playlist.title(selectedAfter));
}

void TestMidiPlayerControl::playSendsCommandsInOrder()
{
    fill(2);
    // Button 0 plays and button 2 stops. The length is known as soon as the title has started,
    // before any tick.
    m_control->pressButton(0);
    QCOMPARE(m_song.log, (QStringList{"open Lied 0.mid", "play"}));
    QCOMPARE(m_control->songLength(), qint64(90000));
    // Starting another title stops and closes the first.
    m_control->pressButton(5);
    QCOMPARE(m_song.log,
             (QStringList{"open Lied 0.mid", "play", "stop", "open Lied 1.mid", "play"}));
    m_control->pressButton(2);
    QCOMPARE(m_control->caption(), QStringLiteral("MidiPlayer"));
    QVERIFY(!m_control->isOpen());
}

void TestMidiPlayerControl::pauseAndResume()
{
    fill(1);
    m_control->pressButton(0);
    // Pausing keeps the device open, which is how the next press of button 0 can go on from the
    // same place.
    m_control->pressButton(1);
    QCOMPARE(m_control->caption(), QStringLiteral("Pause Lied 0.mid"));
    m_control->pressButton(0);
    // Resuming sends no second open.
    QCOMPARE(m_song.log, (QStringList{"open Lied 0.mid", "play", "pause", "play"}));
    QCOMPARE(m_control->caption(), QStringLiteral("Play Lied 0.mid"));
}

void TestMidiPlayerControl::missingFile()
{
    QVERIFY(m_playlist.add(QStringLiteral("/nirgends"), QStringLiteral("weg.mid")));
    m_control->open();
    m_control->pressButton(0);
    QCOMPARE(m_control->caption(), QStringLiteral("Nicht gefunden :/nirgends/weg.mid"));
    // The empty log shows that the path is checked before a device is asked to open it. The list
    // itself accepts the missing file.
    QVERIFY(m_song.log.isEmpty());
    QVERIFY(!m_control->isOpen());
}

void TestMidiPlayerControl::positionBar_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("bar");
    // Length 1000: percent, then twentieths, each rounded.
    QTest::newRow("start") << qint64(20) << "--------------------";
    QTest::newRow("first-step") << qint64(50) << "- ------------------";
    QTest::newRow("half") << qint64(500) << "---------- ---------";
    QTest::newRow("just-before-end") << qint64(949) << "------------------- ";
    QTest::newRow("end") << qint64(980) << "--------------------";
}

void TestMidiPlayerControl::positionBar()
{
    QFETCH(qint64, position);
    QFETCH(QString, bar);
    QCOMPARE(MidiPlayerControl::positionBar(position, 1000), bar);
    QCOMPARE(bar.size(), 20);
}

void TestMidiPlayerControl::tickShowsTimesAndAdvances()
{
    fill(2);
    m_control->pressButton(0);
    // Both times drop the part second: 65.5 s shows as 0105 and the remaining 24.5 s as 0024,
    // together one second short of 0130. The bar has 73 percent, 14.6 twentieths, and so its gap
    // in column 15.
    m_song.position = 65500;
    m_control->tick();
    QCOMPARE(m_control->display().elapsed, QStringLiteral("0105"));
    QCOMPARE(m_control->display().remaining, QStringLiteral("0024"));
    QCOMPARE(m_control->display().total, QStringLiteral("0130"));
    QCOMPARE(m_control->display().positionBar, QStringLiteral("--------------- ----"));
    QCOMPARE(m_control->selected(), 0);
    m_song.position = m_song.length;
    m_control->tick();
    QCOMPARE(m_control->selected(), 1);
    // Reaching the end works like pressing next. The first two entries, open and play of the first
    // title, are skipped.
    QCOMPARE(m_song.log.mid(2), (QStringList{"stop", "open Lied 1.mid", "play"}));
}

void TestMidiPlayerControl::lastTitleKeepsFinalTimes()
{
    fill(2);
    m_control->pressButton(6);
    m_song.position = m_song.length;
    m_control->tick();
    // The second tick shows that the state holds: at the end of the last title nothing is stopped,
    // reopened or started from the front, and the final times stay on the display.
    m_control->tick();
    QCOMPARE(m_control->selected(), 1);
    QCOMPARE(m_control->display().elapsed, QStringLiteral("0130"));
    QCOMPARE(m_control->display().remaining, QStringLiteral("0000"));
    QCOMPARE(m_song.log, (QStringList{"open Lied 1.mid", "play"}));
}

void TestMidiPlayerControl::introScan()
{
    fill(3);
    // The scan starts at the first title, and each introTick() goes one title on. The tick after
    // the last title ends the scan and closes the device.
    m_control->pressButton(MidiPlayerControl::IntroScanButton);
    QVERIFY(m_control->introScanRunning());
    QCOMPARE(m_control->selected(), 0);
    m_control->introTick();
    QCOMPARE(m_control->selected(), 1);
    QVERIFY(m_control->introScanRunning());
    m_control->introTick();
    QCOMPARE(m_control->selected(), 2);
    m_control->introTick();
    QVERIFY(!m_control->introScanRunning());
    QVERIFY(!m_control->isOpen());
    // Stop ends a running scan.
    m_control->pressButton(MidiPlayerControl::IntroScanButton);
    m_control->pressButton(2);
    QVERIFY(!m_control->introScanRunning());
}

void TestMidiPlayerControl::titleTooltip()
{
    QVERIFY(m_playlist.add(QStringLiteral("/m"), QStringLiteral("a.mid")));
    QVERIFY(m_playlist.add(QStringLiteral("/m"),
                           QStringLiteral("Ein sehr langer Titel eines Liedes zum Singen.mid")));
    // The number counts from 0, so the second title is 1. The long name is cut after 30 characters
    // and " ..." is added, while currentFile() keeps the full path. Clicking only selects, so the
    // files need not exist.
    QCOMPARE(m_control->clickTitle(1),
             QStringLiteral("Titelnr. 1 Ein sehr langer Titel eines Li ..."));
    QCOMPARE(m_control->currentFile(),
             QStringLiteral("/m/Ein sehr langer Titel eines Liedes zum Singen.mid"));
}

// Needs no graphical application, because the control is tested through its values and not through
// widgets.
QTEST_GUILESS_MAIN(TestMidiPlayerControl)
#include "tst_midiplayercontrol.moc"
