/*
 * Runs the program's start and end against temporary folders and reads the results from a
 * recording sink, the translation table and the store file. Startup carries out the steps it is
 * given: some tests pass hand-made ones, others those of a ProgramSession, which ties them to a
 * store. Loading the state comes first in a session; changes, autosaves and the save at exit build
 * on it. The later tests break the place the store is written to, with a folder, a blocking file
 * or a full or read-only disk, and check what the user is told and what survives.
 */
#include "bibletextwriter.h"
#include "persistedstateio.h"
#include "programsession.h"
#include "recordingsink.h"
#include "startup.h"
#include "stateautosaver.h"
#include "tinydisk.h"
#include "translationtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/mount.h>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noTranslationsStartsUpdateProgram();
    void missingUpdateProgramIsIgnored();
    void readOnlyProgramFolderFindsUserTranslations();
    void firstAndLaterStarts();
    void unreadableFilesStillOpenMainWindow();
    void readingFontIsWrittenAtOnce_data();
    void readingFontIsWrittenAtOnce();
    void resetValuesReportedOnce();
    void resetMessageEmptyForCleanStore();
    void storeThatIsNoFileIsReported();
    void saveFailureToldOnceAndRetried();
    void failedSaveAtExitAsks_data();
    void failedSaveAtExitAsks();

private:
    static void makeTranslation(const QString &folder, const QString &name, int number);
};

void TestStartup::makeTranslation(const QString &folder, const QString &name, int number)
{
    // The number decides the slot in the table: a file written with 3 is later found as entry(3).
    BibleTextWriter w;
    w.setTitle(name);
    w.setTranslationNumber(number);
    // In a helper QVERIFY leaves just the helper. The failure is recorded, but the calling test
    // goes on.
    QVERIFY(w.write(folder + QLatin1Char('/') + name + QStringLiteral(".btd")));
}

void TestStartup::noTranslationsStartsUpdateProgram()
{
    QTemporaryDir dir;
    // The update program leaves a mark so that the test can see it ran.
    const QString updater = Startup::updateProgramPath(dir.path());
    QFile script(updater);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script finds its own folder from $0, so the mark lands in the temporary folder whatever
    // the working directory is.
    script.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/updater-ran\"\n");
    script.close();
    // Without the execute bit the script could not be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    RecordingSink sink;
    TranslationTable table;
    bool opened = false;
    Startup::Steps steps;
    // Returns no window; the flag alone tells whether the step was reached.
    steps.openMainWindow = [&] {
        opened = true;
        return nullptr;
    };
    Startup startup(dir.path(), table, steps);
    QCOMPARE(startup.run(), Startup::Outcome::NoTranslations);
    QVERIFY(!opened);
    QCOMPARE(sink.messages.size(), 1);
    // The whole text is compared, with the program folder's path in its middle.
    QCOMPARE(sink.messages[0].text,
             QStringLiteral("Keine Bibelübersetzungen (z.b. Uebersetzung.btd) im "
                            "Programmverzeichniss !!!\n") +
                 dir.path() +
                 QStringLiteral("\nBitte Bibelübersetzungen ins Programmverzeichniss "
                                "kopieren.\nProgram wird beendet, LesepultUpdate wird "
                                "gestartet."));
    QCOMPARE(sink.messages[0].icon, MessageSink::Icon::Error);
    // The script runs as a process of its own and may finish after run() has returned, so its mark
    // is waited for.
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("updater-ran"))));
}

