#pragma once

#include "sourcebible.h"

#include <QStringList>

// Puts what an importer reads into a SourceBible in reading order. A heading read outside a
// verse waits for the next verse of the same book and goes before it; one that no verse of its
// book follows (the end of a book) is dropped. Books outside the 66 (index -1) are ignored.
class BibleCollector
{
public:
    void addHeading(int bookIndex, const QString &text);
    // headingsInside: headings read inside the verse; they go before it, after waiting ones.
    // A verse whose text is empty but for such headings takes them as its text instead (a
    // psalm title that is verse 1, as German versification counts).
    void addVerse(int bookIndex, int chapter, int verse, const QString &text,
                  const QStringList &headingsInside = {});
    void dropWaitingHeadings();

    bool hasBooks() const;
    SourceBible take(const QString &title);

private:
    static bool isBook(int bookIndex) { return bookIndex >= 0 && bookIndex < 66; }

    SourceBible m_bible;
    int m_waitingBook = -1;
    QStringList m_waiting;
};
