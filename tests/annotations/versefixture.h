#pragma once

#include "bibletextwriter.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "sectionrecords.h"

#include <QList>
#include <QString>

// A data file with nothing but verse indexes: every chapter of the given books has the same
// number of verses, verse records 10 characters apart from position 0. Verse v of chapter c
// of a book then starts at positionOf(c, v), and a position one behind it reads as c,v.
namespace VerseFixture {

inline qint32 positionOf(int versesPerChapter, int chapter, int verse)
{
    return qint32(((chapter - 1) * versesPerChapter + (verse - 1)) * 10);
}

inline QList<VerseIndexRecord> bookRecords(int book, int versesPerChapter)
{
    QList<VerseIndexRecord> records;
    for (int c = 1; c <= BookCatalogue::chapterCount(book); ++c) {
        for (int v = 1; v <= versesPerChapter; ++v)
            records.append({quint8(c), quint8(v), positionOf(versesPerChapter, c, v)});
    }
    return records;
}

inline bool write(const QString &path, int translationSlot, const QString &title,
                  const QList<int> &books, int versesPerChapter)
{
    BibleTextWriter writer;
    writer.setTitle(title);
    writer.setTranslationNumber(translationSlot);
    for (const int book : books) {
        writer.setSection(BookCatalogue::fileBookNumber(book) - 1, BtdFormat::VerseIndex,
                          SectionRecords::encodeVerseIndex(bookRecords(book, versesPerChapter)));
    }
    return writer.write(path);
}

} // namespace VerseFixture