void TestStartup::readOnlyProgramFolderFindsUserTranslations()
{
    // An installed program: the WEB in the read-only program folder, an import in the user's
    // data folder. Both are offered, the program folder's first.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("programm"));
    const QString data = dir.filePath(QStringLiteral("daten"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/Lesepult")));
    makeTranslation(program, QStringLiteral("WEB"), 0);
    makeTranslation(data + QStringLiteral("/Lesepult"), QStringLiteral("Luther"), 1);
    // Read and search rights stay, so the files in the folder can still be listed and opened; only
    // writing is taken away.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.toUtf8());

    TranslationTable table;
    // The result is kept and checked later: a failing QVERIFY here would leave the test with the
    // environment changed and the folder locked.
    const bool found = Startup::discoverTranslations(program, table);
    qputenv("XDG_DATA_HOME", oldData);
    // The write right has to come back, or the temporary folder could not be emptied at the end.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(found);
    // The slots come from the translation numbers 0 and 1 and show that both folders were
    // searched.
    QCOMPARE(table.entry(0).title, QStringLiteral("WEB"));
    QCOMPARE(table.entry(1).title, QStringLiteral("Luther"));
}

void TestStartup::missingUpdateProgramIsIgnored()
{
    QTemporaryDir dir;
    RecordingSink sink;
    TranslationTable table;
    // No update program lies in the folder. The one message is the missing translations; the
    // failed start of the updater adds none.
    Startup startup(dir.path(), table, {});
    QCOMPARE(startup.run(), Startup::Outcome::NoTranslations);
    QCOMPARE(sink.messages.size(), 1);
}

void TestStartup::firstAndLaterStarts()
{
    QTemporaryDir dir;
    makeTranslation(dir.path(), QStringLiteral("Lutherbibel"), 3);
    const QString store = dir.filePath(QStringLiteral("store.conf"));
    // The progress texts in the order they are shown. Both runs must give the same list, so a step
    // added to or moved in the start has to be changed here as well.
    const QStringList loadTexts = {QStringLiteral("Suche Bibelübersetzungen ..."),
                                   QStringLiteral("lade Einstellungen"),
                                   QStringLiteral("lade Lesezeichen"),
                                   QStringLiteral("lade Lesezeichen 2"),
                                   QStringLiteral("lade Lesezeichen 3"),
                                   QStringLiteral("lade Leseliste"),
                                   QStringLiteral("lade Add-Ins liste"),
                                   QStringLiteral("variablen festlegen"),
                                   QStringLiteral("konvert Leseliste"),
                                   QStringLiteral("lade Bibelregister"),
                                   QStringLiteral("lade Hauptprogramm"),
                                   QStringLiteral("fertig ...")};

    // The second pass finds the store the first one wrote. The sink is new in each pass, so its
    // count belongs to that start alone.
    for (int run = 0; run < 2; ++run) {
        RecordingSink sink;
        ProgramSession session(dir.path(), store);
        TranslationTable table;
        // The session's real steps are used, and just the main window is replaced by an empty
        // widget.
        Startup::Steps steps = session.startupSteps();
        QWidget *window = nullptr;
        steps.openMainWindow = [&] {
            window = new QWidget;
            return window;
        };
        Startup startup(dir.path(), table, steps);
        // Scales the pauses between the steps to nothing, so the test does not wait for them.
        startup.setPauseScale(0.0);
        QCOMPARE(startup.run(), Startup::Outcome::MainWindowOpened);
        QVERIFY(window);
        // The step created the window and handed out a bare pointer; the test deletes it before
        // the next start.
        delete window;
        QCOMPARE(startup.loadInfoShown(), loadTexts);
        QCOMPARE(table.entry(3).title, QStringLiteral("Lutherbibel"));
        // The update question comes on the first start only, and after it the offer of a
        // German Bible: this fixture's text is no German.
        QCOMPARE(sink.messages.size(), run == 0 ? 2 : 0);
        if (run == 0) {
            QCOMPARE(sink.messages[0].title, QStringLiteral("Updateservice"));
            QCOMPARE(sink.messages[0].text, ProgramSession::updateQuestion());
            QCOMPARE(sink.messages[1].text, ProgramSession::germanBibleQuestion());
        }
        // Holds after both runs: the first start sets the mark, and the second leaves it as it is.
        QCOMPARE(session.store().get(QStringLiteral("FirstTurn"), QStringLiteral("DialogWait")),
                 QStringLiteral("FALSE"));
        QCOMPARE(session.store().get(QStringLiteral("UserProgPath"), QStringLiteral("Path")),
                 dir.path());
    }
}

void TestStartup::unreadableFilesStillOpenMainWindow()
{
    QTemporaryDir dir;
    // Sorted first, it ends the assignment: the good file after it is not offered.
    QFile junk(dir.filePath(QStringLiteral("A-kaputt.btd")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no data file");
    junk.close();
    // A good file with number 0. It would fill the first slot if the broken one did not sort
    // before it, A before L.
    makeTranslation(dir.path(), QStringLiteral("Lutherbibel"), 0);
    RecordingSink sink;
    TranslationTable table;
    bool opened = false;
    Startup::Steps steps;
    steps.openMainWindow = [&] {
        opened = true;
        return nullptr;
    };
    Startup startup(dir.path(), table, steps);
    startup.setPauseScale(0.0);
    // A file that is found but cannot be read is not the same as no file: the program opens with
    // an empty table and does not go to the update program.
    QCOMPARE(startup.run(), Startup::Outcome::MainWindowOpened);
    QVERIFY(opened);
    QVERIFY(table.isEmpty());
    // Named once, not a box for each section a view tries to read.
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].text,
             QStringLiteral("Die Bibelübersetzung \"%1\" ist beschädigt.\nSie und die "
                            "Übersetzungen, die nach ihr kommen, werden nicht angeboten.")
                 .arg(junk.fileName()));
    QCOMPARE(sink.messages[0].icon, MessageSink::Icon::Warning);
}

void TestStartup::resetValuesReportedOnce()
{
    QTemporaryDir dir;
    makeTranslation(dir.path(), QStringLiteral("Lutherbibel"), 0);
    const QString storePath = dir.filePath(QStringLiteral("store.conf"));
    {
        // The block closes this store before the session opens the same file.
        SettingsStore store(storePath);
        // Marks the first start as past, so no question gets into the message count.
        store.save(QStringLiteral("FirstTurn"), QStringLiteral("DialogWait"),
                   QStringLiteral("FALSE"));
        // One bad value in Font and two in UserBookmarks.BookIndex, 300 and x. The report groups
        // them by section, which gives "1 Wert" and "2 Werte".
        store.save(QStringLiteral("Font"), QStringLiteral("FontSize"), QStringLiteral("32767"));
        store.save(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("3"),
                   QStringLiteral("300"));
        store.save(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("4"),
                   QStringLiteral("x"));
        QVERIFY(store.sync());
    }
    RecordingSink sink;
    ProgramSession session(dir.path(), storePath);
    TranslationTable table;
    Startup::Steps steps = session.startupSteps();
    Startup startup(dir.path(), table, steps);
    startup.setPauseScale(0.0);
    QCOMPARE(startup.run(), Startup::Outcome::MainWindowOpened);
    // Nothing while starting: the report comes once the main window is there.
    QVERIFY(sink.messages.isEmpty());
    // A size that is too large is cut to the upper limit and not replaced by the standard size.
    QCOMPARE(session.state().readingFontSize(), PersistedState::MaxReadingFontSize);

    // Called twice on purpose: the first call uses up the report and the second must stay silent.
    session.reportResetValues();
    session.reportResetValues();
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].text,
             QStringLiteral("Einige gespeicherte Einstellungen waren ungültig und wurden "
                            "zurückgesetzt:\nFont (1 Wert)\n"
                            "UserBookmarks.BookIndex (2 Werte)"));
    QCOMPARE(sink.messages[0].icon, MessageSink::Icon::Warning);
}

