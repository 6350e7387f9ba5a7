/*
 * Builds translation files in memory with BibleTextWriter, damages single bytes or header fields,
 * and checks what BibleTextFile and BtdFormat make of them. Most cases start from sampleFile(),
 * pass through patch() and, where a section checksum changes, fixCheckWord(), and are then written
 * to a temporary folder and read back. The expected result is either the exact section bytes or
 * one particular message, so each damaged copy must fail at the intended check and not at an
 * earlier one. The last tests call the scrambling, checksum and decompression functions directly,
 * without a file.
 */
#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "btdformat.h"
#include "recordingsink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A small file: book position 0 holds one section of each kind with distinct bytes.
QByteArray sampleFile(int compression = 1)
{
    BibleTextWriter w;
    w.setTitle(QStringLiteral("Prüfbibel"));
    w.setTranslationNumber(7);
    w.setCompression(compression);
    // The kind's number is part of the content, so a mix-up of sections shows. Kind 256 gives 8 +
    // 50 * 3 = 158 bytes, kind 4096 gives 208.
    for (int kind : BtdFormat::Kinds)
        w.setSection(0, kind, QByteArray("section ") + QByteArray::number(kind).repeated(50));
    return w.toBytes();
}

// Overwrites a header field in place. T must be named by the caller, because it sets how many
// bytes are written, and offset + sizeof(T) must lie within the array. The call to data() detaches
// a shared QByteArray, so patching a copy leaves the original as it was.
template <typename T> void patch(QByteArray &bytes, int offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

// Byte offset of one table entry. Each kind has four arrays in a row, one 4-byte entry per book:
// field 0 is the position, 1 the stored length, 2 the uncompressed length, 3 the CRC.
// tableField(5, 3, 40) is thus 23 whole arrays plus 160 bytes past the start of the table.
int tableField(int kindIndex, int field, int book)
{
    return BtdFormat::SectionTableOffset + (4 * kindIndex + field) * BtdFormat::SectionArrayBytes +
           4 * book;
}

// Recomputes the check word from the table as it now stands.
void fixCheckWord(QByteArray &bytes)
{
    // The header has to be parsed after the CRC was patched, since the new word is computed from
    // the parsed table. The bytes must still form a header that parses.
    const auto h = BtdFormat::Header::parse(bytes);
    patch<quint32>(bytes, 28, h->computedCheckWord());
}

} // namespace

class TestBibleTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsEverySectionKind();
    void storedSections_data();
    void storedSections();
    void readTitle();
    void readTitleFailures_data();
    void readTitleFailures();
    void sectionFailures_data();
    void sectionFailures();
    void wrongKindIsUnexpected();
    void emptyTableFile();
    void absentSectionCrcBreaksCheckWord();
    void scrambleIsSymmetric();
    void crc32KnownValues_data();
    void crc32KnownValues();
    void uncompressTakesOneCheckedStream_data();
    void uncompressTakesOneCheckedStream();

private:
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("t.btd"));
    QTemporaryDir m_dir;
};

// Returns the path of the written file. Calls that keep the default name replace the previous
// file, so a path is only good until the next such call. A failure aborts through qFatal() because
// QVERIFY cannot be used in a function that returns a value.
QString TestBibleTextFile::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

// Qt Test runs this before every test function and every data row; a failure here keeps the test
// itself from running.
void TestBibleTextFile::init()
{
    QVERIFY(m_dir.isValid());
}

void TestBibleTextFile::readsEverySectionKind()
{
    const QString path = write(sampleFile());
    for (int kind : BtdFormat::Kinds) {
        const auto s = BibleTextFile::readSection(path, 0, kind);
        QVERIFY2(s.ok(), qPrintable(s.message));
        QCOMPARE(s.bytes, QByteArray("section ") + QByteArray::number(kind).repeated(50));
    }
}

void TestBibleTextFile::storedSections_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("method-0") << 0;
    QTest::newRow("method-minus-1") << -1;
}

// Compression values 0 and -1 must both give back the same bytes as the compressed default.
void TestBibleTextFile::storedSections()
{
    QFETCH(int, method);
    const QString path = write(sampleFile(method));
    const auto s = BibleTextFile::readSection(path, 0, BtdFormat::Headings);
    QVERIFY2(s.ok(), qPrintable(s.message));
    QCOMPARE(s.bytes, QByteArray("section ") + QByteArray::number(4096).repeated(50));
}

