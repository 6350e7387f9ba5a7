/*
 * Checks reading a skin file's name, extracting its picture and removing that picture again.
 * SkinFile::build() makes valid files in memory; the rows then alter single bytes or cut the end
 * off, and write() puts the result on disk for readName() and extract(). The two are judged
 * separately, since a file can have a readable name and still refuse to give its picture, or the
 * reverse. All tests share one temporary folder, so init() clears the extracted picture between
 * rows.
 */
#include "skinfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

class TestSkinFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void nameAndExtraction_data();
    void nameAndExtraction();
    void replacesLongerTarget();
    void failureLeavesTargetUntouched();
    void removePicture();
    void removePictureNeverFollowsLink_data();
    void removePictureNeverFollowsLink();

private:
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("s.bsf"));
    // Lives as long as the test object, so files written by one row are still there in the next.
    QTemporaryDir m_dir;
};

namespace {
// The length is given explicitly; 24 bytes repeated 40 times make 960 bytes to compare against.
const QByteArray Picture = QByteArray("\x89PNG fake picture bytes ", 24).repeated(40);
}

QString TestSkinFile::write(const QByteArray &bytes, const QString &name)
{
    QFile f(m_dir.filePath(name));
    // A short write counts as a failure too. qFatal() is used because QVERIFY returns without a
    // value and so does not fit a function that returns a QString.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return f.fileName();
}

void TestSkinFile::init()
{
    QVERIFY(m_dir.isValid());
    // A picture left by an earlier row would make a refused extraction look like a successful one.
    QFile::remove(SkinFile::pictureFile(m_dir.path()));
}

void TestSkinFile::nameAndExtraction_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name"); // what readName gives
    QTest::addColumn<bool>("extracts");

    SkinFile::BuildOptions zlib;
    SkinFile::BuildOptions stored;
    stored.compression = 0;
    SkinFile::BuildOptions kind1;
    kind1.kind = 1;
    SkinFile::BuildOptions method2;
    method2.compression = 2;
    SkinFile::BuildOptions tooNew;
    tooNew.formatVersion = 364;

    // The blanks around the name are expected to be gone when it is read, giving "Leder braun".
    const QByteArray good = SkinFile::build(Picture, QStringLiteral("  Leder braun "), zlib);
    QTest::newRow("zlib") << good << 0 << "Leder braun" << true;
    QTest::newRow("stored") << SkinFile::build(Picture, QStringLiteral("Holz"), stored) << 0
                            << "Holz" << true;
    QTest::newRow("kind-1-asked-0")
        << SkinFile::build(Picture, QStringLiteral("x"), kind1) << 0 << QString() << false;
    QTest::newRow("kind-1-asked-1")
        << SkinFile::build(Picture, QStringLiteral("x"), kind1) << 1 << "x" << true;
    QTest::newRow("103-bytes") << good.left(103) << 0 << QString() << false;
    // The name can be read although the picture's compression method is not supported.
    QTest::newRow("method-2") << SkinFile::build(Picture, QStringLiteral("x"), method2) << 0 << "x"
                              << false;
    QTest::newRow("version-364") << SkinFile::build(Picture, QStringLiteral("x"), tooNew) << 0
                                 << QString() << false;

    // Size B of 0 (size A = file length): not listed, but still extracted.
    QByteArray sizeB0 = good;
    // data() detaches the copy, so good stays intact for the rows below. Both sizes are stored as
    // little-endian 32-bit numbers, at offsets 4 and 16.
    qToLittleEndian<qint32>(qint32(good.size()), sizeB0.data() + 4);
    qToLittleEndian<qint32>(0, sizeB0.data() + 16);
    QTest::newRow("size-b-0") << sizeB0 << 0 << QString() << true;

    QByteArray badCrc = good;
    // Flipping one bit is sure to change the byte, whatever it held. The name is still given, so
    // readName() does not depend on this check, while extract() does.
    badCrc[100] = char(badCrc[100] ^ 1);
    QTest::newRow("bad-crc") << badCrc << 0 << "Leder braun" << false;
    QByteArray truncated = good.left(good.size() - 5);
    // Five missing bytes at the end are enough for the name to be refused as well.
    QTest::newRow("truncated") << truncated << 0 << QString() << false;
    QByteArray badMagic = good;
    badMagic[1] = 'X';
    QTest::newRow("bad-magic") << badMagic << 0 << QString() << false;
}

