/*
 * Holds the open book's index, page table and current left page, and assembles what the view shows
 * of a spread. Opening a book shows nothing yet; showFirst, turnBy and showAt pick a left page and
 * all end in show, which records it as current and collects ranges, labels and tips.
 */
#include "bookleafing.h"

#include "bookload.h"

#include "bookcatalogue.h"

#include <algorithm>
#include <array>

void BookLeafing::open(int bookIndex, const LoadedBook &book)
{
    m_book = bookIndex;
    m_index = book.index;
    m_pages.setTables(book.pages, m_index);
    m_current = NoPage;
}

void BookLeafing::close()
{
    m_book = -1;
    m_index = VerseIndex();
    m_pages.setTables({}, m_index);
    m_current = NoPage;
}

std::optional<BookLeafing::Spread> BookLeafing::showFirst()
{
    if (m_pages.pageCount() == 0)
        return std::nullopt;
    return show(1);
}

std::optional<BookLeafing::Spread> BookLeafing::turnBy(int delta)
{
    const int page = m_pages.turn(m_current, delta);
    if (page < 0)
        return std::nullopt;
    return show(page);
}

std::optional<BookLeafing::Spread> BookLeafing::showAt(qint32 position)
{
    // Needed because spreadAt answers 1 even without pages, and page 1 does not exist then.
    if (m_pages.pageCount() == 0)
        return std::nullopt;
    return show(m_pages.spreadAt(position));
}

int BookLeafing::buttonTurn(int button) const
{
    const int count = m_pages.pageCount();
    // A turn by the whole page count always overshoots, and BookPages::turn limits it to the first
    // or last spread. With 50 pages, 7 + 50 becomes 50 and then left page 49.
    const std::array<int, 6> turns = {-count, -20, -2, 2, 20, count};
    return turns[std::clamp(button, 0, 5)];
}

// leftPage must lie in 1 to pageCount, as page() does not check its number.
std::optional<BookLeafing::Spread> BookLeafing::show(int leftPage)
{
    m_current = leftPage;
    Spread spread;
    spread.leftPage = leftPage;
    spread.left = m_pages.page(leftPage);
    // A book with an odd number of pages ends on a left page, so right stays empty there.
    if (leftPage + 1 <= m_pages.pageCount())
        spread.right = m_pages.page(leftPage + 1);
    const BookPages::Labels labels = m_pages.labels(leftPage, BookCatalogue::shortName(m_book));
    spread.leftLabel = labels.left;
    spread.rightLabel = labels.right;
    if (!m_index.isEmpty())
        spread.leftPlace = labels.leftPlace;
    spread.leftTip =
        BookCatalogue::groupLabel(m_book) + QStringLiteral(", ") + BookCatalogue::longName(m_book);
    spread.rightTip = m_pages.bookSummary(int(m_index.headings().size()));
    spread.labelColour = BookCatalogue::groupColor(m_book, true);
    spread.end = m_pages.spreadEnd(leftPage);
    return spread;
}
