#pragma once

#include "noteentry.h"
#include "slottable.h"

// The user's notes: slots 0..250.
class NoteList : public SlotTable<NoteEntry, 251>
{
public:
    // The slots in use of this translation and book whose position lies in first..last
    // (both included), ascending: the notes of the passage a view shows.
    QList<int> slotsIn(int translation, int book, qint32 first, qint32 last) const;
};
