/*
 * Feeds command strings to MciInterpreter and checks three things: the error number, the reply
 * text and the calls that reach the device. The interpreter gets a function that makes a
 * FakeDevice for it, and the fakes of one test write into the same list, so the list shows the
 * calls in order even across two aliases. One test runs the command scripts from its table;
 * another checks MciCommandSender, which sits on the interpreter and gives answers of a fixed
 * width.
 */
#include "mcidevice.h"
#include "mciinterpreter.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what the interpreter asks of it; length and position are fixed numbers.
class FakeDevice : public MciDevice
{
public:
    explicit FakeDevice(QStringList &log)
        : m_log(log)
    {
    }
    // Logs the bare file name, so the expected calls do not depend on the temporary folder. The
    // call is logged before the result is known, so a failed open shows in the log as well.
    bool open(const QString &path) override
    {
        m_log.append(QStringLiteral("open ") + QFileInfo(path).fileName());
        return !path.endsWith(QLatin1String("broken.mid"));
    }
    // The mode set here is what "status song mode" reads back later in a script.
    void play() override
    {
        m_log.append(QStringLiteral("play"));
        m_mode = Mode::Playing;
    }
    void pause() override
    {
        m_log.append(QStringLiteral("pause"));
        m_mode = Mode::Paused;
    }
    void stop() override
    {
        m_log.append(QStringLiteral("stop"));
        m_mode = Mode::Stopped;
    }
    // The queries are not logged, so a status command leaves the list of calls as it was.
    qint64 lengthMs() const override { return 183250; }
    qint64 positionMs() const override { return 4711; }
    Mode mode() const override { return m_mode; }

private:
    // A reference to the test's own list, which therefore has to outlive the device. The tests
    // declare the list before the interpreter for this reason.
    QStringList &m_log;
    Mode m_mode = Mode::Stopped;
};

} // namespace

class TestMciInterpreter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void commands_data();
    void commands();
    void answerField();

private:
    QTemporaryDir m_dir;
    QString m_song;
};

