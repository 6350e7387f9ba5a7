#pragma once

#include <QtGlobal>

// A place in the Bible: a translation slot, a book and, as far as known, chapter and verse, a
// heading or a text position in the book. Numbers count from 1 as readers count; the selectors
// list them from entry 0. Converting between the two happens here and nowhere else.
struct Passage
{
    static constexpr int None = 0;
    static constexpr qint32 NoPosition = -1;

    int translation = 0; // slot in the translation table
    int book = 0;        // BookIndex, 0..65
    int chapter = None;  // 1-based; None when not given
    int verse = None;    // 1-based; None when not given
    int heading = None;  // 1-based heading number; when given it wins over chapter and verse
    qint32 position = NoPosition; // a text position in the book; wins over everything else

    // The book's start, a chapter or a verse.
    static Passage at(int translation, int book, int chapter = None, int verse = None);
    static Passage atHeading(int translation, int book, int heading);
    static Passage atPosition(int translation, int book, qint32 position);
    // From selector entries (0-based); a negative entry is not given.
    static Passage fromEntries(int translation, int book, int chapterEntry, int verseEntry,
                               int headingEntry = -1);

    // A selector's entry for a number, and back: entry = number - 1, -1 for "not given".
    static int entryOf(int number) { return number > 0 ? number - 1 : -1; }
    static int numberOf(int entry) { return entry >= 0 ? entry + 1 : None; }

    int chapterEntry() const { return entryOf(chapter); }
    int verseEntry() const { return entryOf(verse); }
    int headingEntry() const { return entryOf(heading); }

    bool hasChapter() const { return chapter > 0; }
    bool hasVerse() const { return verse > 0; }
    bool hasHeading() const { return heading > 0; }
    bool hasPosition() const { return position >= 0; }

    friend bool operator==(const Passage &, const Passage &) = default;
};
