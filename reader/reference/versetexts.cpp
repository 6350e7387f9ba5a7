/*
 * Looks up single verses, reading a book's plain text and verse index on the first request and
 * keeping both in a hash.
 */
#include "versetexts.h"

#include "bookcatalogue.h"
#include "booktext.h"

VerseTexts::VerseTexts(const QString &dataFile)
    : m_path(dataFile)
{
}

const VerseTexts::Book &VerseTexts::book(int bookIndex)
{
    auto it = m_books.find(bookIndex);
    if (it != m_books.end())
        return *it;
    Book book;
    const int position = BookCatalogue::fileBookNumber(bookIndex) - 1;
    const auto plain = BookText::readPlainText(m_path, position);
    const auto index = SectionRecords::readVerseIndex(m_path, position);
    if (plain && index) {
        book.readable = true;
        book.plain = *plain;
        book.index = *index;
    }
    // A failed read is kept too, with an empty index, so the file is not tried again. The returned
    // reference holds only until the next insertion into the hash.
    return *m_books.insert(bookIndex, book);
}

std::optional<QString> VerseTexts::text(int bookIndex, int chapter, int verse)
{
    // Checked before book(), so no index outside the catalogue is read or cached.
    if (bookIndex < 0 || bookIndex >= BookCatalogue::BookCount)
        return std::nullopt;
    const Book &b = book(bookIndex);
    for (qsizetype i = 0; i < b.index.size(); ++i) {
        if (b.index[i].chapter == chapter && b.index[i].verse == verse)
            return SectionRecords::verseText(b.plain, b.index, i);
    }
    return std::nullopt;
}
