/*
 * Collects slots by a full scan; isUsed() keeps out free ones, whose default translation and book
 * are 0.
 */
#include "markedtextlist.h"

QList<int> MarkedTextList::slotsOf(int translation, int book) const
{
    QList<int> result;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const MarkedTextEntry &e = at(slot);
        if (e.translation == translation && e.book == book && isUsed(slot))
            result.append(slot);
    }
    return result;
}
