/*
 * Scans all slots upwards; without isUsed(), cleared entries would match a passage at position 0
 * of translation 0, book 0.
 */
#include "notelist.h"

QList<int> NoteList::slotsIn(int translation, int book, qint32 first, qint32 last) const
{
    QList<int> result;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const NoteEntry &e = at(slot);
        if (e.translation == translation && e.book == book && e.position >= first &&
            e.position <= last && isUsed(slot))
            result.append(slot);
    }
    return result;
}
