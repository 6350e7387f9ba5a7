#pragma once

#include "sourcebible.h"

#include "result.h"
#include "sectionrecords.h"

#include <QByteArray>
#include <QList>

#include <array>

// Everything a data file holds for one book.
struct BuiltBook
{
    QByteArray richText;
    QList<HeadingRecord> headings;
    QList<VerseIndexRecord> verses;
    std::array<QList<PageBreakRecord>, 3> pages; // small, medium, large font
};

// Turns a book of a source into formatted text and records: a title line, chapter lines,
// headings, and one paragraph per verse that starts with the verse number. Positions are
// taken from the document the text is written from and checked against what the reader
// makes of the written text, so records and text always agree.
class BookBuilder
{
public:
    static Result<BuiltBook> build(int bookIndex, const SourceBook &book);

    // The chapter line above a chapter's first verse.
    static QString chapterCaption(int chapter);
};
