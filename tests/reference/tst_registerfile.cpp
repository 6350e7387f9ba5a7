/*
 * Checks the register file format at three levels: parseRecord() for one line, decode() for the
 * bytes of a file and load() for a file on disk. encode() goes the other way, and the round trip
 * test sends records through encode(), a file and load(). The tables state not just whether
 * reading succeeds but also what is left in the record or list when it fails.
 */
#include "registerfile.h"

#include <QTemporaryDir>
#include <QTest>

// "Register.dat" as the program reads it: one record a line, loading stops at the first
// line it cannot read and keeps what came before.
class TestRegisterFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseRecord_data();
    void parseRecord();
    void loadingStopsAtUnreadableLine_data();
    void loadingStopsAtUnreadableLine();
    void missingFileLeavesOneEmptyRecord();
    void umlautsSurviveTheRoundTrip();
    void encodeRefusesWhatTheFormatCannotCarry_data();
    void encodeRefusesWhatTheFormatCannotCarry();
};

void TestRegisterFile::parseRecord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    QTest::newRow("plain") << R"("Liebe",32,"Hohelied, 1.Kor",13,4)" << true << "Liebe" << 32
                           << "Hohelied, 1.Kor" << 13 << 4;
    // Commas inside quotes belong to the text: this line has five fields, not nine.
    QTest::newRow("quoted-commas") << R"("Glaube, Hoffnung, Liebe",32,"a, b, c",13,13)" << true
                                   << "Glaube, Hoffnung, Liebe" << 32 << "a, b, c" << 13 << 13;
    // Quotes are optional, and the blanks around an unquoted field are dropped.
    QTest::newRow("unquoted-texts")
        << "Gebet , 37 , Vaterunser , 6 , 9" << true << "Gebet" << 37 << "Vaterunser" << 6 << 9;
    QTest::newRow("empty-keyword")
        << R"("",39,"ohne Stichwort",1,1)" << true << "" << 39 << "ohne Stichwort" << 1 << 1;
    // No book has the number 0 or 67, yet both lines are readable. Parsing asks that a number fit
    // into 0 to 255, so whether the book exists must be settled by the code that uses the record.
    QTest::newRow("book-0") << R"("Null",0,"kein Buch",1,1)" << true << "Null" << 0 << "kein Buch"
                            << 1 << 1;
    QTest::newRow("book-67") << R"("Jenseits",67,"kein Buch",2,3)" << true << "Jenseits" << 67
                             << "kein Buch" << 2 << 3;
    QTest::newRow("number-255") << R"("Rand",255,"x",255,255)" << true << "Rand" << 255 << "x"
                                << 255 << 255;
    // 256 does not fit. The fields before the bad one keep what was read, while the bad field and
    // those after it stay at 0 or empty.
    QTest::newRow("book-above-255")
        << R"("Zu groß",256,"x",1,1)" << false << "Zu groß" << 0 << "" << 0 << 0;
    QTest::newRow("verse-above-255")
        << R"("Vers",39,"x",1,300)" << false << "Vers" << 39 << "x" << 1 << 0;
    QTest::newRow("negative-chapter")
        << R"("Minus",39,"x",-1,1)" << false << "Minus" << 39 << "x" << 0 << 0;
    QTest::newRow("book-not-a-number")
        << R"("Wort","Mt","x",1,1)" << false << "Wort" << 0 << "" << 0 << 0;
    QTest::newRow("missing-verse")
        << R"("Kurz",39,"x",1)" << false << "Kurz" << 39 << "x" << 1 << 0;
    QTest::newRow("missing-everything-after-keyword")
        << R"("Allein")" << false << "Allein" << 0 << "" << 0 << 0;
    // All five fields are filled before the extra one makes the line unreadable, so a complete
    // record does not mean success; go by the return value.
    QTest::newRow("sixth-field") << R"("Mehr",39,"x",1,1,7)" << false << "Mehr" << 39 << "x" << 1
                                 << 1;
    // The open quote ends at the mark before x, so the keyword swallows the book number and
    // becomes "Offen,39,". No valid book follows, and the other fields stay empty.
    QTest::newRow("unclosed-quote")
        << R"("Offen,39,"x",1,1)" << false << "Offen,39," << 0 << "" << 0 << 0;
}

void TestRegisterFile::parseRecord()
{
    QFETCH(QString, line);
    QFETCH(bool, readable);
    // The record starts with its defaults, so a field that parsing does not reach shows up as 0 or
    // empty.
    RegisterRecord record;
    QCOMPARE(RegisterFile::parseRecord(line, &record), readable);
    QTEST(record.keyword, "keyword");
    QTEST(int(record.book), "book");
    QTEST(record.referenceText, "text");
    QTEST(int(record.chapter), "chapter");
    QTEST(int(record.verse), "verse");
}

