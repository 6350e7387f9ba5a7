#pragma once

#include <functional>

class QPixmap;
class QWidget;

// Where the book view stands for the text view and the font-size menu.
struct BookViewPosition
{
    int chapter = 0;
    int verse = 0;
    int book = 0;        // BookIndex
    int translation = 0; // slot
};

// What the book view asks of other parts of the program. Each may stay empty; the view then
// skips the step or leaves the button that needs it disabled.
struct BookViewHooks
{
    static constexpr int ClickClip = 630;
    static constexpr int PageTurnClip = 632;

    std::function<void(int clip)> playSound;
    std::function<int(QWidget *view, int currentBook)> showBookQuickMenu;
    std::function<int(QWidget *view, int translationSlot, int bookIndex, int currentHeading)>
        showHeadingQuickMenu;
    // Opens a text view; chapter and verse are selector indices.
    std::function<void(int translationSlot, int bookIndex, int chapterEntry, int verseEntry)>
        openTextView;
    std::function<void()> popUpFontSizeMenu;
    std::function<void()> openNotesWindow;
    // The remembered skin's picture, asked once when the view loads; null for the built-in.
    std::function<QPixmap()> skinPicture;
};
