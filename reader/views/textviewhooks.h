#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a text view asks of windows that other parts of the program provide. Each may stay
// empty while its part does not exist: the quick-menu and book-view buttons are then disabled,
// the note symbol does nothing and reading aloud says that speech output is missing.
struct TextViewHooks
{
    // The book quick menu over the view's book selector; returns the chosen book index.
    std::function<int(QWidget *view, int currentBook)> showBookQuickMenu;
    // The heading quick menu; returns the chosen heading index.
    std::function<int(QWidget *view, int translationSlot, int bookIndex, int currentHeading)>
        showHeadingQuickMenu;
    // Opens the book view at a place; chapter and verse are selector indices.
    std::function<void(int translationSlot, int bookIndex, int chapterEntry, int verseEntry)>
        openBookViewAt;
    // The notes window, opened from the note symbol.
    std::function<void()> openNotesWindow;
    // The speech window, shown modally, reading out the prepared text.
    std::function<void(const QString &speechText)> showSpeechWindow;
};
