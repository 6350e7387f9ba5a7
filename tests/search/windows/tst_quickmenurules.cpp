/*
 * Checks the arithmetic and text rules behind the quick menus with plain values, without creating
 * a menu. Nearly all tests are pairs: a _data() slot fills a table, and the slot of the same name
 * fetches one row at a time and compares the results of the rule functions. Some results feed the
 * next rule, as the menus need them to: the scroll maximum limits the start position, which in
 * turn gives the entry on a button, and an entry's colour becomes the face of its button.
 */
#include "quickmenurules.h"

#include "bookcatalogue.h"

#include <QTest>

using namespace QuickMenuRules;

// The quick menus' rules as tables: scrolling, captions, colours, placement and the banner.
class TestQuickMenuRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table by name: a slot runs once for each row of the slot called the same
    // plus "_data", so the two must be renamed together.
    void bookScroll_data();
    void bookScroll();
    void bookButtonCaption_data();
    void bookButtonCaption();
    void bookEntryColour_data();
    void bookEntryColour();
    void bookButtonColours_data();
    void bookButtonColours();
    void headingScroll_data();
    void headingScroll();
    void headingEntries();
    void headingButtonText_data();
    void headingButtonText();
    void headingButtonCaption_data();
    void headingButtonCaption();
    void placement_data();
    void placement();
    void logoBands_data();
    void logoBands();
};

// The expected values follow from 30 buttons in rows of three. The maximum is (entries - 30) / 3,
// rounded: 66 entries give 12, and 32 give 2/3, so 1. The start is (current - 15) / 3, rounded and
// kept between 0 and the maximum: 40 gives 25/3, so 8, which puts entry 40 on button 16, near the
// middle; 65 would give 17 and is held at 12.
void TestQuickMenuRules::bookScroll_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("firstEntry");

    QTest::newRow("66 books at 40: row 8") << 66 << 40 << 12 << 8 << 24;
    QTest::newRow("66 books at 0: top") << 66 << 0 << 12 << 0 << 0;
    QTest::newRow("66 books at 15") << 66 << 15 << 12 << 0 << 0;
    QTest::newRow("66 books at 17: 2/3 rounds up") << 66 << 17 << 12 << 1 << 3;
    QTest::newRow("66 books at 16: 1/3 rounds down") << 66 << 16 << 12 << 0 << 0;
    QTest::newRow("66 books at 65: the maximum") << 66 << 65 << 12 << 12 << 36;
    QTest::newRow("75 entries of the heading list") << 75 << 74 << 15 << 15 << 45;
    QTest::newRow("31 entries: 1/3 rounds to 0") << 31 << 30 << 0 << 0 << 0;
    QTest::newRow("32 entries: 2/3 rounds to 1") << 32 << 31 << 1 << 1 << 3;
    QTest::newRow("30 entries") << 30 << 29 << 0 << 0 << 0;
    QTest::newRow("no entries") << 0 << 0 << 0 << 0 << 0;
}

void TestQuickMenuRules::bookScroll()
{
    QFETCH(int, entries);
    QFETCH(int, current);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, firstEntry);
    QCOMPARE(bookScrollMaximum(entries), maximum);
    // The start position is computed from the maximum checked just above, so a wrong maximum can
    // make this comparison fail as well.
    QCOMPARE(bookStartPosition(current, maximum), start);
    QCOMPARE(bookEntryOfButton(start, 0), firstEntry);
    // Button 29 is the last one, so entries run on without gaps over all the buttons: at position
    // 12 they are 36 to 65. The function is not told the number of entries; the row without
    // entries still yields 29 here, so the caller has to check the range.
    QCOMPARE(bookEntryOfButton(start, 29), firstEntry + 29);
}

