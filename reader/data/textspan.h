#pragma once

#include <QtGlobal>

#include <algorithm>

// A run of characters in a loaded book, as a stored start and length describe it. Stored
// values come from the settings store and from imported lists, so either may be anything a
// 32-bit number holds: the end is taken in 64 bits, where start + length cannot wrap round to
// the text's beginning, and both ends are then cut to the text 0..last.
struct TextSpan
{
    int from = 0; // the first position, where a selection's anchor goes
    int to = 0;   // the position after the run, where the selection's cursor goes

    static constexpr TextSpan of(qint64 start, qint64 length, int last)
    {
        const qint64 top = std::max(last, 0);
        return {int(std::clamp<qint64>(start, 0, top)),
                int(std::clamp<qint64>(start + length, 0, top))};
    }

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};
