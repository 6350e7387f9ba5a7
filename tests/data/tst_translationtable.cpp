/*
 * Writes small translation files into temporary folders and checks how they are found, sorted into
 * slots and read back. discover() lists the files of a folder, and assign() walks that list in
 * order, putting each title and path in the slot that the file's own number names. Assignment
 * stops at the first damaged file, keeps what it had placed before and records that file's path.
 * Further tests read book sections back and check how folder and file names are joined.
 */
#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "btdformat.h"
#include "programfolder.h"
#include "recordingsink.h"
#include "translationtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestTranslationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void assignment_data();
    void assignment();
    void discoveryTakesFirstTwenty();
    void twentyFilesFillEverySlot();
    void folderWithUmlautsAndSpaces();
    void fiveMegabyteBook_data();
    void fiveMegabyteBook();
    void selectorItems();
    void join_data();
    void join();
    void fileExists();
};

namespace {

// name:number[:bad] items; "bad" makes a file whose version is too new.
void makeFiles(const QString &folder, const QStringList &specs)
{
    // The third field may be absent: value(2) then gives an empty string, so "a:0" makes a good
    // file with number 0. A failed QVERIFY leaves this helper but not the test that called it.
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        BibleTextWriter w;
        w.setTitle(QStringLiteral("Titel ") + parts[0]);
        w.setTranslationNumber(parts[1].toInt());
        if (parts.value(2) == QLatin1String("bad"))
            w.setFormatVersion(364);
        // A title of spaces counts as damage in assign(), just as a version that is too new does.
        if (parts.value(2) == QLatin1String("blank"))
            w.setTitle(QStringLiteral("  "));
        QVERIFY(w.write(folder + QLatin1Char('/') + parts[0] + QStringLiteral(".btd")));
    }
}

} // namespace

void TestTranslationTable::assignment_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("slots"); // "slot=title" for every slot in use
    QTest::addColumn<QString>("damaged");   // the file that ended the assignment
    // Both files ask for slot 0; a comes first in the list and b then takes its place.
    QTest::newRow("later-same-number-wins")
        << QStringList{"a:0", "b:0"} << QStringList{"0=Titel b"} << QString();
    // A number outside 0 to 19 drops that file alone: b still gets slot 3 and nothing is recorded
    // as damaged.
    QTest::newRow("number-25-skipped")
        << QStringList{"a:25", "b:3"} << QStringList{"3=Titel b"} << QString();
    QTest::newRow("negative-number-skipped")
        << QStringList{"a:-1", "b:4"} << QStringList{"4=Titel b"} << QString();
    QTest::newRow("too-new-stops")
        << QStringList{"a:1", "b:2:bad", "c:3"} << QStringList{"1=Titel a"} << "b.btd";
    QTest::newRow("blank-title-stops")
        << QStringList{"a:1", "b:2:blank", "c:3"} << QStringList{"1=Titel a"} << "b.btd";
    // The stop comes before anything is placed, so the good files b and c get no slot either.
    QTest::newRow("first-damaged-hides-all")
        << QStringList{"a:1:bad", "b:2", "c:3"} << QStringList{} << "a.btd";
    QTest::newRow("slot-19") << QStringList{"a:19"} << QStringList{"19=Titel a"} << QString();
}

void TestTranslationTable::assignment()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, slots);
    QFETCH(QString, damaged);
    QTemporaryDir dir;
    makeFiles(dir.path(), files);
    RecordingSink sink;
    TranslationTable table;
    table.assign(TranslationTable::discover(dir.path()));
    QStringList got;
    // Slots are walked upwards, so the expected list has to be in slot order, not in file order.
    for (int s = 0; s < TranslationTable::SlotCount; ++s) {
        if (table.inUse(s)) {
            got.append(QString::number(s) + QLatin1Char('=') + table.entry(s).title);
            QCOMPARE(table.entry(s).slot, s);
            QVERIFY(table.path(s).endsWith(QStringLiteral(".btd")));
        }
    }
    QCOMPARE(got, slots);
    // The table holds the full path while the row gives the bare file name; an empty column means
    // that no damage was recorded.
    QCOMPARE(table.damagedFile(), damaged.isEmpty() ? QString() : dir.filePath(damaged));
    // The core names nothing itself; start-up shows the one message.
    QVERIFY(sink.messages.isEmpty());
}

