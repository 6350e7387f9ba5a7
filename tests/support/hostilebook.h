#pragma once

#include "bibletextwriter.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "sectionrecords.h"

#include <QByteArray>
#include <QString>

// A Genesis whose CRCs hold but whose verse index ends after its first verse: the last verse
// then runs to the end of the book. `lines` paragraphs of "Gott sprach ..." follow it, one
// match of "Gott" each. Written through the program's own writer; false when that failed.
inline bool writeEarlyEndingBook(const QString &path, int lines)
{
    QByteArray rtf = "{\\rtf1 Titel\\par 1 Am Anfang.\\par ";
    rtf.reserve(rtf.size() + qsizetype(lines) * 48);
    for (int i = 0; i < lines; ++i)
        rtf += "Und Gott sprach, und es geschah so, Zeile.\\par ";
    rtf += '}';
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Kurzregister"));
    const int genesis = BookCatalogue::fileBookNumber(0) - 1;
    writer.setSection(genesis, BtdFormat::RichText, rtf);
    // "Titel\n" is 6 characters: verse 1,1 starts there, and no record follows it.
    writer.setSection(genesis, BtdFormat::VerseIndex,
                      SectionRecords::encodeVerseIndex({{1, 1, 6}}));
    return writer.write(path);
}
