#pragma once

#include <QString>
#include <QtGlobal>

// One match of the multi-search, placed in its verse. Chapter and verse are 0 for a match
// before the book's first verse.
struct SearchMatch
{
    // A damaged verse index can make a "verse" the rest of the book; the list shows a line.
    // Longer verse texts are cut to this many characters, the last one an ellipsis.
    static constexpr qsizetype MaxVerseTextLength = 2000;

    int bookIndex = 0;
    int chapter = 0;
    int verse = 0;
    qint32 position = 0; // of the match in the book's plain text
    QString verseText;

    // The result list's line: abbreviation, chapter "," verse, two blanks and the verse text,
    // e.g. "Joh3,16  16 Denn also hat Gott ...". The verse text part is cut as above.
    QString resultLine() const;

    // text itself when it has at most MaxVerseTextLength characters, else cut with "…".
    static QString capped(const QString &text);

    // The result list's item data: BookIndex + 256 * chapter + 65536 * verse, 8 bits each.
    int itemData() const;
    static void unpackItemData(int itemData, int *bookIndex, int *chapter, int *verse);

    friend bool operator==(const SearchMatch &, const SearchMatch &) = default;
};
