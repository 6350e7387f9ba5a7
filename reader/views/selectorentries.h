#pragma once

#include "sectionrecords.h"

#include <QList>
#include <QString>

// One entry of a chapter, verse or heading selector: what it shows and where it leads.
struct SelectorEntry
{
    QString text;
    qint32 position = 0;

    friend bool operator==(const SelectorEntry &, const SelectorEntry &) = default;
};

// The entries of the text view's selectors, made from the records of the shown book.
namespace SelectorEntries {

// One per heading in file order, its name without surrounding blanks.
QList<SelectorEntry> headings(const QList<HeadingRecord> &records);

// One per change of chapter number along the verse index; records of chapter 0 at the start
// add nothing, as the walk begins with chapter 0 remembered.
QList<SelectorEntry> chapters(const QList<VerseIndexRecord> &records);

// The verses of chapter, numbered 1, 2, ... in record order; a record repeating the previous
// verse number is skipped.
QList<SelectorEntry> verses(const QList<VerseIndexRecord> &records, int chapter);

// The verse entry the book view's selector follows a page with: verse - 1 (verse 0 read as
// 1); a verse far beyond a list of count entries stands for its first two digits. -1 when
// that entry is not in the list.
int followedVerseEntry(int verse, int count);

} // namespace SelectorEntries
