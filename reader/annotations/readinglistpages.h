#pragma once

#include "usermessage.h"

#include <QColor>
#include <QList>
#include <QString>

class PersistedState;
class ReadingList;
class ReadMatrix;

// The reading-list window's pages: six book columns per page, eleven pages for the 66 books.
// Each column has a header with the book's short name, one tick line per chapter and a
// footer "read/chapters".
class ReadingListPages
{
public:
    static constexpr int ColumnCount = 6;
    static constexpr int PageCount = 11;
    static constexpr int LastPage = PageCount - 1;

    struct Column
    {
        int book = -1;
        QString header;
        QColor textColor;  // of header and footer
        QColor background; // of header and footer: the book's group colour
        QList<bool> ticks; // chapter 1 first
        QString footer;
    };

    // The book of a column: page * 6 + column.
    static int bookAt(int page, int column);
    // The six columns of a page; none for a page outside 0..10.
    static QList<Column> page(const ReadMatrix &matrix, int page);
    static Column column(const ReadMatrix &matrix, int book);
    static QString footer(const ReadMatrix &matrix, int book);

    // "Gelesen <n> von 1208 Kapiteln".
    static QString readCountText(const ReadingList &list);

    // Ticks or unticks the chapter of a line (0-based) in a column of the page.
    static void tick(PersistedState &state, int page, int column, int line, bool read);

    static UserMessage clearQuestion();
    // Clears every flag; the window then shows page 0.
    static void clear(PersistedState &state);

    // The page after turning the mouse wheel by steps (toward the user positive), one page a
    // step, staying within 0..10.
    static int pageAfterWheel(int page, int steps);

    // Shown when the window opens for the first time in a run.
    static UserMessage firstOpeningTip();
};
