#pragma once

#include "passage.h"

class VerseIndex;

// Where a wanted passage lies in a loaded book: the one answer both reading views give to a
// choice in their selectors or to a passage opened from elsewhere, so that a view scrolls once
// and its selectors show the place without navigating again.
namespace PassagePlace {

// The place to show for wanted in the book of index. With a position (the entry the reader
// chose, or wanted's own), that position: chapter and verse as wanted names them, else those
// of the verse the position lies in. Without one: the heading wanted names, else its chapter
// and verse; a chapter or verse beyond the book's lists gives the last, none the first. The
// result names chapter, verse and heading as selector numbers (entry + 1) and the position;
// the heading is the one the position lies under, or the first when none starts before it.
// Position 0 without records.
Passage resolve(const VerseIndex &index, const Passage &wanted, qint32 position = -1);

// The heading a position lies under as the selectors show it: the first heading when none
// starts before the position; 0 for a book without headings.
int headingAt(const VerseIndex &index, qint32 position);

} // namespace PassagePlace
