/*
 * Formats a match as a line for a result list and packs its book, chapter and verse into one int
 * that can be unpacked again.
 */
#include "searchmatch.h"

#include "bookcatalogue.h"

QString SearchMatch::resultLine() const
{
    return BookCatalogue::abbreviation(bookIndex) + QString::number(chapter) + QLatin1Char(',') +
           QString::number(verse) + QLatin1String("  ") + capped(verseText);
}

QString SearchMatch::capped(const QString &text)
{
    if (text.size() <= MaxVerseTextLength)
        return text;
    // One character is given up so that the ellipsis fits within the maximum.
    return text.first(MaxVerseTextLength - 1) + QChar(0x2026);
}

int SearchMatch::itemData() const
{
    // Book 42, chapter 3, verse 16 give 42 + 768 + 1048576 = 1049386. Only numbers from 0 to 255
    // come back unchanged.
    return (bookIndex & 0xff) | ((chapter & 0xff) << 8) | ((verse & 0xff) << 16);
}

void SearchMatch::unpackItemData(int itemData, int *bookIndex, int *chapter, int *verse)
{
    *bookIndex = itemData & 0xff;
    *chapter = (itemData >> 8) & 0xff;
    *verse = (itemData >> 16) & 0xff;
}
