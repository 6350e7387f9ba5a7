#pragma once

#include "sectionrecords.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of the two quick menus, as plain functions.
namespace QuickMenuRules {

// The book menu: 30 buttons, 10 rows of 3.
constexpr int BookButtons = 30;
constexpr int BookColumns = 3;
// The heading menu: 10 buttons in one column.
constexpr int HeadingButtons = 10;
// The heading list passes this colouring limit, so that its group entries stay black.
constexpr int HeadingListColourLimit = 66;
// The text view and the book view colour every entry.
constexpr int ViewColourLimit = 10000;

// 0 for fewer than 30 entries, else (n - 30) / 3 rounded to the nearest whole number.
int bookScrollMaximum(int entryCount);
// (current - 15) / 3 rounded, at most the maximum; a negative value gives 0.
int bookStartPosition(int currentIndex, int scrollMaximum);
// The entry shown on button `button` at scroll position `position`.
inline int bookEntryOfButton(int position, int button)
{
    return BookColumns * position + button;
}

// The face colour of book selector entry k: its group colour (not the highlight) below the
// limit, else black. Entries that are no book (k >= 66) are black as well.
QColor bookEntryColour(int entry, int colourLimit);

// A caption of 19 or more characters becomes its first 15 characters and "...".
QString bookButtonCaption(const QString &text);

struct ButtonColours
{
    QColor face;
    QColor text;
    QColor hotFace; // while the pointer is over the button
    QColor hotText;
    friend bool operator==(const ButtonColours &, const ButtonColours &) = default;
};
// Text in the group's text colour (white for entries >= 66); the hot colours equal the plain
// ones, except that entries >= 66 turn black with white text.
ButtonColours bookButtonColours(int entry, const QColor &entryColour);

// max(0, n - 10).
int headingScrollMaximum(int entryCount);
// The current index, limited to 0..maximum.
int headingStartPosition(int currentIndex, int scrollMaximum);

// "[" chapter "," verse "] " + selector text, one per heading selector entry: chapter and verse
// of the first verse record behind the heading's position; without one, those of the previous
// heading (0 and 0 for the first).
QStringList headingEntries(const QStringList &selectorTexts, const QList<HeadingRecord> &headings,
                           const QList<VerseIndexRecord> &verses);

// A heading entry without its "[c,v]" prefix and without a part from a "(" behind the first
// character on, blanks removed.
QString headingButtonText(const QString &entry);
constexpr int HeadingCaptionCut = 60;
// The shortened text when it fits the button, else its first 60 characters and "...".
// Measured against the button itself: a fixed limit of 230 twips would cut every heading.
QString headingButtonCaption(const QString &shortened, int textWidth, int availableWidth);

// Top-left corner of a window of `size` centred on the pointer and moved back inside the
// screen: right and bottom edges not beyond it, left and top not before its origin.
QPoint placeOnPointer(const QSize &size, const QPoint &pointer, const QRect &screen);

// The banner's gradient: the band height (h / 255, at least 1), and the colour of the band
// `distance` pixels above the bottom edge of a surface h pixels high.
int logoBandHeight(int surfaceHeight);
QColor logoBandColour(const QColor &start, const QColor &end, int distance, int surfaceHeight);

} // namespace QuickMenuRules
