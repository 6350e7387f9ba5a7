#pragma once

#include "sectionrecords.h"
#include "verseindex.h"

#include <QList>
#include <QString>

// The page arithmetic of the book view: which spread a turn shows, where a position lies and
// what the page labels say. Pages are 1-based; a spread is named by its odd left page.
class BookPages
{
public:
    struct Labels
    {
        QString left;
        QString right;
        ChapterVerse leftPlace{0, 0}; // of the verse record holding the left page's start
    };

    void setTables(const QList<PageBreakRecord> &pages, const VerseIndex &verses);
    int pageCount() const { return int(m_pages.size()); }
    const PageBreakRecord &page(int number) const { return m_pages[number - 1]; }

    // The left page after turning by delta from current: limited to 1..count, made odd.
    // -1 when current lies outside 1..count, which shows nothing.
    int turn(int current, int delta) const;
    // Whether the spread of leftPage ends the book: its right page is the last or missing.
    bool isLastSpread(int leftPage) const { return leftPage + 1 >= pageCount(); }
    // The left page of the spread holding position; 1 before the first page.
    int spreadAt(qint32 position) const;
    // Chapter and verse of the first verse record at or behind position; 0, 0 for none.
    ChapterVerse verseFrom(qint32 position) const;
    // Characters of the spread of leftPage: from the left page's start to the right's end.
    qint32 spreadEnd(int leftPage) const;
    Labels labels(int leftPage, const QString &shortName) const;
    // The right label's tooltip: chapters, headings and pages of the book.
    QString bookSummary(int headingCount) const;

private:
    QList<PageBreakRecord> m_pages;
    VerseIndex m_verses;
};