void TestStartup::resetMessageEmptyForCleanStore()
{
    // Without reset values the message is empty, and the session below then shows nothing.
    QVERIFY(ProgramSession::resetMessage({}).isEmpty());
    QTemporaryDir dir;
    RecordingSink sink;
    ProgramSession session(dir.path(), dir.filePath(QStringLiteral("store.conf")));
    session.reportResetValues();
    QVERIFY(sink.messages.isEmpty());
}

void TestStartup::storeThatIsNoFileIsReported()
{
    QTemporaryDir dir;
    makeTranslation(dir.path(), QStringLiteral("Lutherbibel"), 0);
    const QString storePath = dir.filePath(QStringLiteral("store.conf"));
    // Creates a folder under the store's own name, so the file can be neither read nor written.
    QVERIFY(QDir().mkpath(storePath));
    RecordingSink sink;
    sink.answers = {false}; // the first start's update question
    ProgramSession session(dir.path(), storePath);
    TranslationTable table;
    Startup::Steps steps = session.startupSteps();
    Startup startup(dir.path(), table, steps);
    startup.setPauseScale(0.0);
    // An unusable store does not stop the start.
    QCOMPARE(startup.run(), Startup::Outcome::MainWindowOpened);
    // Drops the messages of the start, so the count below covers the report alone.
    sink.clear();

    session.reportResetValues();
    session.reportResetValues();
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MessageSink::Icon::Error);
    QVERIFY2(sink.messages[0].text.contains(storePath + QStringLiteral(" ist ein Ordner")),
             qPrintable(sink.messages[0].text));
    // The folder must still be there: the program reports it but does not clear it away to make
    // room for its file.
    QVERIFY(QFileInfo(storePath).isDir());
}

