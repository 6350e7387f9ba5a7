/*
 * Checks the conversions and lookups of BookCatalogue: the numbering of books and chapters, the
 * book groups with their colours, and the names. Book indices run from 0 to 65, the numbers used
 * in files from 1 to 66 in an order of their own, and reading list numbers count the chapters of
 * all books from 0. Each data slot supplies picked rows, and Qt Test runs the slot of the same
 * name once per row. Two further tests loop over all books, and number conversions are checked in
 * both directions.
 */
#include "bookcatalogue.h"

#include <QTest>

#include <set>

using namespace BookCatalogue;

class TestBookCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileBookNumber_data();
    void fileBookNumber();
    void fileBookNumbersArePermutation();
    void readingListNumber_data();
    void readingListNumber();
    void readingListNumberRoundTrip();
    void groups_data();
    void groups();
    void groupColors_data();
    void groupColors();
    void names();
};

void TestBookCatalogue::fileBookNumber_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("fileBook");
    QTest::newRow("genesis") << 0 << 39;
    QTest::newRow("amos-first-in-file") << 29 << 1;
    QTest::newRow("zephaniah-last-in-file") << 35 << 66;
    QTest::newRow("revelation") << 65 << 47;
}

void TestBookCatalogue::fileBookNumber()
{
    QFETCH(int, book);
    QFETCH(int, fileBook);
    // The qualifier is needed: inside the class the plain name would find the test slot, not the
    // catalogue function.
    QCOMPARE(BookCatalogue::fileBookNumber(book), fileBook);
    QCOMPARE(bookIndexOfFileBookNumber(fileBook), book);
}

// Shows that the mapping is one to one without a second table: 66 different values with 1 as the
// lowest and 66 as the highest leave no gap and no repeat. The same loop adds up the chapters for
// the check against ChapterTotal.
void TestBookCatalogue::fileBookNumbersArePermutation()
{
    std::set<int> seen;
    int chapters = 0;
    for (int b = 0; b < BookCount; ++b) {
        seen.insert(BookCatalogue::fileBookNumber(b));
        chapters += chapterCount(b);
    }
    QCOMPARE(int(seen.size()), 66);
    QCOMPARE(*seen.begin(), 1);
    QCOMPARE(*seen.rbegin(), 66);
    QCOMPARE(chapters, ChapterTotal);
    QCOMPARE(bookIndexOfFileBookNumber(0), -1);
    QCOMPARE(bookIndexOfFileBookNumber(67), -1);
}

void TestBookCatalogue::readingListNumber_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("number");
    QTest::newRow("genesis-1") << 0 << 1 << 0;
    // Joel takes 24 numbers here, 876 to 899, which is why Amos 1 is 900. A change to that count
    // would shift the number of every later chapter.
    QTest::newRow("joel-1-counts-24-chapters") << 28 << 1 << 876;
    QTest::newRow("amos-1") << 29 << 1 << 900;
    QTest::newRow("psalm-150") << 18 << 150 << 627;
    QTest::newRow("revelation-1") << 65 << 1 << 1186;
    // The number is the count of chapters before the book plus the chapter less one: 1186 + 21 =
    // 1207.
    QTest::newRow("revelation-22") << 65 << 22 << 1207;
}

void TestBookCatalogue::readingListNumber()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, number);
    QCOMPARE(BookCatalogue::readingListNumber(book, chapter), number);
    // Both start at -1, which is no book and no chapter, so an output left unwritten fails the
    // comparison.
    int b = -1, c = -1;
    chapterOfReadingListNumber(number, &b, &c);
    QCOMPARE(b, book);
    QCOMPARE(c, chapter);
}

// Walks the chapters in catalogue order, so each must get the next number without a gap. The last
// chapter has 1207, which leaves the counter at 1208.
void TestBookCatalogue::readingListNumberRoundTrip()
{
    int expected = 0;
    for (int b = 0; b < BookCount; ++b) {
        for (int c = 1; c <= chapterCount(b); ++c) {
            QCOMPARE(BookCatalogue::readingListNumber(b, c), expected);
            int rb = -1, rc = -1;
            chapterOfReadingListNumber(expected, &rb, &rc);
            QCOMPARE(rb, b);
            QCOMPARE(rc, c);
            ++expected;
        }
    }
    QCOMPARE(expected, 1208);
}

void TestBookCatalogue::groups_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("oldTestament");
    QTest::addColumn<QString>("label");
    QTest::newRow("ester-last-history") << 16 << 1 << true << "AT Geschichtsbücher";
    QTest::newRow("job-first-poetry")
        << 17 << 2 << true << "AT Poetischebücher (Lehrbücher und Psalmen)";
    QTest::newRow("malachi-last-ot") << 38 << 3 << true << "AT Prophetenbücher";
    QTest::newRow("matthew-first-nt") << 39 << 4 << false << "NT Geschichtsbücher";
    QTest::newRow("romans") << 44 << 5 << false << "NT Briefe";
    QTest::newRow("jude") << 64 << 5 << false << "NT Briefe";
    QTest::newRow("revelation-alone") << 65 << 6 << false << "NT Prophetisches Buch";
}

void TestBookCatalogue::groups()
{
    QFETCH(int, book);
    QFETCH(int, group);
    QFETCH(bool, oldTestament);
    QFETCH(QString, label);
    // Qualified because the fetched variable group hides the function of that name.
    QCOMPARE(BookCatalogue::group(book), group);
    QCOMPARE(testament(book) == Testament::Old, oldTestament);
    QCOMPARE(groupLabel(book), label);
    // Both ends belong to the group: book 16 is still in group 1, book 17 already in group 2.
    QVERIFY(firstBookOfGroup(group) <= book && book <= lastBookOfGroup(group));
}

void TestBookCatalogue::groupColors_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("text");
    QTest::newRow("genesis-same") << 0 << QColor(132, 0, 0) << QColor(132, 0, 0)
                                  << QColor(255, 255, 255);
    QTest::newRow("obadiah-prophets")
        << 30 << QColor(255, 255, 123) << QColor(255, 192, 0) << QColor(0, 0, 0);
    QTest::newRow("mark-gospels") << 40 << QColor(90, 222, 156) << QColor(70, 202, 136)
                                  << QColor(0, 0, 0);
    QTest::newRow("revelation") << 65 << QColor(132, 0, 132) << QColor(132, 0, 132)
                                << QColor(255, 255, 255);
}

void TestBookCatalogue::groupColors()
{
    QFETCH(int, book);
    QFETCH(QColor, normal);
    QFETCH(QColor, highlight);
    QFETCH(QColor, text);
    QCOMPARE(groupColor(book, false), normal);
    QCOMPARE(groupColor(book, true), highlight);
    QCOMPARE(groupTextColor(book), text);
}

void TestBookCatalogue::names()
{
    QCOMPARE(longName(4), QStringLiteral("Fünfte Buch des Mose (Deuteronomium)"));
    QCOMPARE(shortName(10), QStringLiteral("1.Koenige"));
    QCOMPARE(abbreviation(10), QStringLiteral("1.Kön"));
    QCOMPARE(abbreviation(44), QStringLiteral("Röm"));
    QCOMPARE(groupSearchLabel(5), QStringLiteral("Briefe"));
    // The integer holds red in its lowest byte, then green, then blue: 255 + 192 * 256 = 49407 for
    // the highlight (255, 192, 0).
    QCOMPARE(colorToInt(groupColor(22, true)), 49407);
    QCOMPARE(colorFromInt(33023), QColor(255, 128, 0));
}

QTEST_APPLESS_MAIN(TestBookCatalogue)
#include "tst_bookcatalogue.moc"
