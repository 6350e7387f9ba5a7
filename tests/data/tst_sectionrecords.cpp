/*
 * Tests the fixed-size records stored in sections of a Bible text file: headings, verse index and
 * page table. Byte arrays go straight through the decoders to pin down length rules and number
 * fields, and records are encoded and decoded again to show that nothing is lost. The same rules
 * are then checked through a real file, where a reader returns either a list or one error text.
 * The last tests cover the point size for a page kind and cutting one verse out of a book's plain
 * text.
 */
#include "bibletextwriter.h"
#include "btdformat.h"
#include "recordingsink.h"
#include "sectionrecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SectionRecords;

class TestSectionRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lengthRules_data();
    void lengthRules();
    void numberFields();
    void roundTrip();
    void readersShowOneMessage_data();
    void readersShowOneMessage();
    void pageKinds_data();
    void pageKinds();
    void verseText_data();
    void verseText();
};

void TestSectionRecords::lengthRules_data()
{
    // Bytes per record: 210 for headings, 6 for verses, 8 for pages. lengthRules() picks the
    // decoder by this value.
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count"); // -1: rejected
    QTest::newRow("headings-420") << 210 << 420 << 2;
    // Headings and verses may carry two spare bytes after the last record: 422 = 2 * 210 + 2 still
    // gives 2 records. Any other remainder in these rows is refused.
    QTest::newRow("headings-422-two-extra") << 210 << 422 << 2;
    QTest::newRow("headings-421") << 210 << 421 << -1;
    // Two bytes are all spare, so this is a valid section with no records, not an error.
    QTest::newRow("headings-2-only") << 210 << 2 << 0;
    QTest::newRow("verses-12") << 6 << 12 << 2;
    QTest::newRow("verses-14") << 6 << 14 << 2;
    QTest::newRow("verses-13") << 6 << 13 << -1;
    QTest::newRow("pages-16") << 8 << 16 << 2;
    // 18 = 2 * 8 + 2 would pass under the rule for headings, but page tables must divide evenly.
    QTest::newRow("pages-18-no-tolerance") << 8 << 18 << -1;
}

void TestSectionRecords::lengthRules()
{
    QFETCH(int, recordSize);
    QFETCH(int, length);
    QFETCH(int, count);
    const QByteArray bytes(length, ' ');
    bool ok = false;
    qsizetype n = 0;
    if (recordSize == 210) {
        QList<HeadingRecord> r;
        ok = decodeHeadings(bytes, &r);
        n = r.size();
    } else if (recordSize == 6) {
        QList<VerseIndexRecord> r;
        ok = decodeVerseIndex(bytes, &r);
        n = r.size();
    } else {
        QList<PageBreakRecord> r;
        ok = decodePageTable(bytes, &r);
        n = r.size();
    }
    QCOMPARE(ok, count >= 0);
    // After a refusal the list is not looked at, so its content then is left open.
    if (ok)
        QCOMPARE(n, count);
}

void TestSectionRecords::numberFields()
{
    // The fourth byte of a 4-byte field is ignored; 2-byte values of 32768 and more read 0.
    const QByteArray verse("\x05\x07\x10\x27\x00\xff", 6);
    QList<VerseIndexRecord> v;
    QVERIFY(decodeVerseIndex(verse, &v));
    QCOMPARE(v[0].chapter, quint8(5));
    QCOMPARE(v[0].verse, quint8(7));
    QCOMPARE(v[0].position, 10000);

    // 00 80 is 32768 and reads as 0; ff ff ff gives 16777215 with the 7f ignored; ff 7f is 32767,
    // the largest 2-byte value that survives.
    const QByteArray page("\x00\x80\xff\xff\xff\x7f\xff\x7f", 8);
    QList<PageBreakRecord> p;
    QVERIFY(decodePageTable(page, &p));
    QCOMPARE(p[0].page, 0);
    QCOMPARE(p[0].position, 16777215);
    QCOMPARE(p[0].length, 32767);
}

void TestSectionRecords::roundTrip()
{
    // The second heading fills the text field to its full width and uses the largest position
    // three bytes can hold.
    const QList<HeadingRecord> headings = {{QStringLiteral("Die Schöpfung"), 17},
                                           {QString(206, QLatin1Char('x')), 16777215}};
    QList<HeadingRecord> h;
    QVERIFY(decodeHeadings(encodeHeadings(headings), &h));
    QCOMPARE(h.size(), 2);
    // Short texts come back padded to the field width, so callers have to trim them before showing
    // or comparing.
    QCOMPARE(h[0].text.size(), HeadingTextWidth);
    QCOMPARE(h[0].text.trimmed(), QStringLiteral("Die Schöpfung"));
    QCOMPARE(h[0].position, 17);
    QCOMPARE(h[1].text, headings[1].text);
    QCOMPARE(h[1].position, 16777215);

    const QList<PageBreakRecord> pages = {{1, 0, 1200}, {2, 1200, 32767}};
    QList<PageBreakRecord> p;
    QVERIFY(decodePageTable(encodePageTable(pages), &p));
    QCOMPARE(p[1].page, 2);
    QCOMPARE(p[1].position, 1200);
    QCOMPARE(p[1].length, 32767);
}