// Up to 18 characters stay whole. Longer texts keep their first 15 and get three dots, which makes
// 18 again: "Geschichtsbücher AT" has 19 and becomes "Geschichtsbüche...".
void TestQuickMenuRules::bookButtonCaption_data()
{
    // Qt Test turns the plain literals of the rows into QString from UTF-8, so an umlaut counts as
    // one character in the lengths.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("short") << "1.Mose"
                           << "1.Mose";
    QTest::newRow("18 characters in full") << "ABCDEFGHIJKLMNOPQR"
                                           << "ABCDEFGHIJKLMNOPQR";
    QTest::newRow("19 characters cut") << "ABCDEFGHIJKLMNOPQRS"
                                       << "ABCDEFGHIJKLMNO...";
    QTest::newRow("group label of 22") << "Prophetische Bücher AT"
                                       << "Prophetische Bü...";
    QTest::newRow("group label of 19") << "Geschichtsbücher AT"
                                       << "Geschichtsbüche...";
    QTest::newRow("16 characters") << "Poetische Bücher"
                                   << "Poetische Bücher";
    QTest::newRow("empty") << ""
                           << "";
}

void TestQuickMenuRules::bookButtonCaption()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    // The qualification is needed: inside the class the test slot of the same name hides the
    // function of the namespace. The other tests named after their rule do the same.
    QCOMPARE(QuickMenuRules::bookButtonCaption(text), caption);
}

// An entry has the colour of its book group only if it is below the limit and below 66; otherwise
// it is black. The limit itself is already black: with 66, entry 65 is purple and entry 66 black.
void TestQuickMenuRules::bookEntryColour_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QColor>("colour");
    const QColor black(0, 0, 0);
    QTest::newRow("Genesis, views") << 0 << 10000 << QColor(132, 0, 0);
    QTest::newRow("Psalms, views") << 18 << 10000 << QColor(255, 0, 0);
    QTest::newRow("Isaiah, not the highlight") << 22 << 10000 << QColor(255, 255, 123);
    QTest::newRow("Matthew, not the highlight") << 39 << 10000 << QColor(90, 222, 156);
    QTest::newRow("Romans") << 44 << 66 << QColor(0, 0, 255);
    QTest::newRow("Revelation below 66") << 65 << 66 << QColor(132, 0, 132);
    QTest::newRow("first group entry") << 66 << 66 << black;
    QTest::newRow("last group entry") << 74 << 66 << black;
    // A limit of 10000 is never reached by an entry, so here the number of books alone decides
    // that entry 70 is black.
    QTest::newRow("beyond the books, views") << 70 << 10000 << black;
    QTest::newRow("limit 0") << 3 << 0 << black;
}

void TestQuickMenuRules::bookEntryColour()
{
    QFETCH(int, entry);
    QFETCH(int, limit);
    QFETCH(QColor, colour);
    QCOMPARE(QuickMenuRules::bookEntryColour(entry, limit), colour);
}

// Entries 38, 43 and 64 are the last of their colours; bookEntryColour_data() has the next colour
// at 39, 44 and 65. Text is black on the light yellow and green faces and white on the others, and
// the hot colours repeat the normal ones.
void TestQuickMenuRules::bookButtonColours_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("hotFace");
    QTest::addColumn<QColor>("hotText");
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    QTest::newRow("group 1 white") << 0 << white << QColor(132, 0, 0) << white;
    QTest::newRow("group 2 white") << 17 << white << QColor(255, 0, 0) << white;
    QTest::newRow("group 3 black") << 38 << black << QColor(255, 255, 123) << black;
    QTest::newRow("group 4 black") << 43 << black << QColor(90, 222, 156) << black;
    QTest::newRow("group 5 white") << 64 << white << QColor(0, 0, 255) << white;
    QTest::newRow("group 6 white") << 65 << white << QColor(132, 0, 132) << white;
    QTest::newRow("66: hot black, text white") << 66 << white << black << white;
    QTest::newRow("74") << 74 << white << black << white;
}

void TestQuickMenuRules::bookButtonColours()
{
    QFETCH(int, entry);
    QFETCH(QColor, text);
    QFETCH(QColor, hotFace);
    QFETCH(QColor, hotText);
    // The face has no column of its own. It is computed with limit 66, so that entries 66 and 74
    // come in black, and is handed on as the menu would use it.
    const QColor face = QuickMenuRules::bookEntryColour(entry, 66);
    const ButtonColours c = QuickMenuRules::bookButtonColours(entry, face);
    QCOMPARE(c.face, face);
    QCOMPARE(c.text, text);
    QCOMPARE(c.hotFace, hotFace);
    QCOMPARE(c.hotText, hotText);
}

