#pragma once

#include "markedtextentry.h"
#include "slottable.h"

// The user's marked texts ("Wichtiger Text"): slots 0..500.
class MarkedTextList : public SlotTable<MarkedTextEntry, 501>
{
public:
    // The slots in use that belong to this translation and book, ascending: the ranges a
    // view colours when it loads the book.
    QList<int> slotsOf(int translation, int book) const;
};
