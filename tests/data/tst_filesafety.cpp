// What a save does when the disk is full or the folder cannot be written, and that a link
// placed where the program writes cannot redirect the write.
#include "atomicfile.h"
#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "skinfile.h"
#include "tinydisk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestFileSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storeOnFullDiskStaysWhole_data();
    void storeOnFullDiskStaysWhole();
    void unwritableStoreFolder_data();
    void unwritableStoreFolder();
    void replacedFileOnFullDiskStaysWhole_data();
    void replacedFileOnFullDiskStaysWhole();
    void skinPictureLinkIsNotFollowed();
    void failedWriteOfTheEventLoopIsNotKept();
};

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BookmarkEntry bookmark(const QString &text)
{
    BookmarkEntry e;
    e.book = 42;
    e.position = 316;
    e.description = text;
    return e;
}

// Names that only a half-done atomic save leaves behind.
QStringList leftovers(const QString &folder, const QString &fileName)
{
    return QDir(folder)
        .entryList({fileName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System)
        .filter(QRegularExpression(QStringLiteral("\\.[A-Za-z0-9]{6}$")));
}

void addDiskKinds()
{
    QTest::addColumn<TinyDisk::Kind>("kind");
    QTest::addColumn<QString>("reason"); // how the message begins
    QTest::newRow("tmpfs") << TinyDisk::Kind::TmpFs << "Der Datenträger ist voll.";
    QTest::newRow("size-limit") << TinyDisk::Kind::SizeLimit
                                << "Die Datei kann nicht geschrieben werden.";
}

} // namespace

void TestFileSafety::storeOnFullDiskStaysWhole_data()
{
    addDiskKinds();
}

void TestFileSafety::storeOnFullDiskStaysWhole()
{
    QFETCH(TinyDisk::Kind, kind);
    QFETCH(QString, reason);
    TinyDisk disk(kind);
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString path = disk.filePath(QStringLiteral("Lesepult.conf"));
    SettingsStore store(path);
    PersistedState state;
    state.bookmarks().add(bookmark(QStringLiteral("vorher")));
    QVERIFY(SavePersistedState(store, state));
    const QByteArray before = contents(path);
    QVERIFY(before.contains("vorher"));

    QVERIFY(disk.fill());
    state.bookmarks().set(0, bookmark(QStringLiteral("nachher")));
    for (int i = 1; i < 200; ++i)
        state.bookmarks().add(bookmark(QStringLiteral("Lesezeichen %1").arg(i)));
    QVERIFY(!SavePersistedState(store, state));
    QVERIFY2(store.lastError().startsWith(reason), qPrintable(store.lastError()));
    // The file is the old one, whole; no temporary file is left on the full disk.
    QCOMPARE(contents(path), before);
    QCOMPARE(leftovers(disk.path(), QStringLiteral("Lesepult.conf")), QStringList());
    // The new values wait in memory for the next save.
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("nachher"));

    QVERIFY(disk.free());
    QVERIFY(store.sync());
    QVERIFY(store.lastError().isEmpty());
    SettingsStore reread(path);
    QCOMPARE(reread.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("nachher"));
    QCOMPARE(reread.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("199")),
             QStringLiteral("Lesezeichen 199"));
}

void TestFileSafety::unwritableStoreFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reasonPart");
    // Root ignores permissions, so the chmod case runs only for a normal user; the other
    // two fail for root as well.
    QTest::newRow("folder-is-a-file") << "file"
                                      << "Ordner";
    QTest::newRow("proc") << "proc"
                          << "Ordner";
    QTest::newRow("read-only-folder") << "chmod"
                                      << "schreibgeschützt";
}

void TestFileSafety::unwritableStoreFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, reasonPart);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("config"));
    if (kind == u"file") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (kind == u"proc") {
        folder = QStringLiteral("/proc/lesepult-gibt-es-nicht");
    } else {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = folder + QStringLiteral("/Lesepult.conf");
    SettingsStore store(path);
    PersistedState state;
    state.bookmarks().add(bookmark(QStringLiteral("bleibt")));
    QVERIFY(!SavePersistedState(store, state));
    QVERIFY2(store.lastError().contains(reasonPart), qPrintable(store.lastError()));
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("bleibt"));
    QVERIFY(!QFileInfo::exists(path));
    if (kind == u"chmod")
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestFileSafety::replacedFileOnFullDiskStaysWhole_data()
{
    addDiskKinds();
}

void TestFileSafety::replacedFileOnFullDiskStaysWhole()
{
    // Exports, RTF saves, skin pictures and written data files all go through this write.
    QFETCH(TinyDisk::Kind, kind);
    QFETCH(QString, reason);
    TinyDisk disk(kind);
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString path = disk.filePath(QStringLiteral("liste.blz"));
    QVERIFY(AtomicFile::write(path, QByteArray(1000, 'a')));
    QVERIFY(disk.fill());
    QString error;
    QVERIFY(!AtomicFile::write(path, QByteArray(20000, 'b'), &error));
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    QCOMPARE(contents(path), QByteArray(1000, 'a'));
    QCOMPARE(leftovers(disk.path(), QStringLiteral("liste.blz")), QStringList());
    QVERIFY(disk.free());
    QVERIFY(AtomicFile::write(path, QByteArray(20000, 'b'), &error));
    QCOMPARE(contents(path).size(), 20000);
}

void TestFileSafety::skinPictureLinkIsNotFollowed()
{
    // The skin picture is written to a fixed name; a link placed there beforehand must not
    // carry the write to the file it points to.
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("wichtig.txt"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nicht anfassen");
    }
    const QString picture = SkinFile::pictureFile(program.path());
    QVERIFY(QFile::link(victim, picture));

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
    }
    const QString skin = program.filePath(QStringLiteral("blau.bsf"));
    QVERIFY(AtomicFile::write(skin, SkinFile::build(png, QStringLiteral("Blau"), {})));
    QString name;
    QVERIFY(SkinFile::extract(skin, picture, SkinFile::BookViewKind, &name));
    QCOMPARE(name, QStringLiteral("Blau"));
    QCOMPARE(contents(victim), QByteArray("nicht anfassen"));
    QVERIFY(!QFileInfo(picture).isSymLink());
    QCOMPARE(contents(picture), png);
}

// The settings object writes by itself when the event loop gets to its changes. Such a write
// that fails on a full disk must not make the next save fail once the disk has room again:
// at exit the user would be told that nothing could be saved although it was.
void TestFileSafety::failedWriteOfTheEventLoopIsNotKept()
{
    TinyDisk disk;
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString path = disk.filePath(QStringLiteral("Lesepult.conf"));
    SettingsStore store(path);
    PersistedState state;
    QVERIFY(SavePersistedState(store, state));
    QVERIFY(disk.fill());
    state.bookmarks().add(bookmark(QStringLiteral("nachher")));
    QVERIFY(!SavePersistedState(store, state));
    store.save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"), QStringLiteral("False"));
    QCoreApplication::processEvents(); // the settings object's own write fails here
    QVERIFY(disk.free());
    QVERIFY2(SavePersistedState(store, state), qPrintable(store.lastError()));
    const SettingsStore reread(path);
    QCOMPARE(reread.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("nachher"));
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
