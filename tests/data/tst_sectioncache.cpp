// The decoded book cache: a file read again in the same state is served from memory; a file
// changed in any way (replaced, rewritten, resized, touched) is read anew, section and plain
// text alike.
#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "booktext.h"
#include "btdformat.h"
#include "sectioncache.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

QByteArray rtf(const char *text)
{
    return QByteArray("{\\rtf1\\ansi ") + text + "\\par}";
}

bool writeBible(const QString &path, const char *text)
{
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Probe"));
    writer.setCompression(0); // equal texts give equal sizes
    writer.setSection(0, BtdFormat::RichText, rtf(text));
    return writer.write(path);
}

// Rewrites the file in place: same inode, so only size or time can tell.
bool rewriteInPlace(const QString &path, const char *text)
{
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Probe"));
    writer.setCompression(0);
    writer.setSection(0, BtdFormat::RichText, rtf(text));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(writer.toBytes()) > 0;
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

QDateTime modifiedOf(const QString &path)
{
    QFile file(path);
    return file.fileTime(QFileDevice::FileModificationTime);
}

QString sectionText(const QString &path)
{
    return QString::fromLatin1(BibleTextFile::readSection(path, 0, BtdFormat::RichText).bytes);
}

} // namespace

class TstSectionCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { SectionCache::clear(); }
    void changedFileIsReadAnew_data();
    void changedFileIsReadAnew();
    void sameStateIsServedFromMemory();
    void failuresAreNotKept();
    void limitDropsTheOldestFile();
    void concurrentReadersAgree();
};

void TstSectionCache::changedFileIsReadAnew_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("replaced by a new file") << 0;
    QTest::newRow("rewritten, same size, newer time") << 1;
    QTest::newRow("rewritten, other size, same time") << 2;
}

void TstSectionCache::changedFileIsReadAnew()
{
    QFETCH(int, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.btd"));
    QVERIFY(writeBible(path, "Am Anfang"));
    const QDateTime before = QDateTime::fromSecsSinceEpoch(modifiedOf(path).toSecsSinceEpoch());
    QVERIFY(setModified(path, before));
    QVERIFY(sectionText(path).contains(u"Am Anfang"));
    QCOMPARE(BookText::readPlainText(path, 0).valueOr({}), QStringLiteral("Am Anfang\n"));
    QVERIFY(SectionCache::bytesHeld() > 0);

    switch (change) {
    case 0:
        QVERIFY(writeBible(path, "Im Anfang"));
        break;
    case 1:
        QVERIFY(rewriteInPlace(path, "Im Anfang"));
        QVERIFY(setModified(path, before.addSecs(5)));
        break;
    case 2:
        QVERIFY(rewriteInPlace(path, "Im Anfang war"));
        QVERIFY(setModified(path, before));
        break;
    }
    QVERIFY(sectionText(path).contains(u"Im Anfang"));
    QCOMPARE(BookText::readPlainText(path, 0).valueOr({}),
             change == 2 ? QStringLiteral("Im Anfang war\n") : QStringLiteral("Im Anfang\n"));
}

void TstSectionCache::sameStateIsServedFromMemory()
{
    // Proof that the second read does not touch the file: the bytes change behind the
    // cache's back while size, inode and time stay as they were.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.btd"));
    QVERIFY(writeBible(path, "Am Anfang"));
    // A time the file system stores exactly, to be set again after the rewrite.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(modifiedOf(path).toSecsSinceEpoch());
    QVERIFY(setModified(path, before));
    QCOMPARE(BookText::readPlainText(path, 0).valueOr({}), QStringLiteral("Am Anfang\n"));
    QVERIFY(sectionText(path).contains(u"Am Anfang"));
    QVERIFY(rewriteInPlace(path, "Im Anfang"));
    QVERIFY(setModified(path, before));
    QCOMPARE(BookText::readPlainText(path, 0).valueOr({}), QStringLiteral("Am Anfang\n"));
    QVERIFY(sectionText(path).contains(u"Am Anfang"));
}

void TstSectionCache::failuresAreNotKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.btd"));
    QVERIFY(writeBible(path, "Am Anfang"));
    // Book 2 has no text: the message comes every time, and nothing is held for it.
    QCOMPARE(BibleTextFile::readSection(path, 1, BtdFormat::RichText).message,
             QStringLiteral("Keine Daten !"));
    QCOMPARE(SectionCache::bytesHeld(), 0);
    QCOMPARE(BookText::readPlainText(path, 1).error(), QStringLiteral("Keine Daten !"));
    QCOMPARE(SectionCache::bytesHeld(), 0);
    QFile::remove(path);
    QCOMPARE(BibleTextFile::readSection(path, 0, BtdFormat::RichText).message,
             QStringLiteral("Bibeltext-Datenfile nicht gefunden!"));
}

void TstSectionCache::limitDropsTheOldestFile()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.btd"));
    const QString second = dir.filePath(QStringLiteral("b.btd"));
    QVERIFY(writeBible(first, "Am Anfang"));
    QVERIFY(writeBible(second, "Im Anfang"));
    sectionText(first);
    const qint64 one = SectionCache::bytesHeld();
    QVERIFY(one > 0);
    SectionCache::setLimit(one + one / 2);
    sectionText(second);
    QCOMPARE(SectionCache::bytesHeld(), one);
    QVERIFY(!SectionCache::section(*SectionCache::stampOf(first), 0, BtdFormat::RichText));
    QVERIFY(SectionCache::section(*SectionCache::stampOf(second), 0, BtdFormat::RichText));
    SectionCache::setLimit(40 * 1024 * 1024);
}

// A search reads books on several threads: with a limit small enough to drop files while
// others read them, every reader still gets its own file's text (a race shows as a crash, a
// wrong text or, under the sanitizers, a report).
void TstSectionCache::concurrentReadersAgree()
{
    QTemporaryDir dir;
    const QStringList texts = {QStringLiteral("Am Anfang"), QStringLiteral("Im Anfang"),
                               QStringLiteral("Zu Anfang"), QStringLiteral("Vom Anfang")};
    QStringList paths;
    for (int i = 0; i < texts.size(); ++i) {
        paths.append(dir.filePath(QStringLiteral("%1.btd").arg(i)));
        QVERIFY(writeBible(paths.last(), texts[i].toLatin1().constData()));
    }
    sectionText(paths[0]);
    const qint64 limit = SectionCache::bytesHeld() * 3;
    SectionCache::setLimit(limit);
    SectionCache::clear();

    std::atomic<int> wrong{0};
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([&, t] {
            for (int round = 0; round < 300; ++round) {
                const int i = (t + round) % int(paths.size());
                const auto text = BookText::readPlainText(paths[i], 0);
                if (!text || !text->contains(texts[i]))
                    ++wrong;
                if (!sectionText(paths[i]).contains(texts[i]))
                    ++wrong;
                SectionCache::bytesHeld();
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    QCOMPARE(wrong.load(), 0);
    QVERIFY(SectionCache::bytesHeld() <= limit);
    SectionCache::setLimit(40 * 1024 * 1024);
}

QTEST_GUILESS_MAIN(TstSectionCache)
#include "tst_sectioncache.moc"
