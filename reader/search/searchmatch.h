#pragma once

#include <QString>
#include <QtGlobal>

// One match of the multi-search, placed in its verse. Chapter and verse are 0 for a match
// before the book's first verse.
struct SearchMatch
{
    int bookIndex = 0;
    int chapter = 0;
    int verse = 0;
    qint32 position = 0; // of the match in the book's plain text
    QString verseText;

    // The result list's line: abbreviation, chapter "," verse, two blanks and the verse text,
    // e.g. "Joh3,16  16 Denn also hat Gott ...".
    QString resultLine() const;

    // The result list's item data: BookIndex + 256 * chapter + 65536 * verse, 8 bits each.
    int itemData() const;
    static void unpackItemData(int itemData, int *bookIndex, int *chapter, int *verse);

    friend bool operator==(const SearchMatch &, const SearchMatch &) = default;
};