void TestSkinFile::nameAndExtraction()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, extracts);
    const QString path = write(bytes);
    QCOMPARE(SkinFile::readName(path, kind), name);
    const QString target = SkinFile::pictureFile(m_dir.path());
    QString extractedName;
    QCOMPARE(SkinFile::extract(path, target, kind, &extractedName), extracts);
    // A refused extraction must not leave a target file behind, not even an empty one.
    QCOMPARE(QFile::exists(target), extracts);
    if (extracts) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Picture);
    }
}

void TestSkinFile::replacesLongerTarget()
{
    // At 100000 bytes the old target is far longer than the 960 of the picture, so any tail left
    // by overwriting would show in the comparison. The source goes to "s.bsf" and does not touch
    // it.
    const QString target = write(QByteArray(100000, 'z'), QStringLiteral("btsf.dat"));
    QVERIFY(SkinFile::extract(write(SkinFile::build(Picture, QStringLiteral("a"), {})), target, 0));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Picture);
}

void TestSkinFile::failureLeavesTargetUntouched()
{
    const QString target = write(QByteArray("old picture"), QStringLiteral("btsf.dat"));
    QByteArray bad = SkinFile::build(Picture, QStringLiteral("a"), {});
    // Damages the last byte while the length stays right, so the fault is not visible from the
    // file's size.
    bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 0x40);
    QVERIFY(!SkinFile::extract(write(bad), target, 0));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old picture"));
}

void TestSkinFile::removePicture()
{
    SkinFile::removePicture(m_dir.path()); // nothing there: nothing happens
    const QString target = write(QByteArray("x"), QStringLiteral("btsf.dat"));
    // A picture without write permission has to go as well.
    QFile::setPermissions(target, QFile::ReadOwner);
    SkinFile::removePicture(m_dir.path());
    QVERIFY(!QFile::exists(target));
}

// A link planted under the picture's name, to a file of another owner where the test may
// give one away: the link goes, the file it points to keeps its bytes, mode and owner.
void TestSkinFile::removePictureNeverFollowsLink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link-to-foreign-file") << false;
    QTest::newRow("dangling-link") << true;
}

void TestSkinFile::removePictureNeverFollowsLink()
{
    QFETCH(bool, dangling);
    // A second folder, so that the link leads out of the one being tidied.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString foreign = elsewhere.filePath(QStringLiteral("fremd.txt"));
    {
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nicht deins");
    }
    QVERIFY(::chmod(QFile::encodeName(foreign).constData(), 0444) == 0);
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 65534 : ::geteuid(); // nobody, when the test may give it away
    if (root)
        QVERIFY(::chown(QFile::encodeName(foreign).constData(), owner, owner) == 0);
    // The link is made afterwards all the same, since a symbolic link may point to a path that
    // does not exist.
    if (dangling)
        QVERIFY(QFile::remove(foreign));

    const QString link = SkinFile::pictureFile(m_dir.path());
    QVERIFY(QFile::link(foreign, link));
    SkinFile::removePicture(m_dir.path());

    // Needed besides exists(), which follows links: for a dangling link it would say false even if
    // the link were still there.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(link));
    if (dangling) {
        // Nothing may have been created through the link either.
        QVERIFY(!QFileInfo::exists(foreign));
        return;
    }
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(foreign).constData(), &st), 0);
    // The mask strips the file type from st_mode and leaves the permission bits, including setuid,
    // setgid and sticky.
    QCOMPARE(st.st_mode & 07777, mode_t(0444));
    QCOMPARE(st.st_uid, owner);
    QFile f(foreign);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("nicht deins"));
}

// Provides a main() without any application object, which these tests do not need.
QTEST_APPLESS_MAIN(TestSkinFile)
#include "tst_skinfile.moc"
