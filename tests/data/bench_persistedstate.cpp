#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "statefixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A full load and a full save of every key (6850 plus the program-folder record), on a store
// in which every field is set.
class BenchPersistedState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadAll();
    void saveAll();
    void saveOneChange();
    void millionListKeysStart();
    void millionListKeysAutosave();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("Lesepult.conf")); }

    QTemporaryDir m_dir;
};

void BenchPersistedState::initTestCase()
{
    QVERIFY(m_dir.isValid());
    PersistedState state;
    StateFixture::fill(state);
    SettingsStore store(path());
    QVERIFY(SavePersistedState(store, state));
}

void BenchPersistedState::loadAll()
{
    QBENCHMARK
    {
        SettingsStore store(path());
        PersistedState state;
        LoadPersistedState(store, state, QStringLiteral("/opt/lesepult"));
        QCOMPARE(state.bookmarks().usedCount(), 501);
    }
}

void BenchPersistedState::saveAll()
{
    // Worst case: the store alternates between the full state and an empty one, so nearly
    // every key changes and the whole file is written and replaced.
    SettingsStore store(path());
    PersistedState full;
    StateFixture::fill(full);
    const PersistedState empty;
    bool toggle = false;
    QBENCHMARK
    {
        toggle = !toggle;
        QVERIFY(SavePersistedState(store, toggle ? empty : full));
    }
}

void BenchPersistedState::saveOneChange()
{
    // The autosaver's usual case: one entry changed since the last save.
    SettingsStore store(path());
    PersistedState state;
    StateFixture::fill(state);
    QVERIFY(SavePersistedState(store, state));
    int n = 0;
    QBENCHMARK
    {
        BookmarkEntry e = state.bookmarks().at(0);
        e.position = ++n;
        state.bookmarks().set(0, e);
        QVERIFY(SavePersistedState(store, state));
    }
}

namespace {

// A store another program filled with a million keys in each of four bookmark sections
// (57 MB).
void writeMillionKeyStore(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray block;
    for (const char *section : {"ResBooks", "BookIndex", "BookPosition", "BookmarkDescription"}) {
        block += QByteArray("[UserBookmarks.") + section + "]\n";
        for (int k = 0; k < 1000000; ++k) {
            block += QByteArray::number(k) + "=" + QByteArray::number(1000000 + k % 60) + "\n";
            if (block.size() > (1 << 20)) {
                QVERIFY(file.write(block) == block.size());
                block.clear();
            }
        }
    }
    QVERIFY(file.write(block) == block.size());
    qInfo("store of %lld MB", file.size() >> 20);
}

} // namespace

// The start on such a store, as the program opens and loads it.
void BenchPersistedState::millionListKeysStart()
{
    QTemporaryDir dir;
    const QString hostile = dir.filePath(QStringLiteral("Lesepult.conf"));
    writeMillionKeyStore(hostile);
    PersistedState state;
    QBENCHMARK_ONCE
    {
        SettingsStore store(hostile, PersistedListKeys());
        LoadPersistedState(store, state, QString());
    }
    QVERIFY(QFileInfo(hostile).size() < (1 << 20));
}

// An autosave after that start: one bookmark changed.
void BenchPersistedState::millionListKeysAutosave()
{
    QTemporaryDir dir;
    const QString hostile = dir.filePath(QStringLiteral("Lesepult.conf"));
    writeMillionKeyStore(hostile);
    SettingsStore store(hostile, PersistedListKeys());
    PersistedState state;
    LoadPersistedState(store, state, QString());
    BookmarkEntry e = state.bookmarks().at(0);
    int n = 0;
    QBENCHMARK
    {
        e.position = ++n;
        state.bookmarks().set(0, e);
        QVERIFY(SavePersistedState(store, state));
    }
}

QTEST_GUILESS_MAIN(BenchPersistedState)
#include "bench_persistedstate.moc"
