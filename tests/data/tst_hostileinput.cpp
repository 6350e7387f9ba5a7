/*
 * Feeds damaged and random bytes to the readers of data files, skins and section records. Two
 * tests build one good file in memory, write a mutated copy to disk in each round and call the
 * readers on it; the third hands random bytes straight to the record decoders. A refused input is
 * a correct answer, so the checks on content apply to what a reader accepts. The random generators
 * have fixed seeds, so a failing round can be repeated by running the test again.
 */
#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "btdformat.h"
#include "hostilebytes.h"
#include "recordingsink.h"
#include "sectionrecords.h"
#include "skinfile.h"
#include "verseindex.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Damaged data files must give messages, never crashes, hangs or wrong bytes handed out as
// good ones.
class TestHostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mutatedDataFiles_data();
    void mutatedDataFiles();
    void mutatedSkins();
    void randomRecordBytes();
};

namespace {

// Small but complete enough to read: text, headings, verse index and three page tables, all at
// index 0, where the test looks for them.
QByteArray sampleFile(int compression)
{
    BibleTextWriter w;
    w.setTitle(QStringLiteral("Feindliche Bibel"));
    w.setTranslationNumber(2);
    w.setCompression(compression);
    w.setSection(0, BtdFormat::RichText, QByteArray("{\\rtf1 Am Anfang\\par schuf Gott}"));
    w.setSection(0, BtdFormat::Headings,
                 SectionRecords::encodeHeadings({{QStringLiteral("Anfang"), 0}}));
    w.setSection(0, BtdFormat::VerseIndex,
                 SectionRecords::encodeVerseIndex({{1, 1, 0}, {1, 2, 9}}));
    for (int kind : {BtdFormat::PagesSmall, BtdFormat::PagesMedium, BtdFormat::PagesLarge})
        w.setSection(0, kind, SectionRecords::encodePageTable({{1, 0, 20}}));
    return w.toBytes();
}

// Ends the program on failure, as a QVERIFY here would return only from this helper. The file is
// closed on return, so its bytes are written out before a reader opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write");
    f.write(bytes);
}

} // namespace

void TestHostileInput::mutatedDataFiles_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("zlib") << 1;
    QTest::newRow("stored") << 0;
}

void TestHostileInput::mutatedDataFiles()
{
    QFETCH(int, compression);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.btd"));
    const QByteArray good = sampleFile(compression);
    QRandomGenerator rng(20261215 + compression);
    RecordingSink sink;
    int readable = 0;
    for (int round = 0; round < 1500; ++round) {
        const QByteArray bytes = mutateBytes(good, rng);
        writeFile(path, bytes);
        BibleTextFile::readTitle(path);
        const auto header = BtdFormat::Header::parse(bytes);
        for (int kind : BtdFormat::Kinds) {
            const auto s = BibleTextFile::readSection(path, 0, kind);
            if (!s.ok())
                continue;
            ++readable;
            // Bytes handed out as good always match the CRC the table promises.
            QVERIFY(header.has_value());
            // The table is parsed from the same mutated bytes, so a section whose stored CRC no
            // longer fits its content must be refused, not handed out.
            QCOMPARE(BtdFormat::crc32(s.bytes),
                     header->sections[BtdFormat::kindIndex(kind)][0].crc);
        }
        SectionRecords::readHeadings(path, 0);
        // A failed read becomes an empty index, which must still give an answer for position 5.
        VerseIndex(SectionRecords::readVerseIndex(path, 0).valueOr({})).chapterAtPosition(5);
        SectionRecords::readPageTable(path, 0, BtdFormat::PagesLarge);
    }
    QVERIFY(readable > 0); // the mutations leave some files intact enough to read
    // The readers return their failures and show nothing.
    QVERIFY(sink.messages.isEmpty());
}

void TestHostileInput::mutatedSkins()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.bsf"));
    const QString target = SkinFile::pictureFile(dir.path());
    const QByteArray picture = QByteArray("picture").repeated(300);
    const QByteArray good = SkinFile::build(picture, QStringLiteral("Haut"), {});
    QRandomGenerator rng(7);
    for (int round = 0; round < 1500; ++round) {
        writeFile(path, mutateBytes(good, rng));
        SkinFile::readName(path, 0);
        if (SkinFile::extract(path, target, 0)) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), picture); // a CRC-checked extraction is the picture itself
        }
        // Removes the picture so that a later round cannot pass by finding the file of an earlier
        // one.
        SkinFile::removePicture(dir.path());
    }
}

void TestHostileInput::randomRecordBytes()
{
    QRandomGenerator rng(99);
    for (int round = 0; round < 2000; ++round) {
        // bounded() excludes its limit, so the lengths run from 0 to 699 and an empty input is
        // possible.
        QByteArray bytes(qsizetype(rng.bounded(700)), Qt::Uninitialized);
        for (auto &b : bytes)
            b = char(rng.bounded(256));
        QList<HeadingRecord> h;
        QList<VerseIndexRecord> v;
        QList<PageBreakRecord> p;
        // A heading record takes 210 bytes, so an accepted input of 630 bytes must give three of
        // them.
        if (SectionRecords::decodeHeadings(bytes, &h))
            QCOMPARE(h.size(), bytes.size() / 210);
        if (SectionRecords::decodeVerseIndex(bytes, &v)) {
            for (const auto &r : v)
                QVERIFY(r.position >= 0 && r.position <= 0xffffff);
            const qint32 position = qint32(rng.bounded(100000));
            const auto cv = VerseIndex(v).chapterAtPosition(position);
            QVERIFY(cv.chapter >= 1 && cv.verse >= 1);
            // Records in any order and a text that does not fit them: still a verse.
            const VerseIndex withText(v, {}, QString::fromLatin1(bytes));
            const qsizetype at = withText.containingRecord(position);
            // -1 is reserved for an index without records; otherwise the result must be usable as
            // an index into v, wherever the position lies.
            QVERIFY(v.isEmpty() ? at == -1 : at >= 0 && at < v.size());
        }
        if (SectionRecords::decodePageTable(bytes, &p)) {
            // Page and length must stay in the non-negative range of a signed 16-bit number.
            for (const auto &r : p)
                QVERIFY(r.page >= 0 && r.page <= 32767 && r.length >= 0 && r.length <= 32767);
        }
    }
}

QTEST_APPLESS_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