// Here ten buttons show one entry each and a scroll step moves by one. The maximum is entries -
// 10, at least 0, and the start is the current entry itself, held between 0 and the maximum: of 40
// headings, 25 starts at 25, 35 at 30 and -1 at 0.
void TestQuickMenuRules::headingScroll_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::newRow("3 headings") << 3 << 2 << 0 << 0;
    QTest::newRow("10 headings") << 10 << 9 << 0 << 0;
    QTest::newRow("11 headings at 10") << 11 << 10 << 1 << 1;
    QTest::newRow("40 headings at 25") << 40 << 25 << 30 << 25;
    QTest::newRow("40 headings at 35: the maximum") << 40 << 35 << 30 << 30;
    QTest::newRow("none chosen") << 40 << -1 << 30 << 0;
}

void TestQuickMenuRules::headingScroll()
{
    QFETCH(int, entries);
    QFETCH(int, current);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QCOMPARE(headingScrollMaximum(entries), maximum);
    QCOMPARE(headingStartPosition(current, maximum), start);
}

void TestQuickMenuRules::headingEntries()
{
    // The third number of a verse record is compared with the number of a heading record; the
    // first two are the chapter and verse that appear in the prefix.
    const QList<VerseIndexRecord> verses = {{1, 1, 10}, {1, 2, 50}, {2, 1, 90}, {2, 2, 130}};
    // A heading before 1:1, one before 2:1, one behind the last verse's start, and a selector
    // entry without a record.
    const QList<HeadingRecord> headings = {
        {QStringLiteral("A"), 5}, {QStringLiteral("B"), 85}, {QStringLiteral("C"), 140}};
    // The visible text comes from these selector texts, matched to the records by index. The names
    // in the records do not appear in the result.
    const QStringList texts = {QStringLiteral("Anfang"), QStringLiteral("Mitte"),
                               QStringLiteral("Ende"), QStringLiteral("Rest")};
    // Each heading takes the first verse that starts beyond it: 5 leads to 10, so [1,1], and 85 to
    // 90, so [2,1]. Nothing lies beyond 140, so the third keeps the values of the one before, and
    // so does the fourth, which has no record.
    QCOMPARE(QuickMenuRules::headingEntries(texts, headings, verses),
             QStringList({QStringLiteral("[1,1] Anfang"), QStringLiteral("[2,1] Mitte"),
                          QStringLiteral("[2,1] Ende"), QStringLiteral("[2,1] Rest")}));
    // Without a verse behind the first heading: 0 and 0.
    QCOMPARE(QuickMenuRules::headingEntries({QStringLiteral("Nur")}, {{QStringLiteral("N"), 500}},
                                            verses),
             QStringList({QStringLiteral("[0,0] Nur")}));
}

// The bracketed prefix goes first, then the surrounding blanks, then everything from an opening
// parenthesis on. A parenthesis as the first character does not cut, since nothing would be left
// of the text.
void TestQuickMenuRules::headingButtonText_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("prefix removed") << "[1,1] Die Schöpfung"
                                    << "Die Schöpfung";
    QTest::newRow("part in parentheses") << "[2,1] Der Garten (Eden)"
                                         << "Der Garten";
    QTest::newRow("parenthesis at the start stays") << "[3,4] (Ein Zusatz)"
                                                    << "(Ein Zusatz)";
    QTest::newRow("parenthesis second") << "[3,4] A(b)"
                                        << "A";
    QTest::newRow("blanks") << "[10,12]    Weit  "
                            << "Weit";
    QTest::newRow("no prefix") << "Ohne Vers"
                               << "Ohne Vers";
}

void TestQuickMenuRules::headingButtonText()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QCOMPARE(QuickMenuRules::headingButtonText(entry), text);
}

