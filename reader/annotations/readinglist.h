#pragma once

#include "bookcatalogue.h"

#include <QtGlobal>

#include <array>

// Which chapters the user has read: one flag per ReadingListNumber 0..1207. This is the
// stored form; any non-zero flag counts as read, as older stores may hold other values.
class ReadingList
{
public:
    static constexpr int Size = BookCatalogue::ChapterTotal;

    static bool isValidNumber(int number) { return number >= 0 && number < Size; }

    // 0 for a number outside 0..1207.
    quint8 flag(int number) const;
    void setFlag(int number, quint8 value);
    bool isRead(int number) const { return flag(number) != 0; }

    // The number of chapters read (non-zero flags).
    int readCount() const;
    void clear() { m_flags.fill(0); }

    friend bool operator==(const ReadingList &, const ReadingList &) = default;

private:
    std::array<quint8, Size> m_flags{};
};
