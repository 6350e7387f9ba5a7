#pragma once

#include "sectionrecords.h"

#include <QList>

// The part of a book's text that the register selects for a verse.
struct VerseSpan
{
    int start = 0;
    int length = 0;
};

namespace VerseSpans {

// The span of chapter,verse: from one character before the verse's record (the line break
// that ends the verse before) to the next record. The last verse of the book runs to the end
// of the text. Nothing when the index has no such verse.
std::optional<VerseSpan> find(const QList<VerseIndexRecord> &records, int chapter, int verse,
                              int textLength);

} // namespace VerseSpans
