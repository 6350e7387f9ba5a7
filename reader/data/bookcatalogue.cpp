/*
 * Answers questions about a book from two constant tables, Books and Groups, plus a running
 * chapter count derived from Books at compile time. A book is addressed by its row in Books, a
 * group by a number that starts at 1, so group lookups subtract 1 before indexing. Functions that
 * take a book but need group data go through groupOf(), which relies on group() to find the range.
 * Nothing here changes at run time, so calls may come in any order, but indexes are used as given,
 * without a range check.
 */
#include "bookcatalogue.h"

#include <array>

namespace BookCatalogue {
namespace {

// A row's place in Books is the book's index, so moving or inserting a row also shifts the ranges
// in Groups, the boundary in testament() and the running chapter numbers.
struct Book
{
    const char *longName;
    // Spelled in plain ASCII ("2.Koenige", "Sprueche"), while longName and abbreviation keep their
    // umlauts ("2.Kön").
    const char *shortName;
    const char *abbreviation;
    // Independent of the row order: Genesis is row 0 but has number 39, Amos is row 29 and has
    // number 1. Each number from 1 to 66 occurs once, which makes the reverse lookup unambiguous.
    int fileBookNumber;
    int chapters;
};

// Texts are UTF-8 literals; the names are fixed German texts.
constexpr std::array<Book, BookCount> Books = {{
    {"Erstes Buch des Mose (Genesis)", "1.Mose", "1.Mose", 39, 50},
    {"Zweites Buch des Mose (Exodus)", "2.Mose", "2.Mose", 40, 40},
    {"Drittes Buch des Mose (Levitikus)", "3.Mose", "3.Mose", 41, 27},
    {"Viertes Buch des Mose (Numeri)", "4.Mose", "4.Mose", 42, 36},
    {"Fünfte Buch des Mose (Deuteronomium)", "5.Mose", "5.Mose", 43, 34},
    {"Buch Josua", "Josua", "Jos", 26, 24},
    {"Buch Richter", "Richter", "Ri", 54, 21},
    {"Buch Rut", "Rut", "Rut", 56, 4},
    {"Erstes Buch Samuel", "1.Samuel", "1.Sam", 58, 31},
    {"Zweites Buch Samuel", "2.Samuel", "2.Sam", 59, 24},
    {"Erstes Buch Könige", "1.Koenige", "1.Kön", 29, 22},
    {"Zweite Buch Könige", "2.Koenige", "2.Kön", 30, 25},
    {"Erstes Buch Chronik", "1.Chronik", "1.Chr", 6, 29},
    {"Zweites Buch Chronik", "2.Chronik", "2.Chr", 7, 36},
    {"Buch Esra", "Esra", "Esr", 10, 10},
    {"Buch Nehemia", "Nehemia", "Neh", 45, 13},
    {"Buch Ester", "Ester", "Est", 11, 10},
    {"Buch Hiob", "Hiob", "Hiob", 17, 42},
    {"Psalmen", "Psalm", "Ps", 53, 150},
    {"Sprüche", "Sprueche", "Spr", 60, 31},
    {"Prediger(Koheleth)", "Prediger", "Pred", 52, 12},
    {"Hoheslied", "Hohelied", "Hid", 18, 8},
    {"Buch Jesaja", "Jesaja", "Jes", 22, 66},
    {"Buch Jeremia", "Jeremia", "Jer", 21, 52},
    {"Klagelieder", "Klagelieder", "Klgl", 28, 5},
    {"Buch Hesekiel", "Hesekiel", "Hes", 16, 48},
    {"Buch Daniel", "Daniel", "Dan", 8, 12},
    {"Buch Hosea", "Hosea", "Hos", 19, 14},
    {"Buch Joel", "Joel", "Joel", 23, 24},
    {"Buch Amos", "Amos", "Am", 1, 9},
    {"Buch Obadja", "Obadja", "Obd", 46, 1},
    {"Buch Jona", "Jona", "Jona", 25, 4},
    {"Buch Micha", "Micha", "Mi", 38, 7},
    {"Buch Nahum", "Nahum", "Nah", 44, 3},
    {"Buch Habakuk", "Habakuk", "Hab", 13, 3},
    {"Buch Zephanja", "Zephanja", "Zef", 66, 3},
    {"Buch Haggai", "Haggai", "Hag", 14, 2},
    {"Buch Sacharja", "Sacharja", "Sach", 57, 14},
    {"Buch Maleachi", "Maleachi", "Mal", 35, 3},
    {"Buch Matthäus", "Matthaeus", "Mt", 37, 28},
    {"Buch Markus", "Markus", "Mk", 36, 16},
    {"Buch Lukas", "Lukas", "Lk", 34, 24},
    {"Buch Johannes", "Johannes", "Joh", 24, 21},
    {"Apostelgeschichte", "Apostel", "Apg", 2, 28},
    {"Brief an die Römer", "Roemer", "Röm", 55, 16},
    {"Erster Brief an die Korinther", "1.Korinther", "1.Kor", 32, 16},
    {"Zweiter Brief an die Korinther", "2.Korinther", "2.Kor", 33, 13},
    {"Brief an die Galater", "Galater", "Gal", 12, 6},
    {"Brief an die Epheser", "Epheser", "Eph", 9, 6},
    {"Brief an die Philipper", "Philipper", "Phil", 51, 4},
    {"Brief an die Kolosser", "Kolosser", "Kol", 31, 3},
    {"Erster Brief Thessalonicher", "1.Thessalonicher", "1.Thess", 61, 5},
    {"Zweiter Brief Thessalonicher", "2.Thessalonicher", "2.Thess", 62, 3},
    {"Erster Brief an Thimotheus", "1.Timotheus", "1.Tim", 63, 6},
    {"Zweiter Brief an Thimotheus", "2.Timotheus", "2.Tim", 64, 4},
    {"Brief an Titus", "Titus", "Tit", 65, 3},
    {"Brief an Philemon", "Philemon", "Phlm", 50, 1},
    {"Brief an die Hebräer", "Hebraeer", "Hebr", 15, 13},
    {"Brief an Jakobus", "Jakobus", "Jak", 20, 5},
    {"Erster Brief Petrus", "1.Petrus", "1.Petr", 48, 5},
    {"Zweiter Brief Petrus", "2.Petrus", "2.Petr", 49, 3},
    {"Erster Brief Johannes", "1.Johannes", "1.Joh", 3, 5},
    {"Zweiter Brief Johannes", "2.Johannes", "2.Joh", 4, 1},
    {"Dritter Brief Johannes", "3.Johannes", "3.Joh", 5, 1},
    {"Brief an Judas", "Judas", "Jud", 27, 1},
    {"Buch der Offenbarung", "Offenbarung", "Offb", 47, 22},
}};

// A run of neighbouring books that share labels and colours; first and last are both book indexes
// and both belong to the group.
struct Group
{
    int first;
    int last;
    const char *searchLabel;
    const char *bookViewLabel;
    QRgb color;
    // Differs from color only in the third and fourth group; the others repeat the same value.
    QRgb highlight;
    bool whiteText;
};

// The ranges follow each other without gap or overlap from 0 to 65. group() depends on that,
// because it compares with last alone.
constexpr std::array<Group, GroupCount> Groups = {{
    {0, 16, "Geschichtsbücher AT", "AT Geschichtsbücher", qRgb(132, 0, 0), qRgb(132, 0, 0), true},
    {17, 21, "Poetische Bücher", "AT Poetischebücher (Lehrbücher und Psalmen)", qRgb(255, 0, 0),
     qRgb(255, 0, 0), true},
    {22, 38, "Prophetische Bücher AT", "AT Prophetenbücher", qRgb(255, 255, 123), qRgb(255, 192, 0),
     false},
    {39, 43, "Geschichtsbücher NT", "NT Geschichtsbücher", qRgb(90, 222, 156), qRgb(70, 202, 136),
     false},
    {44, 64, "Briefe", "NT Briefe", qRgb(0, 0, 255), qRgb(0, 0, 255), true},
    {65, 65, "Prophetisches Buch NT", "NT Prophetisches Buch", qRgb(132, 0, 132), qRgb(132, 0, 132),
     true},
}};

// Sums the chapters of all books before each one: Genesis gets 0, Exodus 50, Leviticus 50 + 40 =
// 90. The number is stored before the book's own chapters are added, so it is the zero-based
// number of that book's first chapter.
constexpr std::array<int, BookCount> firstChapterNumbers()
{
    std::array<int, BookCount> numbers{};
    int n = 0;
    for (int i = 0; i < BookCount; ++i) {
        numbers[i] = n;
        n += Books[i].chapters;
    }
    return numbers;
}
constexpr std::array<int, BookCount> FirstChapterNumbers = firstChapterNumbers();
// Stops the build when the table and ChapterTotal disagree. The 22 is the chapter count of the
// last row and has to follow it if that row changes.
static_assert(FirstChapterNumbers[BookCount - 1] + 22 == ChapterTotal);

// Turns the group number, which starts at 1, into an index; the reference stays valid because
// Groups is static.
const Group &groupOf(int bookIndex)
{
    return Groups[group(bookIndex) - 1];
}

} // namespace

QString longName(int bookIndex)
{
    return QString::fromUtf8(Books[bookIndex].longName);
}
QString shortName(int bookIndex)
{
    return QString::fromUtf8(Books[bookIndex].shortName);
}
QString abbreviation(int bookIndex)
{
    return QString::fromUtf8(Books[bookIndex].abbreviation);
}
int fileBookNumber(int bookIndex)
{
    return Books[bookIndex].fileBookNumber;
}
int chapterCount(int bookIndex)
{
    return Books[bookIndex].chapters;
}

// Searches the rows because the file order has no formula: 39 gives 0, 1 gives 29.
int bookIndexOfFileBookNumber(int number)
{
    for (int i = 0; i < BookCount; ++i) {
        if (Books[i].fileBookNumber == number)
            return i;
    }
    return -1;
}

// Chapter 3 of Exodus (index 1) gives 50 + 3 - 1 = 52.
int readingListNumber(int bookIndex, int chapter)
{
    return FirstChapterNumbers[bookIndex] + chapter - 1;
}

// Walks back from the last book to the first one that starts at or before the number. For 52,
// Leviticus starts at 90 and is passed over, Exodus starts at 50 and is taken, and the chapter is
// 52 - 50 + 1 = 3. The number is not clamped: 1208 would give chapter 23 of the last book. Both
// pointers are written unconditionally and must not be null.
void chapterOfReadingListNumber(int number, int *bookIndex, int *chapter)
{
    int book = BookCount - 1;
    while (book > 0 && FirstChapterNumbers[book] > number)
        --book;
    *bookIndex = book;
    *chapter = number - FirstChapterNumbers[book] + 1;
}

// The first group whose last book is not before the index wins: 17 exceeds 16 but not 21, so it
// belongs to group 2.
int group(int bookIndex)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (bookIndex <= Groups[g].last)
            return g + 1;
    }
    return GroupCount;
}

