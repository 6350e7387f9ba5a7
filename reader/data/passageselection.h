#pragma once

#include "passage.h"

#include <QList>

// What a window's passage selectors have chosen: translation, book, and the chapter, verse and
// heading entries with the sizes of their lists. Windows read the passage here, never from the
// selectors' texts; the selector bar keeps it in step with its lists.
class PassageSelection
{
public:
    static constexpr int NoEntry = -1;

    int translation() const { return m_translation; }
    int book() const { return m_book; }
    int chapterEntry() const { return m_chapterEntry; }
    int verseEntry() const { return m_verseEntry; }
    int headingEntry() const { return m_headingEntry; }
    int chapterCount() const { return int(m_chapterNumbers.size()); }
    int verseCount() const { return m_verseCount; }
    int headingCount() const { return m_headingCount; }
    // The number the chosen chapter entry stands for; 0 when none is chosen.
    int chapterNumber() const;
    // Translation, book, chapter number and verse number as chosen; the heading is left out,
    // as windows hand on the place by chapter and verse.
    Passage passage() const;

    // A translation slot; NoEntry when none is chosen.
    void setTranslation(int slot) { m_translation = slot; }
    // Another book, or the same one again: nothing below the book stays chosen and its lists
    // are empty until the book's contents are set.
    void setBook(int book);
    // The chapter numbers the chapter list shows, in order, and how many headings there are.
    void setContents(QList<int> chapterNumbers, int headingCount);
    // The verse list of the chosen chapter; no verse is chosen in it yet.
    void setVerseCount(int count);

    // Entries outside their list are refused (false) and change nothing; NoEntry always
    // clears. The verse list stays as it is until setVerseCount gives the chapter's.
    bool setChapterEntry(int entry);
    bool setVerseEntry(int entry);
    bool setHeadingEntry(int entry);

    // The entry a list offers again for one remembered from before a reload: the remembered
    // one, or the last when the list got shorter; NoEntry when none was chosen or the list is
    // empty.
    static int keptEntry(int remembered, int count);

private:
    static bool fits(int entry, int count) { return entry >= NoEntry && entry < count; }

    int m_translation = NoEntry;
    int m_book = NoEntry;
    QList<int> m_chapterNumbers;
    int m_verseCount = 0;
    int m_headingCount = 0;
    int m_chapterEntry = NoEntry;
    int m_verseEntry = NoEntry;
    int m_headingEntry = NoEntry;
};
