/*
 * Draws a proposal in two steps and words it for the reader. choose() collects the books that
 * still have an unread chapter, then the unread chapters of the book drawn; both draws go through
 * draw(), which keeps the source's number inside the list. question() turns the result into text,
 * or into the all-read message when there is none.
 */
#include "randomchapterchooser.h"

#include "bookcatalogue.h"
#include "readmatrix.h"

#include <QList>
#include <QRandomGenerator>

RandomChapterChooser::RandomChapterChooser(Source source)
    : m_source(std::move(source))
{
    if (!m_source)
        m_source = [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

int RandomChapterChooser::draw(int bound) const
{
    const int n = m_source(bound);
    // A source handed in may leave its range, and the number becomes a list index: 7 for a bound
    // of 3 is logged and becomes 2.
    if (n < 0 || n >= bound) {
        qWarning("RandomChapterChooser: %d outside 0..%d", n, bound - 1);
        return qBound(0, n, bound - 1);
    }
    return n;
}

RandomChapterChooser::Choice RandomChapterChooser::choose(const ReadMatrix &matrix) const
{
    QList<int> books;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        const int chapters = BookCatalogue::chapterCount(book);
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            if (!matrix.isChapterRead(book, chapter)) {
                books.append(book);
                break;
            }
        }
    }
    if (books.isEmpty())
        return {};
    const int book = books.at(draw(int(books.size())));
    QList<int> unread;
    for (int chapter = 1; chapter <= BookCatalogue::chapterCount(book); ++chapter) {
        if (!matrix.isChapterRead(book, chapter))
            unread.append(chapter - 1);
    }
    // Not empty here, since the book was listed for an unread chapter. With chapters 2 and 5
    // unread the list is {1, 4}; a draw of 1 gives chapterIndex 4, shown as chapter 5.
    return {book, unread.at(draw(int(unread.size())))};
}

UserMessage RandomChapterChooser::question(const Choice &choice)
{
    if (!choice.isValid() || choice.book >= BookCatalogue::BookCount)
        return allReadMessage();
    return UserMessage::question(QStringLiteral("Wollen Sie %1 Kapitel %2 lesen ?")
                                     .arg(BookCatalogue::longName(choice.book))
                                     .arg(choice.chapterIndex + 1),
                                 QStringLiteral("Zufallsauswahl"));
}

UserMessage RandomChapterChooser::allReadMessage()
{
    return UserMessage::information(QStringLiteral("Sie haben alle Kapitel gelesen ?!"),
                                    QStringLiteral("Zufallsauswahl"));
}
