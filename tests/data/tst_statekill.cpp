#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The user's lists must survive a kill of the program: what the autosaver saved is in the
// store, and a kill in the middle of a save leaves a store that loads whole.
class TestStateKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void changesSurviveAKill();
    void killDuringSaveNeverTearsTheStore();
    void laterWriterReplacesTheWholeState();
    void emptyLockLeftByAKillDoesNotHoldUpSaves();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Lesepult.conf")); }
    // Starts the helper and waits for its first line of output.
    QByteArray startChild(QProcess &child, const QString &mode);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStateKill::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestStateKill::cleanup()
{
    m_dir.reset();
}

QByteArray TestStateKill::startChild(QProcess &child, const QString &mode)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(STATECHILD), {mode, path()});
    if (!child.waitForStarted(10000))
        return {};
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(10000))
            return {};
    }
    return child.readLine().trimmed();
}

void TestStateKill::changesSurviveAKill()
{
    {
        PersistedState before;
        BookmarkEntry e;
        e.description = QStringLiteral("vorher");
        before.bookmarks().add(e);
        SettingsStore store(path());
        QVERIFY(SavePersistedState(store, before));
    }

    QProcess child;
    QCOMPARE(startChild(child, QStringLiteral("autosave")), QByteArray("changed"));
    // Longer than the autosaver's longest delay of 5 s.
    QTest::qWait(6000);
    QCOMPARE(child.state(), QProcess::Running);
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    SettingsStore store(path());
    PersistedState after;
    QVERIFY(LoadPersistedState(store, after, QString()).isEmpty());
    QCOMPARE(after.bookmarks().at(0).description.trimmed(), QStringLiteral("vorher"));
    const BookmarkEntry &made = after.bookmarks().at(1);
    QCOMPARE(made.description.trimmed(), QStringLiteral("Kindprozess"));
    QCOMPARE(made.translation, quint8(2));
    QCOMPARE(made.book, quint8(42));
    QCOMPARE(made.position, 4711);
    QVERIFY(after.readingList().isRead(627));
    QCOMPARE(after.readingList().readCount(), 1);
}

void TestStateKill::killDuringSaveNeverTearsTheStore()
{
    QRandomGenerator random(4711); // fixed seed: a failure can be run again the same way
    int lastReported = 0;
    for (int round = 0; round < 15; ++round) {
        QProcess child;
        const QByteArray first = startChild(child, QStringLiteral("churn"));
        QVERIFY2(first.startsWith("saved "), first.constData());
        QTest::qWait(int(random.bounded(120)));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        for (const QByteArray &line : (first + '\n' + child.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("saved "))
                lastReported = qMax(lastReported, line.mid(6).toInt());
        }

        SettingsStore store(path());
        int keys = 0;
        for (const QString &section : store.sections())
            keys += int(store.keys(section).size());
        QCOMPARE(keys, 6850); // every list key and the eight resume keys
        PersistedState state;
        QVERIFY(LoadPersistedState(store, state, QString()).isEmpty());

        // One generation throughout, never a mix, and never older than a reported save.
        const int generation = state.bookmarks().at(0).position;
        QVERIFY2(generation >= lastReported,
                 qPrintable(QStringLiteral("%1 < %2").arg(generation).arg(lastReported)));
        const QString text = QStringLiteral("Stand %1").arg(generation);
        for (int k = 0; k < BookmarkList::SlotCount; ++k) {
            QCOMPARE(state.bookmarks().at(k).position, generation);
            QCOMPARE(state.bookmarks().at(k).description.trimmed(), text);
        }
        QCOMPARE(state.readingList().readCount(), generation % 2 ? ReadingList::Size : 0);
    }

    // A lock left by a killed writer must not keep the next writer out.
    SettingsStore store(path());
    PersistedState state;
    LoadPersistedState(store, state, QString());
    state.setMarkedColor(255);
    QVERIFY(SavePersistedState(store, state));
}

void TestStateKill::laterWriterReplacesTheWholeState()
{
    // A second program run saves between two saves of this one. This run's next save must
    // put its whole state into the file, not only the values it changed since.
    PersistedState state;
    BookmarkEntry e;
    e.position = 0; // the helper counts its generations on from here
    for (int k = 0; k < BookmarkList::SlotCount; ++k) {
        e.description = QStringLiteral("eigen %1").arg(k);
        state.bookmarks().set(k, e);
    }
    SettingsStore store(path());
    QVERIFY(SavePersistedState(store, state));

    QProcess child;
    QCOMPARE(startChild(child, QStringLiteral("churn")).left(6), QByteArray("saved "));
    child.kill();
    QVERIFY(child.waitForFinished(10000));

    e.description = QStringLiteral("geändert");
    state.bookmarks().set(0, e);
    QVERIFY(SavePersistedState(store, state));

    SettingsStore reopened(path());
    PersistedState loaded;
    LoadPersistedState(reopened, loaded, QString());
    for (int k = 0; k < BookmarkList::SlotCount; ++k)
        QCOMPARE(loaded.bookmarks().at(k), state.bookmarks().at(k));
    QVERIFY(loaded.readingList() == state.readingList());
}

void TestStateKill::emptyLockLeftByAKillDoesNotHoldUpSaves()
{
    // What a writer killed right after creating its lock file leaves behind. The file
    // format's own locking would wait 30 s for it, well past the helper's 10 s to report.
    {
        QFile lock(path() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    QProcess child;
    QCOMPARE(startChild(child, QStringLiteral("churn")), QByteArray("saved 1"));
    child.kill();
    QVERIFY(child.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestStateKill)
#include "tst_statekill.moc"
