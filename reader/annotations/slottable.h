#pragma once

#include "fixedtext.h"

#include <QList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <utility>

// A user list of Size numbered slots of Entry. A slot is in use exactly when the entry's text
// holds more than spaces; there is no count and no separate flag, so a list read back from
// the settings store needs no repair. New entries take the lowest free slot.
//
// Entry provides TextWidth, text() and a default constructor that gives a cleared entry
// (numbers 0, text of spaces).
//
// Every change calls the change handler, which is how the owner learns that the list must be
// saved. A copy does not take the handler over; assigning to a list keeps its own handler.
template <typename Entry, int Size> class SlotTable
{
public:
    static constexpr int SlotCount = Size;

    SlotTable() = default;
    SlotTable(const SlotTable &other)
        : m_slots(other.m_slots)
    {
    }
    SlotTable &operator=(const SlotTable &other)
    {
        if (this != &other && m_slots != other.m_slots) {
            m_slots = other.m_slots;
            notify();
        }
        return *this;
    }

    static bool isValidSlot(int slot) { return slot >= 0 && slot < Size; }

    // The entry of a slot; a cleared entry for a slot outside 0..Size-1.
    const Entry &at(int slot) const
    {
        if (!checkSlot(slot)) {
            static const Entry cleared;
            return cleared;
        }
        return m_slots[slot];
    }

    bool isUsed(int slot) const
    {
        return isValidSlot(slot) && !FixedText::isBlank(at(slot).text());
    }

    // Stores entry in the slot, its text cut and padded to the field width.
    void set(int slot, Entry entry)
    {
        if (!checkSlot(slot))
            return;
        entry.text() = FixedText::fit(entry.text(), Entry::TextWidth);
        if (m_slots[slot] == entry)
            return;
        m_slots[slot] = std::move(entry);
        notify();
    }

    void clear(int slot) { set(slot, Entry()); }

    // The lowest free slot, or -1 when the list is full.
    int freeSlot() const
    {
        for (int slot = 0; slot < Size; ++slot) {
            if (!isUsed(slot))
                return slot;
        }
        return -1;
    }

    // Puts entry into the lowest free slot and returns it; -1 when the list is full, and then
    // nothing changes. An entry whose text is blank takes a slot but leaves it free.
    int add(Entry entry)
    {
        const int slot = freeSlot();
        if (slot >= 0)
            set(slot, std::move(entry));
        return slot;
    }

    int usedCount() const
    {
        int count = 0;
        for (int slot = 0; slot < Size; ++slot)
            count += isUsed(slot) ? 1 : 0;
        return count;
    }

    QList<int> usedSlots() const
    {
        QList<int> used;
        for (int slot = 0; slot < Size; ++slot) {
            if (isUsed(slot))
                used.append(slot);
        }
        return used;
    }

    void clearAll() { *this = SlotTable(); }

    // Moves the entries in use to the front in their order and clears the rest.
    void pack()
    {
        SlotTable packed;
        int next = 0;
        for (int slot = 0; slot < Size; ++slot) {
            if (isUsed(slot))
                packed.m_slots[next++] = m_slots[slot];
        }
        *this = packed;
    }

    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    friend bool operator==(const SlotTable &a, const SlotTable &b)
    {
        return a.m_slots == b.m_slots;
    }

private:
    static bool checkSlot(int slot)
    {
        if (isValidSlot(slot))
            return true;
        qWarning("SlotTable: slot %d outside 0..%d", slot, Size - 1);
        return false;
    }

    void notify()
    {
        if (m_changed)
            m_changed();
    }

    std::array<Entry, Size> m_slots{};
    std::function<void()> m_changed;
};
