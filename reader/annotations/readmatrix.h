#pragma once

#include "bookcatalogue.h"

#include <QtGlobal>

#include <array>

class ReadingList;

// The reading list per book and chapter, the form the reading-list window works on:
// -1 = read, 0 = unread. Places beyond a book's chapter count stay 0.
class ReadMatrix
{
public:
    static constexpr int ChapterPlaces = 151;
    static constexpr qint16 Read = -1;
    static constexpr qint16 Unread = 0;

    // chapterIndex is chapter - 1; 0 for a place outside the table.
    qint16 place(int book, int chapterIndex) const;
    void setPlace(int book, int chapterIndex, qint16 value);

    // chapter is 1-based; true only for a place that is exactly -1.
    bool isChapterRead(int book, int chapter) const { return place(book, chapter - 1) == Read; }

    // Each place of the catalogue's chapters becomes -1 when its flag is non-zero, else 0.
    static ReadMatrix fromReadingList(const ReadingList &list);
    // Each flag becomes 1 when its place is exactly -1, else 0.
    ReadingList toReadingList() const;

    friend bool operator==(const ReadMatrix &, const ReadMatrix &) = default;

private:
    static bool isValidPlace(int book, int chapterIndex);

    std::array<std::array<qint16, ChapterPlaces>, BookCatalogue::BookCount> m_places{};
};

// Marks chapter (1-based) of book as read in the matrix and folds the matrix into the list.
void MarkChapterRead(ReadMatrix &matrix, ReadingList &list, int book, int chapter);
