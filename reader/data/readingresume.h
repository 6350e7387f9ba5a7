#pragma once

#include "passage.h"

// Where the reader left off, kept between runs in a section of its own: the translation used
// last, the book view's book and page, and the text view's last passage ("Zuletzt gelesen").
struct ReadingResume
{
    static constexpr int None = -1;

    int translation = None; // slot of the translation chosen last in any view
    int bookViewTranslation = None;
    int bookViewBook = None; // BookIndex
    int bookViewPage = 0;    // the left page of the spread, 1-based; 0 when not known
    int textTranslation = None;
    int textBook = None;
    int textChapter = 0;
    int textVerse = 0;

    bool hasBookViewPlace() const { return bookViewTranslation >= 0 && bookViewBook >= 0; }
    bool hasTextPassage() const { return textTranslation >= 0 && textBook >= 0; }
    Passage textPassage() const
    {
        return Passage::at(textTranslation, textBook, textChapter, textVerse);
    }

    friend bool operator==(const ReadingResume &, const ReadingResume &) = default;
};
