/*
 * Keeps the chosen entries within the sizes of their lists. A change higher up clears what lies
 * below: setBook() empties the contents, setContents() drops chapter and heading, and
 * setVerseCount() drops the verse.
 */
#include "passageselection.h"

#include <algorithm>

int PassageSelection::chapterNumber() const
{
    // The number comes from the list, not from entry + 1: with the chapters {1, 3}, entry 1 means
    // chapter 3.
    return m_chapterEntry >= 0 ? m_chapterNumbers.at(m_chapterEntry) : 0;
}

Passage PassageSelection::passage() const
{
    // With no book chosen, -1 becomes book 0.
    return Passage::at(m_translation, std::max(m_book, 0), chapterNumber(),
                       Passage::numberOf(m_verseEntry));
}

void PassageSelection::setBook(int book)
{
    m_book = book;
    setContents({}, 0);
}

void PassageSelection::setContents(QList<int> chapterNumbers, int headingCount)
{
    m_chapterNumbers = std::move(chapterNumbers);
    m_headingCount = std::max(headingCount, 0);
    m_chapterEntry = NoEntry;
    m_headingEntry = NoEntry;
    setVerseCount(0);
}

void PassageSelection::setVerseCount(int count)
{
    m_verseCount = std::max(count, 0);
    m_verseEntry = NoEntry;
}

bool PassageSelection::setChapterEntry(int entry)
{
    if (!fits(entry, chapterCount()))
        return false;
    m_chapterEntry = entry;
    return true;
}

bool PassageSelection::setVerseEntry(int entry)
{
    if (!fits(entry, m_verseCount))
        return false;
    m_verseEntry = entry;
    return true;
}

bool PassageSelection::setHeadingEntry(int entry)
{
    if (!fits(entry, m_headingCount))
        return false;
    m_headingEntry = entry;
    return true;
}

int PassageSelection::keptEntry(int remembered, int count)
{
    if (remembered < 0 || count <= 0)
        return NoEntry;
    // Entry 7 remembered for a list now of 5 gives 4.
    return std::min(remembered, count - 1);
}