void TestBibleTextFile::readTitle()
{
    const auto info = BibleTextFile::readTitle(write(sampleFile()));
    QVERIFY(info.has_value());
    QCOMPARE(info->title, QStringLiteral("Prüfbibel"));
    QCOMPARE(info->translationNumber, 7);
}

void TestBibleTextFile::readTitleFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray tooNew = sampleFile();
    patch<qint16>(tooNew, 8, 364);
    // One byte too many is enough, as the file's length no longer agrees with its header.
    QByteArray wrongSize = sampleFile();
    wrongSize.append('x');
    QByteArray badMagic = sampleFile();
    badMagic[0] = 'X';
    BibleTextWriter blank;
    blank.setTitle(QStringLiteral("   "));
    QTest::newRow("version-364") << tooNew;
    QTest::newRow("size-mismatch") << wrongSize;
    QTest::newRow("wrong-magic") << badMagic;
    QTest::newRow("shorter-than-header") << sampleFile().left(BtdFormat::HeaderSize - 1);
    // A title of nothing but spaces counts as no title, although the file is otherwise well
    // formed.
    QTest::newRow("title-of-spaces") << blank.toBytes();
    QTest::newRow("empty-file") << QByteArray();
}

void TestBibleTextFile::readTitleFailures()
{
    QFETCH(QByteArray, bytes);
    RecordingSink sink;
    QVERIFY(!BibleTextFile::readTitle(write(bytes)).has_value());
    QVERIFY(sink.messages.isEmpty());
}

// Each row changes one thing in a good file. An empty message means that the section must be
// readable.
void TestBibleTextFile::sectionFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const QByteArray good = sampleFile();
    const QString badData = QStringLiteral("Falsche daten in Bibeltext-Datenfile !");

    QTest::newRow("book-66") << good << 66 << 256 << "BookID falsch";
    QTest::newRow("book-minus-1") << good << -1 << 256 << "BookID falsch";
    QTest::newRow("short-7875") << good.left(7875) << 0 << 256 << "Keine Bibeltext-Datenfile !";
    QByteArray magic = good;
    magic[3] = 'G';
    QTest::newRow("wrong-magic") << magic << 0 << 256 << "Keine Bibeltext-Datenfile !";

    // 363 is the highest version accepted and 364 the first refused; the two rows pin both sides
    // of the limit.
    QByteArray v363 = good;
    patch<qint16>(v363, 8, 363);
    QTest::newRow("version-363-accepted") << v363 << 0 << 256 << QString();
    QByteArray v364 = good;
    patch<qint16>(v364, 8, 364);
    QTest::newRow("version-364") << v364 << 0 << 256
                                 << "Bibeltext-DatenVersion, nicht benutzbar mit dieser "
                                    "Programversion !";
    QTest::newRow("truncated") << good.left(good.size() - 10) << 0 << 256
                               << "Grösse der Bibeltext-DatenFile stimmmt nicht !";
    QByteArray check = good;
    patch<quint32>(check, 28, 0x12345678);
    QTest::newRow("check-word") << check << 0 << 256 << "Keine Orginal Bibeltext-Datenfile !";
    QTest::newRow("absent-section") << good << 1 << 256 << "Keine Daten !";

    // The check word covers the section CRCs, so it has to be renewed here. Otherwise the read
    // would stop with the check-word message and never compare the section with its CRC.
    QByteArray crc = good;
    patch<quint32>(crc, tableField(0, 3, 0), 0xdeadbeef);
    fixCheckWord(crc);
    QTest::newRow("wrong-crc") << crc << 0 << 256 << badData;

    QByteArray method2 = good;
    patch<qint16>(method2, 10, 2);
    QTest::newRow("method-2-even-with-good-crc") << method2 << 0 << 256 << badData;

    // The check word is not renewed here or in the length rows below, because positions and
    // lengths do not enter into it. Positions count from 1, so this one leaves four bytes before
    // the end of the file, too few for the section.
    QByteArray outside = good;
    patch<qint32>(outside, tableField(1, 0, 0), qint32(good.size() - 3));
    QTest::newRow("section-outside-file") << outside << 0 << 4096 << badData;

    // Added to a positive position, this length exceeds a signed 32-bit integer, so the row also
    // covers a range test that could overflow.
    QByteArray hugeLength = good;
    patch<qint32>(hugeLength, tableField(1, 1, 0), 0x7fffffff);
    QTest::newRow("stored-length-huge") << hugeLength << 0 << 4096 << badData;

    QByteArray corrupt = good;
    const auto h = BtdFormat::Header::parse(good);
    // The - 1 turns the one-based position into an array index, and the + 4 goes on to the fifth
    // stored byte. The XOR below flips four of its bits, so the byte is sure to change.
    const int at = h->sections[2][0].position - 1 + 4;
    corrupt[at] = char(corrupt[at] ^ 0x55);
    QTest::newRow("corrupt-zlib-stream") << corrupt << 0 << 8192 << badData;

    // The section really unpacks to 158 bytes; a declared length of 5 must fail and not yield a
    // shortened text.
    QByteArray tooSmall = good;
    patch<qint32>(tooSmall, tableField(0, 2, 0), 5);
    QTest::newRow("uncompressed-length-too-small") << tooSmall << 0 << 256 << badData;

    QByteArray negative = good;
    patch<qint32>(negative, tableField(0, 0, 0), -4);
    QTest::newRow("negative-position-is-absent") << negative << 0 << 256 << "Keine Daten !";
}

