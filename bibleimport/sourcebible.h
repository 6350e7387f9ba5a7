#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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
    // What the import could not take as the source has it, one German line each: verses
    // whose chapter or verse number is no number the data file can hold.
    QStringList problems;
};

// A chapter or verse number as a source writes it. The value is that of its leading digits
// after an optional sign, so that a verse part ("4a") counts as its verse; very long numbers
// keep a value above every valid one instead of being cut to their first digits.
struct SourceNumber
{
    // What the verse index of a data file holds: one byte, and 0 is no number.
    static constexpr int Largest = 255;

    QString raw;      // the text as the source gives it, for the report
    qint64 value = 0; // 0 when there are no digits
    bool digits = false;

    static SourceNumber parse(QStringView text);
    static SourceNumber of(int number) { return {QString::number(number), number, true}; }
    bool fits() const { return digits && value >= 1 && value <= Largest; }
};

struct ImportOptions
{
    bool keepNotes = false; // footnotes as " [text]" after the word they follow
};
