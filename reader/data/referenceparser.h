#pragma once

#include "result.h"

#include <QString>

// A place a reader typed: a book, a chapter and, when given, a verse or a range of verses.
struct BibleReference
{
    int book = 0;      // BookIndex
    int chapter = 1;   // 1-based
    int verse = 0;     // 1-based; 0 when only the chapter is given
    int lastVerse = 0; // the range's last verse; 0 when no range is given

    friend bool operator==(const BibleReference &, const BibleReference &) = default;
};

// Reads references as German and English readers type them: "Joh 3,16", "Johannes 3",
// "Ps 23", "1. Kor 13,4-7", "1Kor13", "Offb 22", "John 3:16", "1 Cor 13:4-7", and the
// catalogue's short names and abbreviations. Letter case, blanks, dots and umlauts written as
// "ae" do not matter. A name that is no book's in full is taken as the start of one: the
// first book in canonical order whose name begins with it ("Jo" is Josua).
//
// A failure carries a short German hint for the reader.
namespace ReferenceParser {

Result<BibleReference> parse(const QString &text);

// The book whose name or abbreviation the text is or begins, -1 for none.
int bookOf(const QString &name);

// How a reference is written back: "Johannes 3,16", "Psalm 23", "1. Korinther 13,4-7".
QString toString(const BibleReference &reference);
// The book's name in references: its short name with its umlauts and a blank after the number
// ("Römer", "1. Könige").
QString citationName(int book);

} // namespace ReferenceParser
