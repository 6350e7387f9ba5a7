/*
 * Builds passages from reader numbers or selector entries, turning a chapter, verse, heading or
 * position out of range into its "not given" value; translation and book are taken as they come.
 */
#include "passage.h"

Passage Passage::at(int translation, int book, int chapter, int verse)
{
    Passage p;
    p.translation = translation;
    p.book = book;
    p.chapter = chapter > 0 ? chapter : None;
    p.verse = verse > 0 ? verse : None;
    return p;
}

Passage Passage::atHeading(int translation, int book, int heading)
{
    Passage p = at(translation, book);
    p.heading = heading > 0 ? heading : None;
    return p;
}

Passage Passage::atPosition(int translation, int book, qint32 position)
{
    Passage p = at(translation, book);
    p.position = position >= 0 ? position : NoPosition;
    return p;
}

Passage Passage::fromEntries(int translation, int book, int chapterEntry, int verseEntry,
                             int headingEntry)
{
    // Entries 0 and 2 become chapter 1 and verse 3; entry -1 becomes None.
    Passage p = at(translation, book, numberOf(chapterEntry), numberOf(verseEntry));
    p.heading = numberOf(headingEntry);
    return p;
}
