#include "addinfile.h"
#include "addinpicture.h"
#include "addinregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

AddInFile sample()
{
    AddInFile file;
    file.title = QStringLiteral("Die Stiftshütte");
    file.description = QStringLiteral("Grundriss mit Vorhof.\nÄußerer Vorhang: 2.Mose 27,9");
    file.picture = QByteArray("\xFF\xD8\xFF\xE0 jpeg bytes \xFF\xD9", 18);
    file.links[0] = {1, 26, 1};
    file.links[9] = {57, 9, 11};
    return file;
}

QByteArray encoded()
{
    return sample().encode().value();
}

void setLength(QByteArray &bytes, int field, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + 4 + 4 * field);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The add-in file, hostile copies of it, and the list of known add-ins.
class TestAddInFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void layoutOnDisk();
    void linkBytes_data();
    void linkBytes();
    void hostile_data();
    void hostile();
    void hostileTitleReadFromDisk_data() { hostile_data(); }
    void hostileTitleReadFromDisk();
    void emptyTitle();
    void linkOutsideTheBibleIsNotWritten();
    void fortyNinthAcceptedFiftiethRefused();
    void sameNameFromAnotherFolderRefused();
    void removeMovesTheRestUp();
    void addingNeverOverwritesASlotBehindAGap();
    void folderRegistrationStopsAtAListedName();
    void pictureGoesToAPrivateFolder();
    void linkAtThePictureIsNotFollowed();
};

void TestAddInFile::roundTrip()
{
    const Result<AddInFile> back = AddInFile::parse(encoded());
    QVERIFY2(back.ok(), qPrintable(back.error()));
    QCOMPARE(*back, sample());
}

void TestAddInFile::layoutOnDisk()
{
    const QByteArray bytes = encoded();
    QCOMPARE(bytes.left(4), QByteArray("BGFF"));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData()), 0x46464742u);
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 4), 15); // Windows-1252 title
    const qint32 d = qFromLittleEndian<qint32>(bytes.constData() + 8);
    // The description's line break is CR LF in the file.
    QVERIFY(bytes.mid(56 + 15, d).contains("Vorhof.\r\n\xC4u\xDF"));
    QCOMPARE(bytes.right(18), sample().picture);
}

void TestAddInFile::linkBytes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<AddInLink>("link");
    QTest::newRow("present") << QByteArray("\x00\x2B\x04\x11", 4) << AddInLink{43, 3, 16};
    QTest::newRow("chapter-byte-1-no-link") << QByteArray("\x00\x2B\x01\x11", 4) << AddInLink();
    QTest::newRow("verse-byte-1-no-link") << QByteArray("\x00\x2B\x04\x01", 4) << AddInLink();
    QTest::newRow("zero-bytes") << QByteArray(4, '\0') << AddInLink();
    QTest::newRow("byte-0-ignored") << QByteArray("\x7F\x00\x02\x02", 4) << AddInLink{0, 1, 1};
    QTest::newRow("last-book") << QByteArray("\x00\x41\x16\x15", 4) << AddInLink{65, 21, 20};
    QTest::newRow("book-66-no-link") << QByteArray("\x00\x42\x04\x11", 4) << AddInLink();
    QTest::newRow("book-200-no-link") << QByteArray("\x00\xC8\x04\x11", 4) << AddInLink();
}

void TestAddInFile::linkBytes()
{
    QFETCH(QByteArray, entry);
    QFETCH(AddInLink, link);
    QByteArray bytes = encoded();
    bytes.replace(16 + 4 * 3, 4, entry);
    const Result<AddInFile> file = AddInFile::parse(bytes);
    QVERIFY(file.ok());
    QCOMPARE(file->links[3], link);
    QCOMPARE(file->links[3].isPresent(), link != AddInLink());
}

void TestAddInFile::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = encoded();
    QByteArray b;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short-header") << good.left(30);
    b = good;
    b[0] = 'X';
    QTest::newRow("wrong-magic") << b;
    b = good;
    setLength(b, 0, -1);
    QTest::newRow("negative-title") << b;
    b = good;
    setLength(b, 1, std::numeric_limits<qint32>::min());
    QTest::newRow("most-negative-description") << b;
    b = good;
    setLength(b, 2, std::numeric_limits<qint32>::max());
    QTest::newRow("huge-picture") << b;
    b = good;
    setLength(b, 0, std::numeric_limits<qint32>::max());
    setLength(b, 1, std::numeric_limits<qint32>::max());
    setLength(b, 2, std::numeric_limits<qint32>::max());
    QTest::newRow("lengths-summing-past-32-bits") << b;
    b = good;
    setLength(b, 0, 40);
    setLength(b, 1, -30); // overlaps the title; the sum alone would fit
    QTest::newRow("overlapping-negative") << b;
    QTest::newRow("truncated-picture") << good.left(good.size() - 1);
}

void TestAddInFile::hostile()
{
    QFETCH(QByteArray, bytes);
    const Result<AddInFile> file = AddInFile::parse(bytes);
    QVERIFY(!file.ok());
    QVERIFY(!file.error().isEmpty());
}

void TestAddInFile::hostileTitleReadFromDisk()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bgf"));
    writeFile(path, bytes);
    QVERIFY(!AddInFile::readTitle(path).ok());
    QVERIFY(!AddInFile::read(path).ok());
}

void TestAddInFile::emptyTitle()
{
    AddInFile file = sample();
    file.title.clear();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leer.bgf"));
    writeFile(path, file.encode().value());
    const Result<QString> title = AddInFile::readTitle(path);
    QVERIFY(title.ok());
    QCOMPARE(*title, QString());
    QCOMPARE(AddInFile::read(path)->description, file.description);
}

