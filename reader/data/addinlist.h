#pragma once

#include <QString>

#include <array>
#include <functional>

// The known graphics and map add-ins: 51 slots 0..50 of file name and full path. A slot with
// an empty name is free.
//
// Every change calls the change handler; a copy does not take the handler over and
// assigning to a list keeps its own.
class AddInList
{
public:
    static constexpr int SlotCount = 51;

    AddInList() = default;
    AddInList(const AddInList &other)
        : m_slots(other.m_slots)
    {
    }
    AddInList &operator=(const AddInList &other);

    static bool isValidSlot(int slot) { return slot >= 0 && slot < SlotCount; }

    // Empty texts for a slot outside 0..50.
    QString name(int slot) const;
    QString path(int slot) const;
    bool isUsed(int slot) const { return !name(slot).isEmpty(); }

    void set(int slot, const QString &name, const QString &path);
    void clear(int slot) { set(slot, QString(), QString()); }
    // The lowest free slot, or -1 when every slot is used.
    int freeSlot() const;

    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    friend bool operator==(const AddInList &a, const AddInList &b)
    {
        return a.m_slots == b.m_slots;
    }

private:
    struct Slot
    {
        QString name;
        QString path;
        friend bool operator==(const Slot &, const Slot &) = default;
    };

    void notify();

    std::array<Slot, SlotCount> m_slots;
    std::function<void()> m_changed;
};
