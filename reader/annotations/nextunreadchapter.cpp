/*
 * Finds the first unread chapter after the highest-numbered one read, wrapping round to the start
 * of the reading list. Read chapters are searched from the end, so gaps before the last one count
 * only after the wrap.
 */
#include "nextunreadchapter.h"

#include "bookcatalogue.h"
#include "readmatrix.h"

namespace NextUnreadChapter {
namespace {

bool isRead(const ReadMatrix &matrix, int number)
{
    int book = 0;
    int chapter = 0;
    BookCatalogue::chapterOfReadingListNumber(number, &book, &chapter);
    return matrix.isChapterRead(book, chapter);
}

} // namespace

RandomChapterChooser::Choice find(const ReadMatrix &matrix)
{
    constexpr int total = BookCatalogue::ChapterTotal;
    // With nothing read this stays -1, and the first step below tries number 0.
    int lastRead = -1;
    for (int n = total - 1; n >= 0 && lastRead < 0; --n) {
        if (isRead(matrix, n))
            lastRead = n;
    }
    for (int step = 1; step <= total; ++step) {
        const int n = (lastRead + step) % total;
        if (!isRead(matrix, n)) {
            int book = 0;
            int chapter = 0;
            BookCatalogue::chapterOfReadingListNumber(n, &book, &chapter);
            // The choice takes the chapter counted one lower than the catalogue gives it.
            return {book, chapter - 1};
        }
    }
    // Every chapter is read.
    return {};
}

UserMessage question(const RandomChapterChooser::Choice &choice)
{
    UserMessage message = RandomChapterChooser::question(choice);
    message.title = QStringLiteral("Nächstes ungelesenes Kapitel");
    return message;
}

} // namespace NextUnreadChapter