// Two conditions must hold for a cut: the width exceeds the space, and the text has more than 60
// characters. The width is passed in as a number, so no font has to be measured.
void TestQuickMenuRules::headingButtonCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    // The button leaves 390 pixels for its text.
    const QString seventy = QStringLiteral("x").repeated(70);
    QTest::newRow("fits") << "Die Schöpfung" << 90 << "Die Schöpfung";
    QTest::newRow("fits exactly") << seventy << 390 << seventy;
    QTest::newRow("too wide, long text")
        << seventy << 391 << QStringLiteral("x").repeated(60) + "...";
    // Even at 900 pixels a text of exactly 60 characters stays as it is, without dots.
    QTest::newRow("too wide, 60 characters") << seventy.left(60) << 900 << seventy.left(60);
}

void TestQuickMenuRules::headingButtonCaption()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, caption);
    QCOMPARE(QuickMenuRules::headingButtonCaption(text, width, 390), caption);
}

// The menu is centred on the pointer and then pushed back onto the screen. "Right edge" gives 1000
// - 200 = 800, but 1024 - 400 = 624 is the furthest left edge that fits.
void TestQuickMenuRules::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("corner");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("centred") << QSize(400, 300) << QPoint(500, 400) << screen << QPoint(300, 250);
    QTest::newRow("left edge") << QSize(400, 300) << QPoint(10, 400) << screen << QPoint(0, 250);
    QTest::newRow("top edge") << QSize(400, 300) << QPoint(500, 5) << screen << QPoint(300, 0);
    QTest::newRow("right edge") << QSize(400, 300) << QPoint(1000, 400) << screen
                                << QPoint(624, 250);
    QTest::newRow("bottom right corner")
        << QSize(400, 300) << QPoint(1023, 767) << screen << QPoint(624, 468);
    // 1024 - 1200 is negative, so the correction for the left and top edges must come after the
    // one for right and bottom.
    QTest::newRow("larger than the screen keeps the top left")
        << QSize(1200, 900) << QPoint(500, 400) << screen << QPoint(0, 0);
    // 1030 - 200 = 830 lies on the neighbouring screen and is moved to 1024: the limits are those
    // of the given rectangle, not 0.
    QTest::newRow("second screen")
        << QSize(400, 300) << QPoint(1030, 10) << QRect(1024, 0, 800, 600) << QPoint(1024, 0);
}

void TestQuickMenuRules::placement()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, corner);
    QCOMPARE(placeOnPointer(size, pointer, screen), corner);
}

// The distance is counted from the bottom, and each colour channel moves from start to end by
// distance / height. Half way, red is 10 + 156 / 2 = 88.
void TestQuickMenuRules::logoBands_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QColor>("colour");
    const QColor start(10, 36, 106);
    const QColor end(166, 202, 240);
    Q_UNUSED(start);
    Q_UNUSED(end);
    QTest::newRow("bottom band is the start") << 270 << 1 << 0 << QColor(10, 36, 106);
    QTest::newRow("half way") << 200 << 1 << 100 << QColor(88, 119, 173);
    // Red would be 10 + 156 / 300 = 10.52 and green 36.55; rounding would give 11 and 37, so this
    // row pins down the truncation.
    QTest::newRow("truncated") << 300 << 1 << 1 << QColor(10, 36, 106);
    QTest::newRow("tall surface: bands of 2") << 600 << 2 << 300 << QColor(88, 119, 173);
    QTest::newRow("top reaches the end") << 255 << 1 << 255 << QColor(166, 202, 240);
}

void TestQuickMenuRules::logoBands()
{
    QFETCH(int, height);
    QFETCH(int, band);
    QFETCH(int, distance);
    QFETCH(QColor, colour);
    QCOMPARE(logoBandHeight(height), band);
    QCOMPARE(logoBandColour(QColor(10, 36, 106), QColor(166, 202, 240), distance, height), colour);
}

// No GUI application exists here, so a test that creates a widget or measures a font cannot be
// added without changing this macro.
QTEST_GUILESS_MAIN(TestQuickMenuRules)
#include "tst_quickmenurules.moc"
