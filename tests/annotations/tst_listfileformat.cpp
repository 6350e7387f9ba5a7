/*
 * Checks encoding and decoding from both sides, so that a mistake made the same way in both cannot
 * hide. The layout tests build the expected bytes by hand with le32 and spaced, compare them with
 * what encode gives, then decode the same bytes into a fresh entry. Other tests send fixture
 * entries and raw text bytes through both directions, or feed records with zero bytes or too few
 * bytes. The list tests come last and look at slot order, holes and file length. No test shares
 * state with another.
 */
#include "listfileformat.h"
#include "listfixture.h"

#include <QTest>

// The byte layout of the list files, checked against hand-made records.
class TestListFileFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markedTextLayout();
    void bookmarkLayout();
    void noteLayout();
    void everyEntryRoundTrips();
    void everyTextByteSurvives();
    void textsOutsideTheCodePage();
    void unwrittenRecord_data();
    void unwrittenRecord();
    void shortRecordReadsAsZeroPadded();
    void listWithHoles();
    void emptyListIsEmptyFile();
    void readingListFlags();
};

namespace {

// Shifts the unsigned value, so negative numbers come out as their two's complement bytes, lowest
// first: -2 gives fe ff ff ff.
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return b;
}

// Pads by bytes, so text must already be in the file's one-byte encoding and no longer than width;
// a negative count would add no padding.
QByteArray spaced(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

} // namespace

void TestListFileFormat::markedTextLayout()
{
    MarkedTextEntry e;
    e.translation = 19;
    e.book = 65;
    e.start = 0x01020304;
    e.length = -2;
    e.description = QStringLiteral("Gnade über Gnade");
    // The literal is split after \xfc because the b of "ber" is a hex digit and would be taken
    // into the escape. The sizes add up to 1 + 1 + 4 + 4 + 100 = 110.
    const QByteArray expected = QByteArray("\x13\x41", 2) + le32(0x01020304) + le32(-2) +
                                spaced("Gnade \xfc"
                                       "ber Gnade",
                                       100);
    QCOMPARE(ListFileFormat::encode(e), expected);
    QCOMPARE(expected.size(), 110);

    MarkedTextEntry back;
    ListFileFormat::decode(expected, &back);
    QCOMPARE(back.translation, quint8(19));
    QCOMPARE(back.book, quint8(65));
    QCOMPARE(back.start, 0x01020304);
    QCOMPARE(back.length, -2);
    // Decoding does not trim: the text comes back at the full field width, its 16 characters
    // followed by 84 spaces.
    QCOMPARE(back.description, QStringLiteral("Gnade über Gnade").leftJustified(100));
}

void TestListFileFormat::bookmarkLayout()
{
    BookmarkEntry e;
    e.translation = 2;
    e.book = 18;
    e.position = -123456;
    e.description = QStringLiteral("Psalm 23");
    const QByteArray expected = QByteArray("\x02\x12", 2) + le32(-123456) + spaced("Psalm 23", 100);
    QCOMPARE(ListFileFormat::encode(e), expected);
    QCOMPARE(expected.size(), 106);
    BookmarkEntry back;
    ListFileFormat::decode(expected, &back);
    // Compares the whole entry at once. The original description is padded first, because the
    // decoded one has 100 characters and not 8.
    QCOMPARE(back, [&] {
        BookmarkEntry fitted = e;
        fitted.description = e.description.leftJustified(100);
        return fitted;
    }());
}

void TestListFileFormat::noteLayout()
{
    NoteEntry e;
    e.translation = 255; // numbers no slot or book has are still carried as they are
    e.book = 255;
    e.position = 7;
    e.note = QStringLiteral("Zeile 1\r\nZeile 2");
    // The line break stays two bytes, 0d 0a, inside the field. The record is 2 + 4 + 512 = 518
    // bytes.
    const QByteArray expected =
        QByteArray("\xff\xff", 2) + le32(7) + spaced("Zeile 1\r\nZeile 2", 512);
    QCOMPARE(ListFileFormat::encode(e), expected);
    QCOMPARE(expected.size(), 518);
    NoteEntry back;
    ListFileFormat::decode(expected, &back);
    QCOMPARE(back.translation, quint8(255));
    QCOMPARE(back.book, quint8(255));
    QCOMPARE(back.note, QStringLiteral("Zeile 1\r\nZeile 2").leftJustified(512));
}

void TestListFileFormat::everyEntryRoundTrips()
{
    const auto marked = ListFixture::make<MarkedTextList>(ListFixture::range(0, 500));
    const auto bookmarks = ListFixture::make<BookmarkList>(ListFixture::range(0, 500));
    const auto notes = ListFixture::make<NoteList>(ListFixture::range(0, 250));
    for (int k = 0; k < 501; ++k) {
        MarkedTextEntry m;
        ListFileFormat::decode(ListFileFormat::encode(marked.at(k)), &m);
        // No padding is needed on the expected side here: an entry read back from a list must
        // already have its text at field width, as a decoded one has.
        QCOMPARE(m, marked.at(k));
        BookmarkEntry b;
        ListFileFormat::decode(ListFileFormat::encode(bookmarks.at(k)), &b);
        QCOMPARE(b, bookmarks.at(k));
        // The note list ends at slot 250, half way through the range of the other two.
        if (k < 251) {
            NoteEntry n;
            ListFileFormat::decode(ListFileFormat::encode(notes.at(k)), &n);
            QCOMPARE(n, notes.at(k));
        }
    }
}

