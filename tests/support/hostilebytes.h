/*
 * Returns a changed copy of the given bytes after one to four random edits, all drawn from the
 * caller's generator, so the same seed and input give the same result.
 */
#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// Damages valid bytes the ways files get damaged and attackers damage them: flipped bits,
// cut ends, overwritten runs, extreme 32-bit values at 4-byte boundaries, repeated blocks.
inline QByteArray mutateBytes(QByteArray bytes, QRandomGenerator &rng)
{
    const int edits = 1 + int(rng.bounded(4));
    // A cut at position 0 empties the array and ends the loop, as no position is left to draw.
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const qsizetype at = qsizetype(rng.bounded(quint32(bytes.size())));
        switch (rng.bounded(6)) {
        case 0:
            bytes[at] = char(bytes[at] ^ (1 << rng.bounded(8)));
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2:
            for (qsizetype i = at; i < std::min(bytes.size(), at + 16); ++i)
                bytes[i] = char(rng.bounded(256));
            break;
        case 3: {
            static const quint32 extremes[] = {0,      1,      0x7fffffff, 0x80000000, 0xffffffff,
                                               0xffff, 0x8000, 7876,       7877};
            // Rounds down to a multiple of 4, so 10 becomes 8; with fewer than four bytes left
            // there, this edit changes nothing.
            const qsizetype aligned = at & ~qsizetype(3);
            if (aligned + 4 <= bytes.size()) {
                const quint32 v = extremes[rng.bounded(int(std::size(extremes)))];
                // Lowest byte first: 0x8000 is stored as 00 80 00 00.
                for (int i = 0; i < 4; ++i)
                    bytes[aligned + i] = char((v >> (8 * i)) & 0xff);
            }
            break;
        }
        case 4:
            bytes.insert(at, bytes.mid(at, qsizetype(rng.bounded(64))));
            break;
        default:
            bytes.remove(at, qsizetype(rng.bounded(32)));
            break;
        }
    }
    return bytes;
}
