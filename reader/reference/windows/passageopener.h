#pragma once

class QWidget;

// What the register asks of the rest of the program: the two views and what a list window
// does after it has shown a passage. Entries are 0-based (chapter - 1, verse - 1).
class PassageOpener
{
public:
    virtual ~PassageOpener() = default;
    virtual void openInTextView(int slot, int bookIndex, int chapterEntry, int verseEntry) = 0;
    virtual void openInBookView(int slot, int bookIndex, int chapterEntry, int verseEntry) = 0;
    virtual void applyAfterShowMode(QWidget *window) = 0;
};
