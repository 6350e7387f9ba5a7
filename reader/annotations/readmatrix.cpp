/*
 * Converts between the flat flag list and the table per book and chapter. Both directions walk the
 * books in catalogue order with one running number, so their loops must stay alike. A flag of 7
 * becomes -1 and comes back as 1.
 */
#include "readmatrix.h"

#include "readinglist.h"

// Checks the table's bounds, not the book's chapter count: index 60 in a 50-chapter book is
// accepted, but toReadingList() passes over it.
bool ReadMatrix::isValidPlace(int book, int chapterIndex)
{
    if (book >= 0 && book < BookCatalogue::BookCount && chapterIndex >= 0 &&
        chapterIndex < ChapterPlaces)
        return true;
    qWarning("ReadMatrix: place (%d, %d) outside the table", book, chapterIndex);
    return false;
}

qint16 ReadMatrix::place(int book, int chapterIndex) const
{
    return isValidPlace(book, chapterIndex) ? m_places[book][chapterIndex] : Unread;
}

void ReadMatrix::setPlace(int book, int chapterIndex, qint16 value)
{
    if (isValidPlace(book, chapterIndex))
        m_places[book][chapterIndex] = value;
}

ReadMatrix ReadMatrix::fromReadingList(const ReadingList &list)
{
    ReadMatrix matrix;
    // Not reset between books: if the first has 50 chapters, the second starts at flag 50.
    int number = 0;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        const int chapters = BookCatalogue::chapterCount(book);
        for (int c = 0; c < chapters; ++c, ++number)
            matrix.m_places[book][c] = list.isRead(number) ? Read : Unread;
    }
    return matrix;
}

ReadingList ReadMatrix::toReadingList() const
{
    ReadingList list;
    int number = 0;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        const int chapters = BookCatalogue::chapterCount(book);
        for (int c = 0; c < chapters; ++c, ++number)
            list.setFlag(number, m_places[book][c] == Read ? 1 : 0);
    }
    return list;
}

void MarkChapterRead(ReadMatrix &matrix, ReadingList &list, int book, int chapter)
{
    if (book < 0 || book >= BookCatalogue::BookCount || chapter < 1 ||
        chapter > BookCatalogue::chapterCount(book)) {
        qWarning("MarkChapterRead: no chapter %d in book %d", chapter, book);
        return;
    }
    matrix.setPlace(book, chapter - 1, ReadMatrix::Read);
    // Rebuilds the whole list, so flags that the matrix does not have are lost; the two must match
    // before the call.
    list = matrix.toReadingList();
}