void TestStartup::readingFontIsWrittenAtOnce_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");

    QTest::newRow("chosen") << "Liberation Sans" << 14;
    // Here the face is already the standard one, and in the next row the size is. The file must
    // hold both values even when one setter is given what was set before.
    QTest::newRow("size-only") << "Times New Roman" << 16;
    QTest::newRow("face-only") << "Liberation Serif" << 10;
}

void TestStartup::readingFontIsWrittenAtOnce()
{
    QFETCH(QString, face);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString storePath = dir.filePath(QStringLiteral("store.conf"));
    const auto stored = [&](const char *key) {
        // A second store reads the file, not the first one's pending changes.
        SettingsStore file(storePath);
        return file.get(QStringLiteral("Font"), QString::fromLatin1(key));
    };
    ProgramSession session(dir.path(), storePath);
    // Runs the loading step on its own, with a progress function that does nothing. The changes
    // below come after it, as they would in a running program.
    session.startupSteps().loadState([](const QString &) {});

    // As the font command sets them, with no event loop and no exit in between.
    session.state().setReadingFontName(face);
    session.state().setReadingFontSize(size);
    // Read with no wait in between: a write put off to the event loop would not be in the file
    // yet.
    QCOMPARE(stored("FontName"), face);
    QCOMPARE(stored("FontSize"), QString::number(size));

    // The standard font is written back as well.
    session.state().setReadingFontName(PersistedState::defaultReadingFontName());
    session.state().setReadingFontSize(PersistedState::DefaultReadingFontSize);
    QCOMPARE(stored("FontName"), QStringLiteral("Times New Roman"));
    QCOMPARE(stored("FontSize"), QStringLiteral("10"));
}

