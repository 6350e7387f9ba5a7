/*
 * Checks how several copies of the program agree on which one runs. A claim on a socket path, or
 * on a lock file where no socket can be used, yields a role: the first copy becomes Primary and a
 * later one Secondary or Locked. The Primary answers from its event loop while the later copy
 * blocks, so the tests put the later copy into a thread or a process and keep their own loop
 * running with the QTRY macros. The last test starts the real program against a store with unsaved
 * changes.
 */
#include "bookmarkentry.h"
#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondClaimAsksTheFirst();
    void staleSocketIsReplaced();
    void noFolderRunsAlone();
    void unusableRuntimeFolderFallsBackToLock_data();
    void unusableRuntimeFolderFallsBackToLock();
    void strangerGetsNoAnswer();
    void updateProgramTellsOfNewTranslations();
    void realSecondStartKeepsTheFirstsChanges();
};

namespace {

// What a killed copy leaves: a socket file that nobody listens on.
bool makeStaleSocket(const QString &path)
{
    // Binding creates the socket file, and closing the descriptor does not remove it. As listen()
    // is not called, a later connection to the path is refused, just as after a crash.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // The braces zero the struct, which ends the path with a zero byte: the copy below brings over
    // the name's own bytes without one.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

void TestSingleInstance::secondClaimAsksTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesepult.socket"));
    SingleInstance first(path);
    // The spy is in place before the claim, so no request can arrive unseen.
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(), SingleInstance::Role::Primary);
    QCOMPARE(first.claim(), SingleInstance::Role::Primary); // decided once
    // The second start blocks while it waits for the answer; the first answers from its
    // event loop, here the test's.
    SingleInstance::Role secondRole = SingleInstance::Role::Alone;
    // The second instance is created inside the thread, since claim() blocks its caller. On the
    // test's own thread it would wait for an answer that this same thread has to give.
    std::thread second([&] { secondRole = SingleInstance(path).claim(); });
    // Spins the event loop until the request has come in, which lets the first copy reply and the
    // thread finish.
    QTRY_COMPARE(raised.size(), 1);
    // Joining first makes secondRole readable here without a race.
    second.join();
    QCOMPARE(secondRole, SingleInstance::Role::Secondary);
    QCOMPARE(first.role(), SingleInstance::Role::Primary);
    // The socket is the user's alone.
    QCOMPARE(QFileInfo(path).permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
}

void TestSingleInstance::updateProgramTellsOfNewTranslations()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesepult.socket"));
    // Nobody runs: the update program learns that nobody was told.
    QVERIFY(!SingleInstance::tellTranslationsChanged(path));
    SingleInstance first(path);
    QSignalSpy changed(&first, &SingleInstance::translationsChanged);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(), SingleInstance::Role::Primary);
    bool told = false;
    // Blocks for the reply like a second claim, hence the thread.
    std::thread updater([&] { told = SingleInstance::tellTranslationsChanged(path); });
    QTRY_COMPARE(changed.size(), 1);
    updater.join();
    QVERIFY(told);
    // Telling of new translations is a request of its own: it must not bring the window to the
    // front.
    QCOMPARE(raised.size(), 0);
}

void TestSingleInstance::staleSocketIsReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesepult.socket"));
    QVERIFY(makeStaleSocket(path));
    // Makes sure that the claim really meets a leftover file and not an empty folder.
    QVERIFY(QFileInfo::exists(path));
    SingleInstance restarted(path);
    QSignalSpy raised(&restarted, &SingleInstance::raiseRequested);
    // The file alone does not make this copy Secondary: nobody answers behind it, so the path is
    // taken over.
    QCOMPARE(restarted.claim(), SingleInstance::Role::Primary);
    // It really listens there now.
    SingleInstance::Role laterRole = SingleInstance::Role::Alone;
    std::thread later([&] { laterRole = SingleInstance(path).claim(); });
    QTRY_COMPARE(raised.size(), 1);
    later.join();
    QCOMPARE(laterRole, SingleInstance::Role::Secondary);
}

