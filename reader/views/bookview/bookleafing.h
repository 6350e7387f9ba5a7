#pragma once

#include "bookpages.h"

#include <QColor>
#include <QString>

#include <optional>

struct LoadedBook;

// Which spread of the open book the book view shows and what goes on it. The view copies the
// page ranges into its page boxes and the texts into its labels.
class BookLeafing
{
public:
    // What the view shows of a spread.
    struct Spread
    {
        int leftPage = 0;
        PageBreakRecord left;
        std::optional<PageBreakRecord> right; // none behind the last page
        QString leftLabel;
        QString rightLabel;
        QString leftTip;  // the book's group and long name
        QString rightTip; // chapters, headings and pages of the book
        QColor labelColour;
        // Chapter and verse of the record holding the left page's start; none without verse
        // records.
        std::optional<ChapterVerse> leftPlace;
        qint32 end = 0; // the spread's text is [left.position, end)
    };

    // The current page while no spread is shown.
    static constexpr int NoPage = 3;

    // Takes the book's index and page table; the current page is NoPage until a spread shows.
    void open(int bookIndex, const LoadedBook &book);
    void close();

    const BookPages &pages() const { return m_pages; }
    const VerseIndex &index() const { return m_index; }
    int currentPage() const { return m_current; }
    // Whether the shown spread ends the book, or no spread shows: no turn goes further on.
    bool isAtLastSpread() const { return m_pages.isLastSpread(m_current); }

    // Pages 1 and 2. Nothing for a book without pages.
    std::optional<Spread> showFirst();
    // The spread delta pages on, within the book; nothing when no spread is shown.
    std::optional<Spread> turnBy(int delta);
    // The spread holding position; page 1 for a position before the first page.
    std::optional<Spread> showAt(qint32 position);
    // How far page button 0..5 turns: to the first page, 20 back, 2 back, 2 on, 20 on, to the
    // last page. Other numbers count as the nearest button.
    int buttonTurn(int button) const;

private:
    std::optional<Spread> show(int leftPage);

    BookPages m_pages;
    VerseIndex m_index;
    int m_book = -1;
    int m_current = NoPage;
};