void TestAddInFile::linkOutsideTheBibleIsNotWritten()
{
    AddInFile file = sample();
    file.links[2] = {66, 1, 1};
    QVERIFY(!file.encode().ok());
    file.links[2] = {0, 255, 1};
    QVERIFY(!file.encode().ok());
    file.links[2] = {65, 254, 254};
    QVERIFY(file.encode().ok());
}

void TestAddInFile::fortyNinthAcceptedFiftiethRefused()
{
    AddInList list;
    for (int i = 0; i < 48; ++i)
        QCOMPARE(AddInRegistry::add(list, QStringLiteral("/a/%1.bgf").arg(i)),
                 AddInRegistry::AddResult::Added);
    QCOMPARE(AddInRegistry::add(list, QStringLiteral("/a/49.bgf")),
             AddInRegistry::AddResult::Added);
    QCOMPARE(list.name(48), QStringLiteral("49.bgf"));
    QCOMPARE(AddInRegistry::add(list, QStringLiteral("/a/50.bgf")),
             AddInRegistry::AddResult::ListFull);
    QCOMPARE(AddInRegistry::names(list).size(), 49);
    QVERIFY(!list.isUsed(49));
}

void TestAddInFile::sameNameFromAnotherFolderRefused()
{
    AddInList list;
    AddInRegistry::add(list, QStringLiteral("/a/karte.bgf"));
    QCOMPARE(AddInRegistry::add(list, QStringLiteral("/b/karte.bgf")),
             AddInRegistry::AddResult::NameListed);
    // The comparison is exact.
    QCOMPARE(AddInRegistry::add(list, QStringLiteral("/b/Karte.bgf")),
             AddInRegistry::AddResult::Added);
    QCOMPARE(list.path(0), QStringLiteral("/a/karte.bgf"));
}

void TestAddInFile::removeMovesTheRestUp()
{
    AddInList list;
    for (const char *name : {"a", "b", "c"})
        AddInRegistry::add(list, QStringLiteral("/x/%1.bgf").arg(QLatin1String(name)));
    AddInRegistry::remove(list, 1);
    QCOMPARE(AddInRegistry::names(list), QStringList({"a.bgf", "c.bgf"}));
    QCOMPARE(list.path(1), QStringLiteral("/x/c.bgf"));
    QVERIFY(!list.isUsed(2));
    AddInRegistry::remove(list, 5);
    QCOMPARE(AddInRegistry::names(list).size(), 2);
}

void TestAddInFile::addingNeverOverwritesASlotBehindAGap()
{
    // A stored list may have gaps; the new entry must not land on a used slot.
    AddInList list;
    list.set(0, QStringLiteral("a.bgf"), QStringLiteral("/x/a.bgf"));
    list.set(2, QStringLiteral("c.bgf"), QStringLiteral("/x/c.bgf"));
    QCOMPARE(AddInRegistry::add(list, QStringLiteral("/x/d.bgf")), AddInRegistry::AddResult::Added);
    QCOMPARE(AddInRegistry::names(list), QStringList({"a.bgf", "c.bgf", "d.bgf"}));
}

void TestAddInFile::folderRegistrationStopsAtAListedName()
{
    QTemporaryDir dir;
    for (const char *name : {"a.bgf", "b.bgf", "c.bgf", "notiz.txt"})
        writeFile(dir.filePath(QLatin1String(name)), encoded());
    AddInList list;
    list.set(0, QStringLiteral("b.bgf"), dir.filePath(QStringLiteral("b.bgf")));
    QCOMPARE(AddInRegistry::registerFolder(list, dir.path()), 1);
    QCOMPARE(AddInRegistry::names(list), QStringList({"b.bgf", "a.bgf"}));

    AddInList fresh;
    QCOMPARE(AddInRegistry::registerFolder(fresh, dir.path()), 3);
    QCOMPARE(AddInRegistry::registerFolder(fresh, dir.path()), 0);
}

void TestAddInFile::pictureGoesToAPrivateFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("privat"));
    QVERIFY(QDir().mkpath(folder));
    const Result<QString> path = AddInPicture::extract(sample().picture, folder);
    QVERIFY2(path.ok(), qPrintable(path.error()));
    QCOMPARE(QFileInfo(*path).fileName(), QStringLiteral("BAIGPic.jpg"));
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), sample().picture);
    QVERIFY(AddInPicture::extract(QByteArray("neu"), folder).ok());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("neu"));

    QVERIFY(!AddInPicture::extract(QByteArray("x"), QString()).ok());

    const QString own = AddInPicture::privateFolder();
    QVERIFY(!own.isEmpty());
    QCOMPARE(QFileInfo(own).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TestAddInFile::linkAtThePictureIsNotFollowed()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("wichtig.txt"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nicht anfassen");
    }
    const QString picture = folder.filePath(AddInPicture::fileName());
    QVERIFY(QFile::link(victim, picture));
    const Result<QString> path = AddInPicture::extract(sample().picture, folder.path());
    QVERIFY2(path.ok(), qPrintable(path.error()));
    QCOMPARE(*path, picture);
    QVERIFY(!QFileInfo(picture).isSymLink());
    QFile written(picture);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), sample().picture);
    QFile untouched(victim);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), QByteArray("nicht anfassen"));
}

QTEST_GUILESS_MAIN(TestAddInFile)
#include "tst_addinfile.moc"