void TestSingleInstance::noFolderRunsAlone()
{
    // Without a runtime folder, or one that cannot hold the socket, the program still runs.
    QCOMPARE(SingleInstance(QString()).claim(), SingleInstance::Role::Alone);
    QTemporaryDir dir;
    // A plain file stands where the socket's folder would be, so nothing can be created below it,
    // whatever the user's rights.
    QFile plain(dir.filePath(QStringLiteral("datei")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // No lock path is given here, so the result is Alone. With one, the fallback test gets Primary
    // for the same kind of socket path.
    QCOMPARE(SingleInstance(plain.fileName() + QStringLiteral("/Lesepult.socket")).claim(),
             SingleInstance::Role::Alone);
}

// Without a socket the lock beside the store keeps a second copy out, whichever of the two
// could use the runtime folder: two copies never both write the lists.
void TestSingleInstance::unusableRuntimeFolderFallsBackToLock_data()
{
    // The columns hold words because the real paths exist only once the test has its temporary
    // folder; socketPath turns them into paths.
    QTest::addColumn<QString>("firstSocket");
    QTest::addColumn<QString>("secondSocket");
    QTest::newRow("no-runtime-folder") << "none"
                                       << "none";
    QTest::newRow("runtime-folder-is-a-file") << "file"
                                              << "file";
    // The second copy could listen on its socket, but the first holds the lock without one. The
    // lock must decide, or both would run as Primary.
    QTest::newRow("first-without-second-with") << "none"
                                               << "usable";
}

void TestSingleInstance::unusableRuntimeFolderFallsBackToLock()
{
    QFETCH(QString, firstSocket);
    QFETCH(QString, secondSocket);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("datei")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const auto socketPath = [&](const QString &kind) {
        if (kind == u"file")
            return plain.fileName() + QStringLiteral("/Lesepult.socket");
        if (kind == u"usable")
            return dir.filePath(QStringLiteral("Lesepult.socket"));
        return QString();
    };
    // The folders config/Lesepult do not exist yet, so the claim has to create them before it can
    // place the lock.
    const QString lockPath = dir.filePath(QStringLiteral("config/Lesepult/Lesepult.lock"));
    {
        // The block ends the life of both copies before the lock file is looked for again.
        SingleInstance first(socketPath(firstSocket), lockPath);
        QCOMPARE(first.claim(), SingleInstance::Role::Primary);
        QVERIFY(QFileInfo::exists(lockPath));
        SingleInstance second(socketPath(secondSocket), lockPath);
        QCOMPARE(second.claim(), SingleInstance::Role::Locked);
    }
    // The first copy ended: its lock went with it.
    QVERIFY(!QFileInfo::exists(lockPath));
    // The temporary instance finds no lock and becomes Primary, even in the row where it could not
    // before.
    QCOMPARE(SingleInstance(socketPath(secondSocket), lockPath).claim(),
             SingleInstance::Role::Primary);
    QVERIFY(
        SingleInstance::lockedMessage().text.startsWith(QStringLiteral("Lesepult läuft bereits.")));
}

void TestSingleInstance::strangerGetsNoAnswer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesepult.socket"));
    SingleInstance first(path);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(), SingleInstance::Role::Primary);
    QLocalSocket stranger;
    stranger.connectToServer(path);
    // The connection stands before the first copy's event loop has run, because the system queues
    // it for the listening socket.
    QVERIFY(stranger.waitForConnected(2000));
    // These bytes are no request the program knows. The first copy has to hang up without a reply
    // and without raising its window.
    stranger.write(QByteArray(200, 'x'));
    QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(raised.size(), 0);
    QVERIFY(stranger.readAll().isEmpty());
}

void TestSingleInstance::realSecondStartKeepsTheFirstsChanges()
{
    // The test plays the running program: it owns the socket and holds a bookmark it has not
    // saved yet. Then the real program starts a second time on the same user folders.
    QTemporaryDir runtime;
    QTemporaryDir config;
    const QString storePath = config.filePath(QStringLiteral("Lesepult/Lesepult.conf"));
    SettingsStore store(storePath);
    PersistedState state;
    LoadPersistedState(store, state, QString());
    BookmarkEntry early;
    early.book = 1;
    early.description = QStringLiteral("gespeichert");
    state.bookmarks().add(early);
    // The file must exist before the second start, so that a write by that start would show as a
    // difference.
    QVERIFY(SavePersistedState(store, state));
    // Yields an empty array if the file cannot be opened; the check below catches that, since two
    // empty reads would compare as equal.
    const QByteArray storedBefore = [&] {
        QFile f(storePath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!storedBefore.isEmpty());

    SingleInstance first(QDir(runtime.path()).filePath(QStringLiteral("Lesepult.socket")));
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(), SingleInstance::Role::Primary);
    // Kept in memory only. If the second start loaded and saved the store itself, this bookmark
    // would be missing from its copy.
    BookmarkEntry late;
    late.book = 42;
    late.position = 4711;
    late.description = QStringLiteral("noch nicht gespeichert");
    state.bookmarks().add(late);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The two folders lead the real program to the test's socket and store and away from the
    // user's own. The rest of the environment is kept, and the offscreen platform spares it a
    // display.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(LESEPULT_PROGRAM), {});
    QVERIFY(second.waitForStarted());
    // Our event loop must run meanwhile: it is what answers the second start.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    // A crash would also end the process and leave the file untouched, so a normal exit with code
    // 0 is checked as well.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised.size(), 1);

    // The second start wrote nothing; the first's save keeps both bookmarks.
    QFile after(storePath);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compared byte for byte, before the first copy saves.
    QCOMPARE(after.readAll(), storedBefore);
    QVERIFY(SavePersistedState(store, state));
    // A new store and state take their values from the file, so the checks below do not see the
    // bookmarks still in memory.
    SettingsStore reread(storePath);
    PersistedState loaded;
    LoadPersistedState(reread, loaded, QString());
    QCOMPARE(loaded.bookmarks().at(0).description.trimmed(), QStringLiteral("gespeichert"));
    QCOMPARE(loaded.bookmarks().at(1).book, 42);
    QCOMPARE(loaded.bookmarks().at(1).position, 4711);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