void TestBibleTextFile::sectionFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, book);
    QFETCH(int, kind);
    QFETCH(QString, message);
    RecordingSink sink;
    const auto s = BibleTextFile::readSection(write(bytes), book, kind);
    QCOMPARE(s.message, message);
    // Bytes and message exclude each other: a failed read must not hand out partial data.
    QCOMPARE(s.bytes.isEmpty(), !message.isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

void TestBibleTextFile::wrongKindIsUnexpected()
{
    // The reader shows no box: it marks the message as one to show by itself.
    RecordingSink sink;
    const QString path = write(sampleFile());
    const auto s = BibleTextFile::readSection(path, 0, 32768);
    QCOMPARE(s.message, QStringLiteral("Falscher DataType !"));
    QVERIFY(s.unexpected);
    QVERIFY(sink.messages.isEmpty());
    QVERIFY(!BibleTextFile::readSection(path, 0, 99).ok());
    // A book without this section is an ordinary failure, so it has a message but is not marked
    // unexpected.
    QVERIFY(!BibleTextFile::readSection(path, 12, 4096).unexpected);

    // The medium kind travels as -32768.
    QVERIFY(BibleTextFile::readSection(path, 0, -32768).ok());
    // 32768 does not fit a signed 16-bit number and wraps to -32768. Only the negative form is a
    // valid kind; the positive one was refused above.
    QCOMPARE(BibleTextFile::readSection(path, 0, -32768).bytes,
             QByteArray("section ") + QByteArray::number(-32768).repeated(50));

    const auto missing = BibleTextFile::readSection(m_dir.filePath("none.btd"), 0, 256);
    QCOMPARE(missing.message, QStringLiteral("Bibeltext-Datenfile nicht gefunden!"));
}

void TestBibleTextFile::emptyTableFile()
{
    // Exactly a header: a title but no section.
    QByteArray bytes = BibleTextWriter().toBytes();
    QCOMPARE(bytes.size(), BtdFormat::HeaderSize);
    BibleTextWriter titled;
    titled.setTitle(QStringLiteral("Leer"));
    bytes = titled.toBytes();
    const QString path = write(bytes);
    QCOMPARE(BibleTextFile::readTitle(path)->title, QStringLiteral("Leer"));
    const auto h = BtdFormat::Header::parse(bytes);
    // With no section CRC to add, the check word is just the checksum of the fixed text.
    QCOMPARE(h->checkWord, BtdFormat::crc32(BtdFormat::fixedText()));
    for (int kind : BtdFormat::Kinds)
        QCOMPARE(BibleTextFile::readSection(path, 12, kind).message,
                 QStringLiteral("Keine Daten !"));
}

void TestBibleTextFile::absentSectionCrcBreaksCheckWord()
{
    QByteArray bytes = sampleFile();
    // Book 40 has no section, yet its CRC entry counts: changing it from 0 to 1 blocks even the
    // intact section of book 0.
    patch<quint32>(bytes, tableField(5, 3, 40), 1);
    const QString path = write(bytes);
    QCOMPARE(BibleTextFile::readSection(path, 0, 256).message,
             QStringLiteral("Keine Orginal Bibeltext-Datenfile !"));
    // The title read does not test the check word.
    QVERIFY(BibleTextFile::readTitle(path).has_value());
}

void TestBibleTextFile::scrambleIsSymmetric()
{
    const QByteArray text = "Lutherbibel 1912" + QByteArray(80, ' ');
    const QByteArray scrambled = BtdFormat::scramble(text);
    QVERIFY(scrambled != text);
    QCOMPARE(BtdFormat::scramble(scrambled), text);
    // Zero bytes come out as the key itself, and the third one shows that the key starts again
    // after its last byte.
    QCOMPARE(BtdFormat::scramble(QByteArray(3, '\0'), "ab"), QByteArray("aba"));
    QCOMPARE(BtdFormat::builtInTitleKey().size(), 12);
    QCOMPARE(BtdFormat::fixedText().size(), 16);
}

// The section checksums of files written by every earlier version: CRC-32 as zlib and gzip
// compute it.
void TestBibleTextFile::crc32KnownValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("nothing") << QByteArray() << quint32(0);
    QTest::newRow("a") << QByteArray("a") << quint32(0xe8b7be43);
    QTest::newRow("check-string") << QByteArray("123456789") << quint32(0xcbf43926);
    QTest::newRow("fixed-text") << BtdFormat::fixedText() << quint32(0x33a30eea);
}