// 38 is the last book of the third group; this boundary is written out here and does not follow a
// change in Groups.
Testament testament(int bookIndex)
{
    return bookIndex <= 38 ? Testament::Old : Testament::New;
}
// Here and in the functions below that take g, it must be 1..6 as group() returns it, since g - 1
// goes straight into the array.
int firstBookOfGroup(int g)
{
    return Groups[g - 1].first;
}
int lastBookOfGroup(int g)
{
    return Groups[g - 1].last;
}

QColor groupColor(int bookIndex, bool highlight)
{
    const Group &g = groupOf(bookIndex);
    const QRgb rgb = highlight ? g.highlight : g.color;
    // Built inline: the search tool links no graphics library for it.
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// White on the dark group colours, black on the light ones of the third and fourth group.
QColor groupTextColor(int bookIndex)
{
    return groupOf(bookIndex).whiteText ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

// Takes a book index, unlike bookViewGroupLabel(), which returns the same text for a group number.
// Mixing them up compiles, as both take an int.
QString groupLabel(int bookIndex)
{
    return QString::fromUtf8(groupOf(bookIndex).bookViewLabel);
}
QString groupSearchLabel(int g)
{
    return QString::fromUtf8(Groups[g - 1].searchLabel);
}
QString bookViewGroupLabel(int g)
{
    return QString::fromUtf8(Groups[g - 1].bookViewLabel);
}

} // namespace BookCatalogue