void TestListFileFormat::everyTextByteSurvives()
{
    // Bytes 1..255 in two records' text fields; zero reads as a space and is left out.
    for (int first = 1; first < 256; first += 100) {
        // Six zero bytes stand for translation, book and position; the loop appends exactly 100
        // text bytes.
        QByteArray record(6, '\0');
        // With first at 1, 101 and 201, the last record holds the 55 values 201 to 255 and then 45
        // spaces.
        for (int b = first; b < first + 100; ++b)
            record += char(b <= 255 ? b : ' ');
        BookmarkEntry e;
        ListFileFormat::decode(record, &e);
        QCOMPARE(ListFileFormat::encode(e), record);
    }
}

void TestListFileFormat::textsOutsideTheCodePage()
{
    // One '?' per UTF-16 unit keeps the field at its width, also for a pair cut at the end.
    BookmarkEntry e;
    // 99 letters and a surrogate pair make 101 UTF-16 units, so the cut at 100 falls between the
    // two halves of the pair.
    e.description = QString(99, u'x') + QStringLiteral("😀");
    BookmarkList list;
    list.set(0, e);
    const QByteArray record = ListFileFormat::encode(list.at(0));
    QCOMPARE(record.size(), 106);
    e.description = QStringLiteral("Ω 😀 a");
    const QByteArray inner = ListFileFormat::encode(e);
    QCOMPARE(inner.size(), 106);
    // Skips the six number bytes. The omega gives one '?', the pair gives two, and the padding
    // starts after the a.
    QCOMPARE(inner.mid(6, 8), QByteArray("? ?? a  "));
}

void TestListFileFormat::unwrittenRecord_data()
{
    // Only the text decides whether a slot counts as used: numbers with a blank text leave it
    // free, and a text with all numbers zero takes it.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("used");
    QTest::newRow("all-zero") << QByteArray(106, '\0') << false;
    QTest::newRow("numbers-but-zero-text")
        << QByteArray("\x05\x06\x01\x00\x00\x00", 6) + QByteArray(100, '\0') << false;
    QTest::newRow("zeros-and-spaces")
        << QByteArray(6, '\0') + QByteArray(50, ' ') + QByteArray(50, '\0') << false;
    QTest::newRow("zero-padded-text")
        << QByteArray(6, '\0') + QByteArray("Ruth") + QByteArray(96, '\0') << true;
}

void TestListFileFormat::unwrittenRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, used);
    BookmarkEntry e;
    ListFileFormat::decode(record, &e);
    BookmarkList list;
    list.set(3, e);
    QCOMPARE(list.isUsed(3), used);
    // Zero bytes must have become spaces by now, or the padding after "Ruth" would show up as
    // characters of the text.
    QVERIFY(!list.at(3).description.contains(QChar(0)));
}

void TestListFileFormat::shortRecordReadsAsZeroPadded()
{
    NoteEntry e;
    // The third byte is the lowest of the position; the three absent ones read as zero, so the
    // result is 255 and not -1.
    ListFileFormat::decode(QByteArray("\x01\x02\xff", 3), &e);
    QCOMPARE(e.translation, quint8(1));
    QCOMPARE(e.book, quint8(2));
    QCOMPARE(e.position, 0xff);
    QCOMPARE(e.note, QString(512, u' '));
}

void TestListFileFormat::listWithHoles()
{
    // Slots 0 and 2 in use: three records, the middle one never written.
    const BookmarkList list = ListFixture::make<BookmarkList>({0, 2});
    const QByteArray bytes = ListFileFormat::encodeList(list);
    QCOMPARE(bytes.size(), 3 * 106);
    QCOMPARE(bytes.mid(0, 106), ListFileFormat::encode(list.at(0)));
    // A hole is written as zero bytes, not as spaces, and keeps slot 2 at offset 2 * 106 = 212.
    QCOMPARE(bytes.mid(106, 106), QByteArray(106, '\0'));
    QCOMPARE(bytes.mid(212, 106), ListFileFormat::encode(list.at(2)));

    // The file ends with the last slot in use.
    const NoteList notes = ListFixture::make<NoteList>({250});
    QCOMPARE(ListFileFormat::encodeList(notes).size(), 251 * 518);
}

void TestListFileFormat::emptyListIsEmptyFile()
{
    QVERIFY(ListFileFormat::encodeList(MarkedTextList()).isEmpty());
}

void TestListFileFormat::readingListFlags()
{
    ReadingList list;
    list.setFlag(0, 1);
    list.setFlag(627, 2); // an old store's value: still read, written as 1
    list.setFlag(1207, 255);
    const QByteArray bytes = ListFileFormat::encodeReadingList(list);
    // One byte per flag, set or not: 1208 bytes with three ones leave 1205 zeros.
    QCOMPARE(bytes.size(), 1208);
    QCOMPARE(bytes.count('\1'), 3);
    QCOMPARE(bytes.count('\0'), 1205);
    QCOMPARE(bytes[0], '\1');
    QCOMPARE(bytes[627], '\1');
    QCOMPARE(bytes[1207], '\1');
}

// The Q_OBJECT class is declared in a source file, so the moc output has to be included at the end
// of it.
QTEST_GUILESS_MAIN(TestListFileFormat)
#include "tst_listfileformat.moc"
