/*
 * Computes what the reading-list window shows and passes its edits on to the state. page() builds
 * its columns through bookAt() and column(), and column() takes its last line from footer().
 * Columns hold copies of the matrix's values, so after tick() or clear() the caller has to ask for
 * them again. The total in readCountText() comes from the flag list, not from the matrix.
 */
#include "readinglistpages.h"

#include "bookcatalogue.h"
#include "persistedstate.h"
#include "readinglist.h"
#include "readmatrix.h"

int ReadingListPages::bookAt(int page, int column)
{
    // No range check here; page 3, column 2 is book 20, and page 10, column 5 is book 65, the last
    // one.
    return page * ColumnCount + column;
}

QList<ReadingListPages::Column> ReadingListPages::page(const ReadMatrix &matrix, int page)
{
    QList<Column> columns;
    if (page < 0 || page > LastPage)
        return columns;
    for (int c = 0; c < ColumnCount; ++c)
        columns.append(column(matrix, bookAt(page, c)));
    return columns;
}

ReadingListPages::Column ReadingListPages::column(const ReadMatrix &matrix, int book)
{
    Column column;
    // A book outside the catalogue gives a column with book -1 and no ticks.
    if (book < 0 || book >= BookCatalogue::BookCount)
        return column;
    column.book = book;
    column.header = BookCatalogue::shortName(book);
    // The darker groups at both ends of the table carry white text.
    const bool white = book < 22 || book > 43;
    column.textColor = white ? QColor(Qt::white) : QColor(Qt::black);
    column.background = BookCatalogue::groupColor(book, false);
    const int chapters = BookCatalogue::chapterCount(book);
    // The tick at index n stands for chapter n + 1, the same offset that tick() applies to its
    // line.
    for (int chapter = 1; chapter <= chapters; ++chapter)
        column.ticks.append(matrix.isChapterRead(book, chapter));
    column.footer = footer(matrix, book);
    return column;
}

QString ReadingListPages::footer(const ReadMatrix &matrix, int book)
{
    if (book < 0 || book >= BookCatalogue::BookCount)
        return {};
    const int chapters = BookCatalogue::chapterCount(book);
    int read = 0;
    for (int chapter = 1; chapter <= chapters; ++chapter)
        read += matrix.isChapterRead(book, chapter) ? 1 : 0;
    return QString::number(read) + u'/' + QString::number(chapters);
}

QString ReadingListPages::readCountText(const ReadingList &list)
{
    return QStringLiteral("Gelesen %1 von 1208 Kapiteln").arg(list.readCount());
}

void ReadingListPages::tick(PersistedState &state, int page, int column, int line, bool read)
{
    // Without the column check, column 6 of page 0 would tick book 6, which is the first column of
    // page 1.
    if (page < 0 || page > LastPage || column < 0 || column >= ColumnCount) {
        qWarning("ReadingListPages: no column %d on page %d", column, page);
        return;
    }
    state.setChapterRead(bookAt(page, column), line + 1, read);
}

UserMessage ReadingListPages::clearQuestion()
{
    return UserMessage::keepingQuestion(
        QStringLiteral("Wollen Sie die Leseliste wirklich löschen ?"),
        QStringLiteral("Leseliste löschen"));
}

void ReadingListPages::clear(PersistedState &state)
{
    state.clearReadingList();
}

int ReadingListPages::pageAfterWheel(int page, int steps)
{
    // Three steps from page 9 give 12, held at 10; one step back from page 0 stays at 0.
    return qBound(0, page + steps, LastPage);
}

UserMessage ReadingListPages::firstOpeningTip()
{
    return UserMessage::information(
        QStringLiteral("In der Leseliste können Sie die Kapitel markieren die Sie schon gelesen "
                       "haben .\nSo können Sie schnell einsehen welche Kapitel Sie schon gelesen "
                       "haben ."),
        QStringLiteral("Tip"));
}
