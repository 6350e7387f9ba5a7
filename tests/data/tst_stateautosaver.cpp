/*
 * Runs an autosaver against a real settings file and checks when it writes, what it reports and
 * what ends up on disk. Each test builds a store, a state and then the saver on top of both, so
 * whatever the state held before counts as already saved. A change makes the saver pending; the
 * save then comes after a delay, while a wait runs the event loop, or at once through flush(). The
 * saved signal carries whether the write worked.
 */
#include "stateautosaver.h"

#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// The delays are shortened here; the child-process test runs the real ones.
class TestStateAutosaver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void burstGivesOneSave();
    void steadyChangesStillSaved();
    void nothingChangedNothingSaved();
    void flushSavesAtOnce();
    void failedSaveIsTriedAgain();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Lesepult.conf")); }
    static void addBookmark(PersistedState &state, int n)
    {
        BookmarkEntry e;
        e.position = n;
        e.description = QStringLiteral("Lesezeichen %1").arg(n);
        state.bookmarks().add(e);
    }

    // A new folder for each test function, since Qt Test calls init() and cleanup() around each
    // one; a file left by one test would break the checks that no file exists yet.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStateAutosaver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestStateAutosaver::cleanup()
{
    m_dir.reset();
}

void TestStateAutosaver::burstGivesOneSave()
{
    SettingsStore store(path());
    PersistedState state;
    StateAutosaver saver(state, store);
    saver.setDelays(100ms, 2000ms);
    QSignalSpy saved(&saver, &StateAutosaver::saved);

    // The event loop does not run inside this loop, so no delayed save can start before
    // saved.wait(); the checks for a pending save and a missing file rely on that.
    for (int i = 0; i < 30; ++i)
        addBookmark(state, i);
    // With books counted from 0, 478 chapters stand before book 18, so its chapter 150 is entry
    // 478 + 149 = 627, the one looked up after loading.
    state.markChapterRead(18, 150);
    QVERIFY(saver.isPending());
    QVERIFY(!QFile::exists(path()));

    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toBool(), true);
    QVERIFY(saver.isSaved());
    QTest::qWait(300);
    QCOMPARE(saved.count(), 1);

    SettingsStore reopened(path());
    PersistedState loaded;
    LoadPersistedState(reopened, loaded, QString());
    QCOMPARE(loaded.bookmarks().usedCount(), 30);
    QVERIFY(loaded.readingList().isRead(627));
}

void TestStateAutosaver::steadyChangesStillSaved()
{
    // Changes that never pause would hold off a save forever without the longest delay.
    SettingsStore store(path());
    PersistedState state;
    StateAutosaver saver(state, store);
    saver.setDelays(300ms, 600ms);
    QSignalSpy saved(&saver, &StateAutosaver::saved);

    int n = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &state, [&] { addBookmark(state, n++); });
    // A change every 50 ms comes before the 300 ms of quiet are over, so the save has to come from
    // the 600 ms limit, after about 12 ticks; 60 ticks would take some 3 s.
    ticker.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(saved.count() >= 1, 5000);
    ticker.stop();
    QVERIFY(n < 60); // saved while the changes were still going on
}

void TestStateAutosaver::nothingChangedNothingSaved()
{
    SettingsStore store(path());
    PersistedState state;
    state.setMarkedColor(255); // before the autosaver: the loaded state
    StateAutosaver saver(state, store);
    saver.setDelays(50ms, 100ms);
    QSignalSpy saved(&saver, &StateAutosaver::saved);
    QVERIFY(saver.isSaved());
    QVERIFY(saver.flush());
    QTest::qWait(300);
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFile::exists(path()));
}

void TestStateAutosaver::flushSavesAtOnce()
{
    SettingsStore store(path());
    PersistedState state;
    StateAutosaver saver(state, store);
    QSignalSpy saved(&saver, &StateAutosaver::saved);

    state.setAfterShowMode(2);
    QVERIFY(saver.isPending());
    // No event loop runs in this test, so a signal count of 1 shows that flush() writes and
    // reports before it returns.
    QVERIFY(saver.flush());
    QCOMPARE(saved.count(), 1);
    QVERIFY(!saver.isPending());
    QVERIFY(saver.isSaved());
    QCOMPARE(SettingsStore(path()).get(QStringLiteral("Options"), QStringLiteral("WindowState")),
             QStringLiteral("2"));

    QVERIFY(saver.flush());
    QCOMPARE(saved.count(), 1);
}

void TestStateAutosaver::failedSaveIsTriedAgain()
{
    const QString folder = m_dir->filePath(QStringLiteral("config"));
    {
        // A plain file stands where the store needs a folder, so nothing can be written beneath
        // it.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString file = folder + QStringLiteral("/Lesepult.conf");
    SettingsStore store(file);
    PersistedState state;
    StateAutosaver saver(state, store);
    saver.setDelays(50ms, 100ms);
    QSignalSpy saved(&saver, &StateAutosaver::saved);

    addBookmark(state, 1);
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.at(0).at(0).toBool(), false);
    QVERIFY(!saver.isSaved());

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // Nothing changed since the failure, so a true result together with the value read back shows
    // that the failed change was still owed.
    QVERIFY(saver.flush());
    QVERIFY(saver.isSaved());
    SettingsStore reopened(file);
    QCOMPARE(reopened.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("Lesezeichen 1"));
}

QTEST_GUILESS_MAIN(TestStateAutosaver)
#include "tst_stateautosaver.moc"
