/*
 * Checks how register records become list lines and labels, and how a typed beginning finds a list
 * entry. Records enter a BibleRegister through setRecords() or through load(), which reads the
 * register file from a folder. lines() then pairs each text with the index of its record. Labels
 * and the prefix search are tested from tables, where -1 means no book or no match.
 */
#include "bibleregister.h"
#include "prefixsearch.h"

#include <QTemporaryDir>
#include <QTest>

// The register's lines and labels, and the list boxes' prefix search they are found with.
class TestBibleRegister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesLeaveOutBlankKeywordsButCountThem();
    void referenceLabel_data();
    void referenceLabel();
    void loadFromFolder();
    void prefixSearch_data();
    void prefixSearch();
};

void TestBibleRegister::linesLeaveOutBlankKeywordsButCountThem()
{
    BibleRegister reg;
    reg.setRecords({{QStringLiteral("Liebe"), 32, QStringLiteral("Hohelied, 1.Kor"), 13, 4},
                    {QStringLiteral("   "), 39, QStringLiteral("leer"), 1, 1},
                    {QString(), 39, QStringLiteral("leer"), 1, 2},
                    {QStringLiteral("Gebet"), 37, QStringLiteral("Vaterunser, Mt"), 6, 9}});
    QCOMPARE(reg.count(), 4);
    const QList<BibleRegister::Line> lines = reg.lines();
    // The two records with blank keywords get no line, so the second line belongs to record 3, not
    // 1. Code that starts from a line must use its record index and not the row.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].text, QStringLiteral("Liebe - Hohelied, 1.Kor 13,4"));
    QCOMPARE(lines[0].record, 0);
    QCOMPARE(lines[1].text, QStringLiteral("Gebet - Vaterunser, Mt 6,9"));
    QCOMPARE(lines[1].record, 3);
}

void TestBibleRegister::referenceLabel_data()
{
    QTest::addColumn<int>("fileBook");
    QTest::addColumn<int>("bookIndex");
    QTest::addColumn<QString>("label");
    // File numbers do not follow the order of the books: 39 is index 0, while 1 is index 29. The
    // numbers 0 and 67 have no book, and their label keeps the blank before the chapter.
    QTest::newRow("genesis") << 39 << 0 << "1.Mose 3,4";
    QTest::newRow("amos-is-file-book-1") << 1 << 29 << "Amos 3,4";
    QTest::newRow("zephanja-is-file-book-66") << 66 << 35 << "Zephanja 3,4";
    QTest::newRow("book-0-has-no-name") << 0 << -1 << " 3,4";
    QTest::newRow("book-67-has-no-name") << 67 << -1 << " 3,4";
}

void TestBibleRegister::referenceLabel()
{
    QFETCH(int, fileBook);
    const RegisterRecord record{QStringLiteral("x"), quint8(fileBook), QString(), 3, 4};
    QTEST(BibleRegister::bookIndex(record), "bookIndex");
    QTEST(BibleRegister::referenceLabel(record), "label");
}

void TestBibleRegister::loadFromFolder()
{
    QTemporaryDir dir;
    BibleRegister reg;
    reg.load(dir.path());
    QCOMPARE(reg.count(), 1); // the missing file's one empty record
    QVERIFY(reg.lines().isEmpty());

    QFile file(dir.filePath(QLatin1String(BibleRegister::FileName)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second line lacks chapter and verse, so loading ends there and the well-formed third
    // line is not read. Lines are counted from 1.
    file.write("\"Taufe\",37,\"Mt\",3,16\r\n\"Bruch\",37,\"Mt\"\r\n\"Nie\",37,\"Mt\",1,1\r\n");
    file.close();
    reg.load(dir.path());
    QCOMPARE(reg.count(), 1);
    QCOMPARE(reg.failedLine(), 2);
    QCOMPARE(reg.records().first().keyword, QStringLiteral("Taufe"));
}

void TestBibleRegister::prefixSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    QTest::newRow("two-letters-any-case") << "ab" << 1;
    QTest::newRow("upper-case") << "ABR" << 2;
    QTest::newRow("umlaut") << "ägy" << 3;
    QTest::newRow("none-begins") << "xy" << -1;
    QTest::newRow("inside-a-word-is-no-match") << "bba" << -1;
    QTest::newRow("empty-is-the-first") << "" << 0;
}

void TestBibleRegister::prefixSearch()
{
    const QStringList entries{QStringLiteral("Aaron: Bruder des Mose"),
                              QStringLiteral("Abba: Vater"), QStringLiteral("Abraham: Stammvater"),
                              QStringLiteral("Ägypten: Land am Nil")};
    QFETCH(QString, typed);
    // Case is ignored, for umlauts too. "ab" fits both Abba and Abraham, and the first of them,
    // index 1, is returned.
    QTEST(PrefixSearch::firstStartingWith(entries, typed), "found");
}

QTEST_GUILESS_MAIN(TestBibleRegister)
#include "tst_bibleregister.moc"