void TestRegisterFile::loadingStopsAtUnreadableLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<int>("failedLine");

    const QByteArray a = "\"A\",39,\"a\",1,1\r\n";
    const QByteArray b = "\"B\",40,\"b\",2,2\r\n";
    QTest::newRow("all-read") << a + b << QStringList{"A", "B"} << 0;
    // chopped(2) takes off the last CR LF; a final line without a line end must still be read.
    QTest::newRow("no-final-line-break") << a + b.chopped(2) << QStringList{"A", "B"} << 0;
    // A line of blanks is skipped like an empty one and does not end the loading.
    QTest::newRow("blank-lines-skipped") << a + "\r\n  \r\n" + b << QStringList{"A", "B"} << 0;
    // failedLine counts from 1, and 0 means that no line failed. The good line after the bad one
    // is not read.
    QTest::newRow("number-above-255-ends-loading")
        << a + "\"X\",39,\"x\",1,999\r\n" + b << QStringList{"A"} << 2;
    QTest::newRow("missing-field-ends-loading")
        << a + b + "\"X\",39,\"x\"\r\n" + a << QStringList{"A", "B"} << 3;
    QTest::newRow("first-line-bad") << "kaputt\r\n" + a << QStringList{} << 1;
    QTest::newRow("lf-only") << QByteArray("\"A\",39,\"a\",1,1\n\"B\",40,\"b\",2,2\n")
                             << QStringList{"A", "B"} << 0;
    // An empty file gives no records and no failure, while a missing file gives one empty record
    // in the test below.
    QTest::newRow("empty-file") << QByteArray() << QStringList{} << 0;
}

void TestRegisterFile::loadingStopsAtUnreadableLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, keywords);
    const RegisterFile::Contents contents = RegisterFile::decode(bytes);
    QStringList read;
    for (const RegisterRecord &r : contents.records)
        read.append(r.keyword);
    QCOMPARE(read, keywords);
    QTEST(contents.failedLine, "failedLine");
}

void TestRegisterFile::missingFileLeavesOneEmptyRecord()
{
    QTemporaryDir dir;
    const RegisterFile::Contents contents = RegisterFile::load(dir.filePath("Register.dat"));
    // The one default record means that a count of 1 does not prove that a file was found.
    QCOMPARE(contents.records, QList<RegisterRecord>{RegisterRecord{}});
}

void TestRegisterFile::umlautsSurviveTheRoundTrip()
{
    const QList<RegisterRecord> records{
        {QStringLiteral("Schöpfung"), 39, QStringLiteral("Gott sah, daß es gut war, 1.Mose"), 1,
         31},
        {QStringLiteral("Güte"), 53, QStringLiteral("Ärger, Öl, Übel, Maß – „Zitat“"), 103, 8}};
    QByteArray bytes;
    QString error;
    QVERIFY(RegisterFile::encode(records, &bytes, &error));
    // Windows-1252 bytes, CR LF line ends.
    QVERIFY(bytes.contains("Sch\xF6pfung"));
    QVERIFY(bytes.contains("G\xFCte"));
    // The dash and the curly quotes lie between 0x80 and 0x9F, where Windows-1252 differs from
    // Latin-1. The literal is split after DC because the b of "bel" is a hex digit and would be
    // read as part of the escape.
    QVERIFY(bytes.contains("\xC4rger, \xD6l, \xDC"
                           "bel, Ma\xDF \x96 \x84Zitat\x93"));
    QCOMPARE(bytes.count("\r\n"), 2);

    QTemporaryDir dir;
    QFile file(dir.filePath("Register.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const RegisterFile::Contents contents = RegisterFile::load(file.fileName());
    QCOMPARE(contents.failedLine, 0);
    // Whole records are compared, so the numbers must survive as well as the texts.
    QCOMPARE(contents.records, records);
}

void TestRegisterFile::encodeRefusesWhatTheFormatCannotCarry_data()
{
    QTest::addColumn<QString>("text");
    // A quote mark inside a quoted text would end the field early on reading.
    QTest::newRow("double-quote") << QStringLiteral("sagte \"ja\"");
    // A record takes one line, so a line break would cut it in two, and loading would stop there.
    QTest::newRow("line-break") << QStringLiteral("zwei\nZeilen");
    // Greek letters have no byte in Windows-1252. encode() must refuse them here, where the codec
    // alone would put '?' in their place and lose the text.
    QTest::newRow("outside-1252") << QStringLiteral("Ελπίς");
}

void TestRegisterFile::encodeRefusesWhatTheFormatCannotCarry()
{
    QFETCH(QString, text);
    QByteArray bytes;
    QString error;
    QVERIFY(!RegisterFile::encode({{text, 39, QStringLiteral("x"), 1, 1}}, &bytes, &error));
    // A refusal must come with a message besides the false result, so that the caller can say why.
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestRegisterFile)
#include "tst_registerfile.moc"
