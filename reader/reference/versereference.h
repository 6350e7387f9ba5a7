#pragma once

#include <QString>

#include <optional>

// A verse written as the program writes references: abbreviation, chapter, comma, verse
// ("1.Kor 13,4", "Ps 23,1").
struct VerseReference
{
    int book = 0; // BookIndex
    int chapter = 1;
    int verse = 1;

    // Nothing when the abbreviation is no book's or the numbers are missing or not positive.
    static std::optional<VerseReference> parse(const QString &text);
    QString toString() const;

    friend bool operator==(const VerseReference &, const VerseReference &) = default;
};