// Runs before each test and each data row. The files stay empty: they only have to exist, because
// FakeDevice never reads them.
void TestMciInterpreter::init()
{
    QVERIFY(m_dir.isValid());
    for (const char *name : {"Lied 1.mid", "broken.mid"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_song = m_dir.filePath(QStringLiteral("Lied 1.mid"));
}

void TestMciInterpreter::commands_data()
{
    // Commands run one after another; %1 is the song's path (it holds a space), %2 the
    // folder. The last command's error and reply, and the device calls of all, are checked.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");

    const QString open = QStringLiteral("open %1 type sequencer alias song");
    // A successful open answers "1". The path is not quoted, so its end has to be found although
    // it holds a space.
    QTest::newRow("open-path-with-space")
        << QStringList{open} << 0 << "1" << QStringList{"open Lied 1.mid"};
    QTest::newRow("open-quoted") << QStringList{"open \"%1\" type sequencer alias song"} << 0 << "1"
                                 << QStringList{"open Lied 1.mid"};
    // The alias is given as "Song" and asked for as "SONG"; command words and alias are both
    // matched without regard to case.
    QTest::newRow("open-words-any-case")
        << QStringList{"OPEN %1 Type Sequencer Alias Song", "status SONG length"} << 0 << "183250"
        << QStringList{"open Lied 1.mid"};
    // The empty list of calls shows that a missing file is noticed before a device is asked to
    // open it.
    QTest::newRow("open-missing-file") << QStringList{"open %2/fehlt.mid type sequencer alias song"}
                                       << int(MciInterpreter::FileNotFound) << "" << QStringList{};
    // This file exists, so the device is asked and its refusal becomes the error.
    QTest::newRow("open-unloadable")
        << QStringList{"open %2/broken.mid type sequencer alias song"}
        << int(MciInterpreter::CannotLoadFile) << "" << QStringList{"open broken.mid"};
    QTest::newRow("open-other-type") << QStringList{"open %1 type waveaudio alias song"}
                                     << int(MciInterpreter::UnknownDevice) << "" << QStringList{};
    // The second open fails before it reaches a device: the log holds one open, not two.
    QTest::newRow("open-alias-twice") << QStringList{open, open} << int(MciInterpreter::AliasInUse)
                                      << "" << QStringList{"open Lied 1.mid"};
    QTest::newRow("open-nothing") << QStringList{"open"} << int(MciInterpreter::MissingParameter)
                                  << "" << QStringList{};
    // Handled by the interpreter alone, so no call reaches the device.
    QTest::newRow("time-format-ms") << QStringList{open, "set song time format milliseconds"} << 0
                                    << "" << QStringList{"open Lied 1.mid"};
    QTest::newRow("time-format-frames")
        << QStringList{open, "set song time format frames"} << int(MciInterpreter::BadTimeFormat)
        << "" << QStringList{"open Lied 1.mid"};
    QTest::newRow("status-position") << QStringList{open, "status song position"} << 0 << "4711"
                                     << QStringList{"open Lied 1.mid"};
    QTest::newRow("status-unknown-item")
        << QStringList{open, "status song volume"} << int(MciInterpreter::UnsupportedFunction) << ""
        << QStringList{"open Lied 1.mid"};
    // Going on after a pause is simply a second play; the device hears no separate word for it.
    QTest::newRow("play-pause-resume")
        << QStringList{open,        "play song",       "pause song", "status song mode",
                       "play song", "status song mode"}
        << 0 << "playing" << QStringList{"open Lied 1.mid", "play", "pause", "play"};
    QTest::newRow("paused-mode") << QStringList{open, "play song", "pause song", "status song mode"}
                                 << 0 << "paused"
                                 << QStringList{"open Lied 1.mid", "play", "pause"};
    // The one "stop" in the log comes from the stop command; closing adds no call of its own.
    // Afterwards the alias counts as an unknown device.
    QTest::newRow("stop-close-forgets-alias")
        << QStringList{open, "play song", "stop song", "close song", "status song length"}
        << int(MciInterpreter::UnknownDevice) << ""
        << QStringList{"open Lied 1.mid", "play", "stop"};
    QTest::newRow("close-all") << QStringList{open, "close all", "play song"}
                               << int(MciInterpreter::UnknownDevice) << ""
                               << QStringList{"open Lied 1.mid"};
    QTest::newRow("command-on-unopened")
        << QStringList{"play song"} << int(MciInterpreter::UnknownDevice) << "" << QStringList{};
    QTest::newRow("unknown-verb") << QStringList{open, "rewind song"}
                                  << int(MciInterpreter::UnknownCommand) << ""
                                  << QStringList{"open Lied 1.mid"};
    QTest::newRow("empty-command")
        << QStringList{""} << int(MciInterpreter::UnknownCommand) << "" << QStringList{};
    // Each alias has a device of its own, so closing the first leaves the second able to answer.
    QTest::newRow("second-alias") << QStringList{open, "open %1 type sequencer alias zwei",
                                                 "close song", "status zwei length"}
                                  << 0 << "183250"
                                  << QStringList{"open Lied 1.mid", "open Lied 1.mid"};
}

void TestMciInterpreter::commands()
{
    QFETCH(QStringList, script);
    QFETCH(int, error);
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);

    QStringList log;
    // The function is called when the interpreter needs a device, and the interpreter owns what it
    // returns.
    MciInterpreter interpreter([&log] { return std::make_unique<FakeDevice>(log); });
    MciInterpreter::Reply last;
    // Only the last command's reply is kept. An earlier command that fails does not stop the
    // script; it shows up through the calls or the last reply.
    for (const QString &command : std::as_const(script))
        last = interpreter.execute(QString(command)
                                       .replace(QLatin1String("%1"), m_song)
                                       .replace(QLatin1String("%2"), m_dir.path()));
    QCOMPARE(last.error, error);
    QCOMPARE(last.text, reply);
    QCOMPARE(log, calls);
}

void TestMciInterpreter::answerField()
{
    QStringList log;
    MciInterpreter interpreter([&log] { return std::make_unique<FakeDevice>(log); });
    MciCommandSender sender(interpreter);
    sender.SendMciCommand(QStringLiteral("open %1 type sequencer alias song").arg(m_song));
    // The answer is filled up with blanks to ten characters: six digits and four blanks here,
    // seven letters and three blanks for "stopped".
    QCOMPARE(sender.SendMciCommand(QStringLiteral("status song length")),
             QStringLiteral("183250    "));
    QCOMPARE(sender.SendMciCommand(QStringLiteral("status song mode")),
             QStringLiteral("stopped   "));
    // An error leaves a blank answer and is only readable, never shown.
    QCOMPARE(sender.SendMciCommand(QStringLiteral("status lied length")), QString(10, u' '));
    // The blank answer alone does not tell why; the number of the error is asked for separately.
    QCOMPARE(sender.lastError(), int(MciInterpreter::UnknownDevice));
}

QTEST_GUILESS_MAIN(TestMciInterpreter)
#include "tst_mciinterpreter.moc"
