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

    // Whether a verse's numbers are numbers a data file holds (1..255). When they are not, the
    // verse goes into the problem list with its book and the numbers as the source writes
    // them, and the caller leaves it out: a number cut or brought into range would put the
    // verse under another one, or merge two chapters.
    bool acceptNumbers(int bookIndex, const SourceNumber &chapter, const SourceNumber &verse);
    // The problem list stops after this many lines, with a last one saying how many more.
    static constexpr int MaxProblemLines = 200;

    bool hasBooks() const;
    SourceBible take(const QString &title);

private:
    static bool isBook(int bookIndex) { return bookIndex >= 0 && bookIndex < 66; }

    SourceBible m_bible;
    int m_waitingBook = -1;
    QStringList m_waiting;
    QStringList m_problems;
    int m_problemCount = 0;
};
