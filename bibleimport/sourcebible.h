#pragma once

#include <QList>
#include <QString>

#include <array>

// A Bible as an importer reads it from a source, before it becomes a data file.
struct SourceEntry
{
    enum Kind { Heading, Verse };
    Kind kind = Verse;
    int chapter = 0; // Verse only: as the source numbers it
    int verse = 0;   // Verse only
    QString text;    // plain text, single spaces, no line breaks
};

struct SourceBook
{
    QList<SourceEntry> entries; // in reading order; a heading precedes the verse it heads
    bool isEmpty() const { return entries.isEmpty(); }
};

struct SourceBible
{
    QString title;                    // from the source; the --title option overrides it
    std::array<SourceBook, 66> books; // by BookIndex (canonical order); a missing book stays empty
};

struct ImportOptions
{
    bool keepNotes = false; // footnotes as " [text]" after the word they follow
};
