#pragma once

#include "sectionrecords.h"

#include <QHash>
#include <QString>

#include <optional>

// Verse texts of one translation's data file, read through the program's own reader; each
// book is read once.
class VerseTexts
{
public:
    explicit VerseTexts(const QString &dataFile);

    // Nothing when the book cannot be read or its index has no such verse.
    std::optional<QString> text(int bookIndex, int chapter, int verse);

private:
    struct Book
    {
        bool readable = false;
        QString plain;
        QList<VerseIndexRecord> index;
    };
    const Book &book(int bookIndex);

    QString m_path;
    QHash<int, Book> m_books;
};