void TestStartup::saveFailureToldOnceAndRetried()
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    // With a plain file in its place the folder cannot be created, not even by root, whom missing
    // rights would not stop. The file is closed when the lambda returns.
    const auto block = [&folder] {
        QFile blocker(folder);
        return blocker.open(QIODevice::WriteOnly); // a file where the folder should be
    };
    QVERIFY(block());
    const QString storePath = folder + QStringLiteral("/Lesepult.conf");
    RecordingSink sink;
    ProgramSession session(dir.path(), storePath);
    // The autosaver is fetched after this step, and an empty progress function is accepted.
    session.startupSteps().loadState({});
    StateAutosaver *saver = session.autosaver();
    QVERIFY(saver);
    // Short delays keep the test quick; the waits below count on several attempts within the QTRY
    // time limit.
    saver->setDelays(10ms, 20ms);
    saver->setRetryDelay(50ms);
    // The signal also comes after an attempt that failed, so the spy counts attempts and not
    // successful saves.
    QSignalSpy saved(saver, &StateAutosaver::saved);
    const auto addBookmark = [&session](const QString &text) {
        BookmarkEntry e;
        e.book = 42;
        e.description = text;
        session.state().bookmarks().add(e);
    };

    addBookmark(QStringLiteral("erstes"));
    QTRY_VERIFY(saved.size() >= 1);
    addBookmark(QStringLiteral("zweites"));
    // At least four attempts have failed by now and still there is one message: the outage is
    // told, not each failure.
    QTRY_VERIFY(saved.size() >= 4); // the later changes and the retries fail as well
    QCOMPARE(sink.messages.size(), 1);
    // Refers into the sink's list, so it must not be used after a further message, which may move
    // the entries.
    const RecordingSink::Message &told = sink.messages.first();
    QCOMPARE(told.title, QStringLiteral("Lesepult"));
    QCOMPARE(told.icon, MessageSink::Icon::Error);
    QVERIFY2(told.text.startsWith(
                 QStringLiteral("Lesepult kann Ihre Einstellungen und Listen nicht speichern.")),
             qPrintable(told.text));
    QVERIFY(told.text.contains(QStringLiteral("Der Ordner kann nicht angelegt werden: ") + folder));
    QVERIFY(told.text.contains(QStringLiteral("Datei: ") + storePath));
    QVERIFY(session.saveFailureShown());
    // The failed saves take nothing from the state in memory, from which the retry writes later.
    QCOMPARE(session.state().bookmarks().at(1).description.trimmed(), QStringLiteral("zweites"));

    // Once the folder can be written the retry saves, without any further change.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    QTRY_VERIFY(QFileInfo::exists(storePath));
    // Waited for separately, because the file can appear before the session has cleared its flag.
    QTRY_VERIFY(!session.saveFailureShown());
    {
        SettingsStore reread(storePath);
        // Key 1 is the second bookmark. It was added during the outage and reached the file
        // through the retry.
        QCOMPARE(
            reread.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("1")),
            QStringLiteral("zweites"));
    }
    QCOMPARE(sink.messages.size(), 1);

    // A new failure later is a new outage: the user hears of it again, once.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(block());
    addBookmark(QStringLiteral("drittes"));
    QTRY_COMPARE(sink.messages.size(), 2);
    // Time for several retries at 50 ms apart; none of them may bring a third message.
    QTest::qWait(200);
    QCOMPARE(sink.messages.size(), 2);
}

namespace {

// Answers as the user would, and lets the test change the disk meanwhile.
class AnsweringSink : public RecordingSink
{
public:
    bool ask(const QString &text, const QString &title, Icon icon) override
    {
        // The base class records the question and picks the answer first, so the count passed on
        // includes this question: 1 for the first. The hook then runs before the caller gets the
        // answer and tries to save again.
        const bool answer = RecordingSink::ask(text, title, icon);
        if (beforeAnswer)
            beforeAnswer(int(messages.size()));
        return answer;
    }
    // May be empty; then the question is answered without anything happening in between.
    std::function<void(int asked)> beforeAnswer;
};

} // namespace

// A full or read-only disk at exit: the user reads what was not saved and where, tries again
// once the disk is fixed, and nothing of the session is lost.
void TestStartup::failedSaveAtExitAsks_data()
{
    // The reason is a part of the message, not the whole of it.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full-disk") << false << "Der Datenträger ist voll.";
    QTest::newRow("read-only-disk") << true << "schreibgeschützt";
}