void TestBibleTextFile::crc32KnownValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, crc);
    QCOMPARE(BtdFormat::crc32(bytes), crc);
}

// What the streams below carry: some forty verses' worth of a book's rich text.
static QByteArray streamText()
{
    // 49 bytes repeated 40 times, 1960 in all; the length rows are measured against this.
    return QByteArray("{\\rtf1 Am Anfang schuf Gott Himmel und Erde.\\par}").repeated(40);
}

void TestBibleTextFile::uncompressTakesOneCheckedStream_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("readable");
    const QByteArray text = streamText();
    const QByteArray packed = BtdFormat::compress(text);
    // If packing fails, this returns before any row is added, so no row runs on an empty stream.
    QVERIFY(!packed.isEmpty());
    QTest::newRow("whole") << packed << qint64(text.size()) << true;
    QTest::newRow("bytes-after-the-stream")
        << packed + QByteArray(9, 'x') << qint64(text.size()) << true;
    // The length is an upper limit, not an exact size: 2060 is accepted for 1960 bytes, while 1760
    // in the next row is refused.
    QTest::newRow("length-with-room") << packed << qint64(text.size() + 100) << true;
    QTest::newRow("length-too-short") << packed << qint64(text.size() - 200) << false;
    // Six bytes take away the stream's four-byte checksum and the end of its data.
    QTest::newRow("truncated") << packed.left(packed.size() - 6) << qint64(text.size()) << false;
    // Only the last byte of the checksum is altered. The data still unpacks in full, so the row
    // fails only if the checksum is compared.
    QByteArray checksum = packed;
    checksum[checksum.size() - 1] = char(checksum.back() ^ 0x01);
    QTest::newRow("wrong-checksum") << checksum << qint64(text.size()) << false;
    QTest::newRow("not-compressed") << text << qint64(text.size()) << false;
    QTest::newRow("nothing") << QByteArray() << qint64(text.size()) << false;
    QTest::newRow("negative-length") << packed << qint64(-1) << false;
}

void TestBibleTextFile::uncompressTakesOneCheckedStream()
{
    QFETCH(QByteArray, stored);
    QFETCH(qint64, length);
    QFETCH(bool, readable);
    const QByteArray text = streamText();
    const auto out = BtdFormat::uncompress(stored, length);
    QCOMPARE(out.has_value(), readable);
    // The content is compared only for readable rows, since out holds no value in the others.
    // Extra bytes after the stream must not appear in it.
    if (readable)
        QCOMPARE(*out, text);
}

QTEST_APPLESS_MAIN(TestBibleTextFile)
#include "tst_bibletextfile.moc"
