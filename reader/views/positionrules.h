#pragma once

#include "sectionrecords.h"

#include <QList>

// Where a text position lies among a book's records.
namespace PositionRules {

// R1: the index of the last verse record whose position is <= position; the first record
// when position lies before it; -1 without records.
qsizetype verseRecordIndex(const QList<VerseIndexRecord> &records, qint32 position);

// Chapter and verse of the record R1 finds, 0 taken as 1; 1,1 without records.
ChapterVerse verseAt(const QList<VerseIndexRecord> &records, qint32 position);

// R2 as a 1-based number: how many headings start before position (0 = none).
int headingNumberAt(const QList<HeadingRecord> &headings, qint32 position);

} // namespace PositionRules
