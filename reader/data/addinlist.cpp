/*
 * Changes the add-in slots and reports through notify() only when the stored texts really differ:
 * assigning an equal list, or setting a slot to what it already holds, calls no handler.
 */
#include "addinlist.h"

AddInList &AddInList::operator=(const AddInList &other)
{
    if (this != &other && m_slots != other.m_slots) {
        m_slots = other.m_slots;
        notify();
    }
    return *this;
}

QString AddInList::name(int slot) const
{
    return isValidSlot(slot) ? m_slots[slot].name : QString();
}

QString AddInList::path(int slot) const
{
    return isValidSlot(slot) ? m_slots[slot].path : QString();
}

void AddInList::set(int slot, const QString &name, const QString &path)
{
    if (!isValidSlot(slot)) {
        qWarning("AddInList: slot %d outside 0..%d", slot, SlotCount - 1);
        return;
    }
    Slot s{name, path};
    if (m_slots[slot] == s)
        return;
    m_slots[slot] = std::move(s);
    notify();
}

int AddInList::freeSlot() const
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!isUsed(slot))
            return slot;
    }
    return -1;
}

void AddInList::notify()
{
    // Calling an empty std::function would throw, so a list without a handler stays silent.
    if (m_changed)
        m_changed();
}
