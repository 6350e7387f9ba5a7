#pragma once

#include "bookmarkentry.h"
#include "slottable.h"

// The user's bookmarks: slots 0..500.
class BookmarkList : public SlotTable<BookmarkEntry, 501>
{
};
