#pragma once

#include <QColor>
#include <QString>

// The fixed table of the 66 books in canonical order (BookIndex 0 = Genesis .. 65 = Revelation)
// with their names, position in a data file, chapter counts and groups.
//
// Every operation takes a BookIndex 0..65; callers never pass another value.
namespace BookCatalogue {

constexpr int BookCount = 66;
constexpr int ChapterTotal = 1208; // sum of the chapter counts: the reading list's size
constexpr int GroupCount = 6;

enum class Testament { Old, New };

QString longName(int bookIndex);
QString shortName(int bookIndex);
QString abbreviation(int bookIndex);

// 1..66: the book's number inside a data file; its section-table position is this - 1.
int fileBookNumber(int bookIndex);
// The BookIndex of a file book number 1..66, -1 for anything else.
int bookIndexOfFileBookNumber(int fileBookNumber);
int chapterCount(int bookIndex);

// Running chapter number 0..1207 over the whole Bible; chapter is 1-based.
int readingListNumber(int bookIndex, int chapter);
// Inverse of readingListNumber: the book and 1-based chapter of number 0..1207.
void chapterOfReadingListNumber(int number, int *bookIndex, int *chapter);

int group(int bookIndex); // 1..6
Testament testament(int bookIndex);
int firstBookOfGroup(int group);
int lastBookOfGroup(int group);

QColor groupColor(int bookIndex, bool highlight);
QColor groupTextColor(int bookIndex);
QString groupLabel(int bookIndex);   // the book view's label
QString groupSearchLabel(int group); // the label of the search and heading-list scopes
QString bookViewGroupLabel(int group);
inline QString contentsLabel()
{
    return QStringLiteral("Inhalt und Anhang");
}
inline QColor contentsColor()
{
    return QColor(64, 128, 128);
}

// A colour as one integer: R + 256*G + 65536*B, as the settings and lists store colours.
inline int colorToInt(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
inline QColor colorFromInt(int v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

} // namespace BookCatalogue