void TestTranslationTable::discoveryTakesFirstTwenty()
{
    QTemporaryDir dir;
    QStringList specs;
    // Two digits with a leading zero make name order equal to number order. f20 gets number 20 %
    // 20 = 0, the same as f00, and would replace it in slot 0 if it were listed.
    for (int i = 0; i < 22; ++i)
        specs.append(QStringLiteral("f%1:%2").arg(i, 2, 10, QLatin1Char('0')).arg(i % 20));
    makeFiles(dir.path(), specs);
    QFile(dir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    const QStringList found = TranslationTable::discover(dir.path());
    QCOMPARE(found.size(), 20);
    QVERIFY(found.first().endsWith(QStringLiteral("f00.btd")));
    QVERIFY(found.last().endsWith(QStringLiteral("f19.btd")));
    TranslationTable table;
    table.assign(found);
    QCOMPARE(table.entry(0).title, QStringLiteral("Titel f00")); // f20 was not considered
    QVERIFY(TranslationTable::discover(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

void TestTranslationTable::twentyFilesFillEverySlot()
{
    // Numbers given backwards: the slot is the file's own number, not its place.
    QTemporaryDir dir;
    QStringList specs;
    // File f00 gets number 19 and f19 gets 0, so slot s must show the title of file 19 - s;
    // filling by place in the list would put f00 in slot 0.
    for (int i = 0; i < 20; ++i)
        specs.append(QStringLiteral("f%1:%2").arg(i, 2, 10, QLatin1Char('0')).arg(19 - i));
    makeFiles(dir.path(), specs);
    TranslationTable table;
    table.assign(TranslationTable::discover(dir.path()));
    for (int s = 0; s < TranslationTable::SlotCount; ++s) {
        QVERIFY(table.inUse(s));
        QCOMPARE(table.entry(s).title,
                 QStringLiteral("Titel f%1").arg(19 - s, 2, 10, QLatin1Char('0')));
    }
    QVERIFY(table.damagedFile().isEmpty());
}

void TestTranslationTable::folderWithUmlautsAndSpaces()
{
    QTemporaryDir base;
    const QString folder =
        base.filePath(QStringLiteral("Programme für Bibeln/Lesepult Übersetzungen ä ö ü ß"));
    // The folder name has two levels and the files are written straight into the inner one, so
    // both are made first.
    QVERIFY(QDir().mkpath(folder));
    BibleTextWriter w;
    w.setTitle(QStringLiteral("Schlachter Übersetzung"));
    w.setTranslationNumber(4);
    w.setSection(0, BtdFormat::RichText, QByteArray("{\\rtf1 Am Anfang}"));
    QVERIFY(w.write(folder + QStringLiteral("/Schlachter Ü 2000.btd")));
    makeFiles(folder, {QStringLiteral("Zweite Bibel:5")});

    const QStringList found = TranslationTable::discover(folder);
    QCOMPARE(found.size(), 2);
    TranslationTable table;
    table.assign(found);
    QCOMPARE(table.entry(4).title, QStringLiteral("Schlachter Übersetzung"));
    QCOMPARE(table.path(4), folder + QStringLiteral("/Schlachter Ü 2000.btd"));
    QCOMPARE(table.entry(5).title, QStringLiteral("Titel Zweite Bibel"));
    const BibleTextFile::Section section =
        BibleTextFile::readSection(table.path(4), 0, BtdFormat::RichText);
    QVERIFY2(section.ok(), qPrintable(section.message));
    QCOMPARE(section.bytes, QByteArray("{\\rtf1 Am Anfang}"));
    // Paths the program builds in such a folder keep every character.
    QCOMPARE(ProgramFolder::join(folder, QStringLiteral("\\Register.dat")),
             folder + QStringLiteral("/Register.dat"));
}

void TestTranslationTable::fiveMegabyteBook_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("zlib") << 1;
    QTest::newRow("stored") << 0;
}

void TestTranslationTable::fiveMegabyteBook()
{
    QFETCH(int, compression);
    // Text that compresses no better than a real book: words from a fixed generator.
    QByteArray text = "{\\rtf1\\ansi ";
    // The fixed seed gives the same text in each run, and the unsigned product below wraps at 32
    // bits by the rules of the language.
    quint32 seed = 12345;
    while (text.size() < 5 * 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        // (seed >> 16) % 9 is 0 to 8, so words have 2 to 10 letters, each taken from the seed
        // shifted by one more bit; about one word in eleven ends a paragraph.
        const int length = 2 + int((seed >> 16) % 9);
        for (int i = 0; i < length; ++i)
            text.append(char('a' + (seed >> (i + 3)) % 26));
        text.append((seed >> 8) % 11 == 0 ? ".\\par " : " ");
    }
    text.append('}');
    QTemporaryDir dir;
    BibleTextWriter w;
    w.setTitle(QStringLiteral("Große Bibel"));
    w.setCompression(compression);
    w.setSection(0, BtdFormat::RichText, text);
    w.setSection(65, BtdFormat::RichText, QByteArray("{\\rtf1 Amen.}"));
    const QString path = dir.filePath(QStringLiteral("gross.btd"));
    QVERIFY(w.write(path));
    TranslationTable table;
    table.assign(TranslationTable::discover(dir.path()));
    // No translation number was set, and the file lands in slot 0.
    QVERIFY(table.inUse(0));
    const BibleTextFile::Section big = BibleTextFile::readSection(path, 0, BtdFormat::RichText);
    QVERIFY2(big.ok(), qPrintable(big.message));
    // Comparing the sizes first makes a short read show both numbers before the contents are
    // compared.
    QCOMPARE(big.bytes.size(), text.size());
    QVERIFY(big.bytes == text);
    // The books after the big one are found at their own place.
    QCOMPARE(BibleTextFile::readSection(path, 65, BtdFormat::RichText).bytes,
             QByteArray("{\\rtf1 Amen.}"));
}

void TestTranslationTable::selectorItems()
{
    QTemporaryDir dir;
    makeFiles(dir.path(), {"x:7", "y:3"});
    TranslationTable table;
    table.assign(TranslationTable::discover(dir.path()));
    const auto items = table.selectorItems();
    // Items come in slot order: x is found first by name but holds slot 7, so y in slot 3 leads.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].title, QStringLiteral("Titel y"));
    QCOMPARE(items[0].slot, 3);
    QCOMPARE(items[1].title, QStringLiteral("Titel x"));
    QCOMPARE(items[1].slot, 7);
    QVERIFY(!table.isEmpty());
    table.clear();
    QVERIFY(table.isEmpty());
    // 25 lies past the last slot, 19; path() answers such a number with an empty string.
    QVERIFY(table.path(25).isEmpty());
}

void TestTranslationTable::join_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::newRow("plain") << "/opt/lp"
                           << "a.btd"
                           << "/opt/lp/a.btd";
    QTest::newRow("folder-ends-with-slash") << "/opt/lp/"
                                            << "a.btd"
                                            << "/opt/lp/a.btd";
    QTest::newRow("name-starts-with-slash") << "/opt/lp"
                                            << "/a.btd"
                                            << "/opt/lp/a.btd";
    // Backslashes become slashes, giving C:/lp/ and /sub/a.btd; the leading slash of the name is
    // dropped, so a single one stands at the join.
    QTest::newRow("backslashes") << "C:\\lp\\"
                                 << "\\sub\\a.btd"
                                 << "C:/lp/sub/a.btd";
    // Of //a one slash goes, leaving /a, and the separator put before it makes /opt//a.
    QTest::newRow("only-one-leading-dropped") << "/opt"
                                              << "//a"
                                              << "/opt//a";
}

void TestTranslationTable::join()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(ProgramFolder::join(folder, name), joined);
}

void TestTranslationTable::fileExists()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.btd"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QVERIFY(ProgramFolder::fileExists(file));
    QVERIFY(!ProgramFolder::fileExists(QStringLiteral("   ")));
    QVERIFY(!ProgramFolder::fileExists(dir.path())); // a folder is not a file
    QVERIFY(!ProgramFolder::fileExists(dir.filePath(QStringLiteral("b.btd"))));
}

QTEST_APPLESS_MAIN(TestTranslationTable)
#include "tst_translationtable.moc"