void TestSectionRecords::readersShowOneMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("section"); // empty: absent
    QTest::addColumn<QString>("message");    // empty: no message
    QTest::addColumn<int>("count");
    QTest::newRow("headings-ok") << 4096 << QByteArray(422, ' ') << QString() << 2;
    QTest::newRow("headings-absent") << 4096 << QByteArray() << "Keine Daten !" << 0;
    QTest::newRow("headings-421") << 4096 << QByteArray(421, ' ')
                                  << "Datenfelder stimmen nicht überein!" << 0;
    QTest::newRow("verses-13") << 8192 << QByteArray(13, '\1')
                               << "Datenfelder stimmen nicht überein!" << 0;
    // 24 bytes make 3 records of 8. The kind is negative here and is handed on to readPageTable()
    // as it stands.
    QTest::newRow("pages-medium") << -32768 << QByteArray(24, '\1') << QString() << 3;
    QTest::newRow("pages-18") << 65536 << QByteArray(18, '\1')
                              << "Datenfelder stimmen nicht überein!" << 0;
}

void TestSectionRecords::readersShowOneMessage()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, section);
    QFETCH(QString, message);
    QFETCH(int, count);
    QTemporaryDir dir;
    BibleTextWriter w;
    w.setTitle(QStringLiteral("x"));
    // An empty array stands for a section that is never written, which gives "Keine Daten !" and
    // not the length error.
    if (!section.isEmpty())
        w.setSection(3, kind, section);
    const QString path = dir.filePath(QStringLiteral("r.btd"));
    QVERIFY(w.write(path));

    // The readers show nothing: the one message comes back for the window to show.
    RecordingSink sink;
    qsizetype n = 0;
    QString error;
    // Generic because the three readers return lists of different record types. The list is
    // touched only after ok(); on success error() must be empty.
    const auto take = [&](const auto &read) {
        n = read.ok() ? read->size() : 0;
        error = read.error();
    };
    if (kind == 4096)
        take(readHeadings(path, 3));
    else if (kind == 8192)
        take(readVerseIndex(path, 3));
    else
        take(readPageTable(path, 3, kind));
    QCOMPARE(n, count);
    QCOMPARE(error, message);
    QVERIFY(sink.messages.isEmpty());
    // Built for successful rows too, with an empty text: title and icon do not depend on the
    // message.
    const UserMessage shown = UserMessage::dataError(error);
    QCOMPARE(shown.title, QStringLiteral("Programm"));
    QCOMPARE(shown.icon, MessageIcon::Error);
}

void TestSectionRecords::pageKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("points");
    QTest::newRow("small") << 16384 << 10;
    QTest::newRow("medium") << -32768 << 12;
    QTest::newRow("large") << 65536 << 14;
    QTest::newRow("headings-counts-as-small") << 4096 << 10;
    // Only the negative value means medium. Cutting the kind to 16 bits before comparing would
    // make the two look alike.
    QTest::newRow("plus-32768-is-not-medium") << 32768 << 10;
}

void TestSectionRecords::pageKinds()
{
    QFETCH(int, kind);
    QFETCH(int, points);
    QCOMPARE(pointSizeOfKind(kind), points);
}

void TestSectionRecords::verseText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "Am Anfang.";
    QTest::newRow("heading-behind-verse-left-out") << 1 << "Und es ward Licht.";
    QTest::newRow("last-to-end") << 2 << "Ende.";
    QTest::newRow("out-of-range") << 3 << QString();
}

void TestSectionRecords::verseText()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    const QString plain = QStringLiteral("Titel\n1 Am Anfang.\n2 Und es ward Licht.\nÜberschrift\n"
                                         "3 Ende.");
    // Positions count characters from 0 and point at the verse number: "Titel" and its line break
    // take 6, verse 1 takes 13 more (19), verse 2 and the heading 21 + 12 (52). The expected text
    // leaves out the number and the blank behind it, and for verse 2 it ends before the heading's
    // line.
    const QList<VerseIndexRecord> records = {{1, 1, 6}, {1, 2, 19}, {1, 3, 52}};
    // The namespace has to be written out: inside this class the plain name would find the test
    // slot verseText() instead.
    QCOMPARE(SectionRecords::verseText(plain, records, index), text);
}

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestSectionRecords)
#include "tst_sectionrecords.moc"
