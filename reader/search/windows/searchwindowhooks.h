#pragma once

#include <functional>

class QWidget;

// What the multi-search and the heading list ask of other parts of the program. Each may stay
// empty; the window then skips the step, and a button that needs a missing opener stays
// disabled.
struct SearchWindowHooks
{
    static constexpr int FinishedClip = 629;
    static constexpr int ClickClip = 630;
    static constexpr int BookListedClip = 631;

    std::function<void(int clip)> playSound;
    // Opens a new text view; chapter and verse are selector entries (number - 1), a heading
    // entry of 0 or more selects by heading instead.
    std::function<void(int translationSlot, int bookIndex, int chapterEntry, int verseEntry,
                       int headingEntry)>
        openTextView;
    // Opens the book view at a place; a negative entry is skipped.
    std::function<void(int translationSlot, int bookIndex, int chapterEntry, int verseEntry,
                       int headingEntry)>
        openBookViewAt;
    // What a list window does with itself after it has shown a passage.
    std::function<void(QWidget *window)> applyAfterShowMode;
    // The book quick menu over the window's `Combo1`; returns the chosen entry.
    std::function<int(QWidget *window, int currentEntry, int colourLimit)> showBookQuickMenu;
};
