#pragma once

#include "searchmatch.h"
#include "sectionrecords.h"

#include <QList>
#include <QString>

// Places search matches in the verses of one book. The book's verse index is framed by two
// records: record 0 (chapter 0, verse 0 at position 0) in front, so that a match before the
// first verse lands there, and a closing record (chapter 0, verse 0) at the end of the text,
// so that the last verse ends where the text ends.
class VerseLocator
{
public:
    // plainText: the book's plain text (RtfReader::plainText); verseIndex: its records.
    VerseLocator(const QString &plainText, const QList<VerseIndexRecord> &verseIndex);

    // The framed records: the verse index plus the two framing records.
    qsizetype recordCount() const { return m_records.size(); }
    const VerseIndexRecord &record(qsizetype index) const { return m_records[index]; }

    // The record w before the first record u (from 1) whose position is greater than the
    // position; the closing record when none is.
    qsizetype recordAt(qint32 position) const;

    // The text of record w: the stretch of the book text that starts one character before w's
    // position (at w's position when that is below 2) and is as long as the distance from w's
    // position to the next record's, without line feeds and carriage returns; cut to
    // SearchMatch::MaxVerseTextLength characters.
    QString verseText(qsizetype w) const;

private:
    QString m_text;
    QList<VerseIndexRecord> m_records;
    // The greatest position of records 0..i: ascending even when the index is out of order,
    // so the first record beyond a position is found by bisection on any index.
    QList<qint32> m_highest;
};
