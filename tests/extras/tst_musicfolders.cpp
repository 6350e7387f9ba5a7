/*
 * Checks how folders are listed, which places are offered first and when a folder counts as
 * readable. The tests that need files build them in a temporary folder of their own, which is
 * deleted when the function returns, so no test depends on another.
 */
#include "musicfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMusicFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsMidiFilesAndFolders();
    void placesStartAtHome();
    void unreadableFolder();
};

void TestMusicFolders::listsMidiFilesAndFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"b.mid", "A.MID", "notiz.txt", "c.midi", ".versteckt.mid"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Lieder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".cache")));
    // The suffix matches in any case, but only .mid counts: c.midi and notiz.txt stay out, and so
    // does the hidden .versteckt.mid.
    QCOMPARE(MusicFolders::midiFiles(dir.path()), (QStringList{"A.MID", "b.mid"}));
    QCOMPARE(MusicFolders::subfolders(dir.path()), (QStringList{"..", "Lieder"}));
    QVERIFY(!MusicFolders::subfolders(QStringLiteral("/")).contains(QStringLiteral("..")));
}

void TestMusicFolders::placesStartAtHome()
{
    const QList<MusicFolders::Place> places = MusicFolders::places();
    QVERIFY(places.size() >= 2);
    QCOMPARE(places[0].path, QDir::homePath());
    QCOMPARE(places[1].path, QStringLiteral("/"));
}

void TestMusicFolders::unreadableFolder()
{
    QTemporaryDir dir;
    QVERIFY(!MusicFolders::isReadable(dir.filePath(QStringLiteral("fehlt"))));
    QVERIFY(MusicFolders::isReadable(dir.path()));
    // The superuser reads a folder even without read permission, so a refusal cannot be shown
    // there.
    if (QFile::setPermissions(dir.path(), QFileDevice::WriteOwner) && QDir(dir.path()).isReadable())
        QSKIP("running with rights that read every folder");
    QVERIFY(!MusicFolders::isReadable(dir.path()));
    // Gives the owner full rights again before the destructor of QTemporaryDir deletes the folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(TestMusicFolders)
#include "tst_musicfolders.moc"
