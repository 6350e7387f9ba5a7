/*
 * Reads one book from a translation file: formatted text into the caller's document, then
 * headings, verse records and, for a book font size, the page table. Each part may fail on its
 * own; its message is noted and reading goes on.
 */
#include "bookload.h"

#include "bookcatalogue.h"
#include "booktext.h"

#include <QTextDocument>

namespace BookLoad {

LoadedBook load(const QString &path, int bookIndex, int fontKind, QTextDocument *text)
{
    LoadedBook book;
    const auto note = [&book](const QString &problem) {
        if (!book.problems.contains(problem))
            book.problems.append(problem);
    };
    const int position = BookCatalogue::fileBookNumber(bookIndex) - 1;
    text->clear(); // a failed load leaves the document as it was
    const bool ownSizes = fontKind == OwnSizes;
    const auto loaded = BookText::load(path, position, text, fontKind, ownSizes);
    if (!loaded)
        note(loaded.error());
    const auto headings = SectionRecords::readHeadings(path, position);
    if (!headings)
        note(headings.error());
    const auto verses = SectionRecords::readVerseIndex(path, position);
    if (!verses)
        note(verses.error());
    // Built after the text load because the index also takes the document's plain text. Records
    // that could not be read count as empty lists.
    book.index = VerseIndex(verses.valueOr({}), headings.valueOr({}), text->toPlainText());
    if (ownSizes)
        return book;
    const auto pages = SectionRecords::readPageTable(path, position, fontKind);
    if (!pages)
        note(pages.error());
    if (loaded && !text->isEmpty())
        book.pages = pages.valueOr({});
    return book;
}

} // namespace BookLoad