void TestStartup::failedSaveAtExitAsks()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    TinyDisk disk;
    // Mounting needs rights that a test run often lacks. The test is then skipped and does not
    // count as failed.
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString storePath = disk.filePath(QStringLiteral("Lesepult.conf"));
    const QByteArray mountPoint = QFile::encodeName(disk.path());
    // The program folder lies outside the small disk, so filling or locking that disk affects the
    // store alone.
    QTemporaryDir program;
    AnsweringSink sink;
    {
        ProgramSession session(program.path(), storePath);
        session.startupSteps().loadState({});
        // Without this the store would be missing altogether. Now the file exists and the changes
        // below are what is unsaved.
        QVERIFY(SavePersistedState(session.store(), session.state())); // an earlier save
        BookmarkEntry bookmark;
        bookmark.book = 42;
        bookmark.description = QStringLiteral("Römer 8");
        session.state().bookmarks().add(bookmark);
        // Changes the reading list, so that the message has two lists to name: Lesezeichen and
        // Leseliste.
        session.state().markChapterRead(42, 3);
        if (readOnly)
            QVERIFY(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                            nullptr) == 0);
        else
            QVERIFY(disk.fill());

        // "Erneut versuchen" while the disk is still unusable, then fixed before the third
        // answer: the save goes through.
        sink.answers = {true, true};
        // At the first question asked is 1, the disk stays as it is and the repeated save fails.
        // At the second it is 2, the disk is repaired before the answer goes back, and the third
        // attempt succeeds. This gives the two messages counted below.
        sink.beforeAnswer = [&](int asked) {
            if (asked < 2)
                return;
            if (readOnly)
                ::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT, nullptr);
            else
                disk.free();
        };
        bool toolsPanelWritten = false;
        // The function passed in writes a last setting as part of the exit sequence. Its value is
        // looked for in the file further down, so it must be in the store before the save that
        // succeeds.
        QVERIFY(session.saveAtExit([&] {
            session.store().save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"),
                                 QStringLiteral("False"));
            toolsPanelWritten = true;
        }));
        QVERIFY(toolsPanelWritten);
        QCOMPARE(sink.messages.size(), 2); // no message of the autosaver's besides
        // The const view keeps the loop from detaching the list, which would copy it.
        for (const RecordingSink::Message &m : std::as_const(sink.messages)) {
            QCOMPARE(m.title, QStringLiteral("Bibelprogramm beenden"));
            QVERIFY2(m.text.contains(reason), qPrintable(m.text));
            QVERIFY(m.text.contains(QStringLiteral("Datei: ") + storePath));
            QVERIFY2(m.text.contains(QStringLiteral("Nicht gespeichert: Lesezeichen, Leseliste.")),
                     qPrintable(m.text));
            QVERIFY(m.text.contains(QStringLiteral("„Erneut versuchen“")));
            QVERIFY(m.text.contains(QStringLiteral("„Trotzdem beenden“")));
        }
    }
    // Opened after the session has ended, so the values come from the file on the repaired disk.
    SettingsStore reread(storePath);
    QCOMPARE(reread.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("Römer 8"));
    QCOMPARE(reread.get(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("False"));

    // "Trotzdem beenden" ends the asking; the second run of the exit sequence asks no more.
    sink.clear();
    // No repair this time: the disk must stay full while the question is answered.
    sink.beforeAnswer = {};
    {
        ProgramSession session(program.path(), storePath);
        session.startupSteps().loadState({});
        // A change in the notes alone, so the message names Notizen and neither of the lists saved
        // before.
        session.state().notes().set(3, {1, 2, 40, QStringLiteral("Notiz")});
        // Works in both rows, since the read-only disk was made writable again above.
        QVERIFY(disk.fill());
        sink.answers = {false};
        // False tells the caller that the session ends unsaved. The second call returns the same
        // without asking, as the one message shows.
        QVERIFY(!session.saveAtExit());
        QVERIFY(!session.saveAtExit());
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages[0].text.contains(QStringLiteral("Nicht gespeichert: Notizen.")));
        QVERIFY(disk.free());
    }
    // Lists an autosave already wrote are not named as lost.
    QVERIFY(ProgramSession::exitFailureQuestion(storePath, QStringLiteral("voll"), {})
                .text.contains(QStringLiteral("Ihre Listen sind schon gespeichert")));
}

// Some tests create widgets, so this must set up a QApplication and not just a core application.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
