/*
 * Keeps the flags in a plain array and checks each number before indexing it; a bad one is logged,
 * then reads as 0 or is not written.
 */
#include "readinglist.h"

#include <algorithm>

quint8 ReadingList::flag(int number) const
{
    if (!isValidNumber(number)) {
        qWarning("ReadingList: number %d outside 0..%d", number, Size - 1);
        return 0;
    }
    return m_flags[number];
}

void ReadingList::setFlag(int number, quint8 value)
{
    if (!isValidNumber(number)) {
        qWarning("ReadingList: number %d outside 0..%d", number, Size - 1);
        return;
    }
    m_flags[number] = value;
}

int ReadingList::readCount() const
{
    return int(std::count_if(m_flags.begin(), m_flags.end(), [](quint8 f) { return f != 0; }));
}
