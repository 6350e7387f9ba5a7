#pragma once

#include "sectionrecords.h"

#include <QList>
#include <QString>

// A book's verse and heading records and what they tell about a text position.
//
// Our books give each verse a paragraph that begins with its number; a verse record points at
// that number, a heading record at its heading. Between the last verse of one chapter and the
// first of the next stand the "Kapitel N" line and the headings under it: that lead-in belongs
// to the chapter it opens. Only an index that was given the book's plain text knows where a
// lead-in begins; without it the lead-in counts to the verse before it.
class VerseIndex
{
public:
    VerseIndex() = default;
    explicit VerseIndex(QList<VerseIndexRecord> verses, QList<HeadingRecord> headings = {});
    // plainText: the book's text with the positions the records use (one line per paragraph).
    VerseIndex(QList<VerseIndexRecord> verses, QList<HeadingRecord> headings,
               const QString &plainText);

    const QList<VerseIndexRecord> &verses() const { return m_verses; }
    const QList<HeadingRecord> &headings() const { return m_headings; }
    bool isEmpty() const { return m_verses.isEmpty(); }
    // Whether the index was given the book's text and so knows the chapters' lead-ins.
    bool knowsLeadIns() const { return !m_leadInStarts.isEmpty(); }
    // Whether only the book's text can tell the verse of a position: it lies behind the start
    // of a chapter's last verse, where that verse and the next chapter's lead-in meet. Lists
    // read the text only for such positions.
    bool needsTextAt(qint32 position) const;

    // The record of the verse a position lies in: the last record at or before it, so that a
    // position at a verse's own start (its number) names that verse; a position in a
    // chapter's lead-in names the chapter's first verse; before the first record, the first
    // record. -1 without records. Caret tracking and the book view's page labels use it.
    qsizetype containingRecord(qint32 position) const;
    // Chapter and verse of containingRecord, 0 read as 1; 1,1 without records.
    ChapterVerse containingVerse(qint32 position) const;

    // Where an annotation at a position is listed and opened: the record before the first
    // record at or after the position, mended so that a position at a verse's own start or in
    // a chapter's lead-in names that verse or chapter (as containingRecord); 1,1 before the
    // first record or without records, 0 read as 1.
    ChapterVerse chapterAtPosition(qint32 position) const;

    // The first record at or after a position: where the book view's page of a position goes
    // on reading. -1 when none is.
    qsizetype firstRecordFrom(qint32 position) const;
    // The first record behind a position (strictly after it); -1 when none is.
    qsizetype firstRecordAfter(qint32 position) const;

    // The 1-based number of the heading a position lies under: how many headings start before
    // it; 0 before the first or at its very start.
    int headingNumberAt(qint32 position) const;

private:
    QList<VerseIndexRecord> m_verses;
    QList<HeadingRecord> m_headings;
    // Per record: where the lead-in of the chapter it opens begins; -1 for other records.
    QList<qint32> m_leadInStarts;
};
