/*
 * Builds a SourceBible entry by entry from what an importer reads. acceptNumbers only judges a
 * verse's numbers and records a refusal; keeping the verse out is up to the caller. addHeading
 * holds headings back until addVerse writes them in front of a verse. Waiting headings belong to
 * one book at a time, given by m_waitingBook, with -1 for none. take completes the problem list,
 * hands everything over and leaves the collector empty for another run.
 */
#include "biblecollector.h"

#include "bookcatalogue.h"

#include <utility>

namespace {

// Larger numbers are all alike: no chapter or verse.
constexpr qint64 NumberCeiling = 1'000'000'000'000;

SourceEntry heading(const QString &text)
{
    SourceEntry entry;
    entry.kind = SourceEntry::Heading;
    entry.text = text;
    return entry;
}

} // namespace

// Reads an optional sign and the digits after it, and stops at the first other character: "12b"
// gives 12, "-3" gives -3, and for "b" digits is not set.
SourceNumber SourceNumber::parse(QStringView text)
{
    SourceNumber n;
    n.raw = text.toString();
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
        n.digits = true;
        // Capping at each step keeps n.value * 10 inside qint64 however many digits follow.
        n.value = std::min(n.value * 10 + (t[i].unicode() - u'0'), NumberCeiling);
    }
    if (negative)
        n.value = -n.value;
    return n;
}

bool BibleCollector::acceptNumbers(int bookIndex, const SourceNumber &chapter,
                                   const SourceNumber &verse)
{
    // A book outside the 66 gets true without a problem line, since addVerse ignores its verses
    // anyway.
    if (!isBook(bookIndex) || (chapter.fits() && verse.fits()))
        return true;
    if (++m_problemCount <= MaxProblemLines) {
        // If both numbers are out of range, the chapter is the one named.
        const SourceNumber &odd = chapter.fits() ? verse : chapter;
        m_problems.append(
            QStringLiteral("%1, Kapitel „%2“, Vers „%3“: %4 „%5“ ist keine Zahl von 1 bis %6, "
                           "der Vers wurde nicht übernommen.")
                .arg(BookCatalogue::shortName(bookIndex), chapter.raw, verse.raw,
                     chapter.fits() ? QStringLiteral("die Versnummer")
                                    : QStringLiteral("die Kapitelnummer"),
                     odd.raw, QString::number(SourceNumber::Largest)));
    }
    return false;
}

void BibleCollector::addHeading(int bookIndex, const QString &text)
{
    if (!isBook(bookIndex) || text.isEmpty())
        return;
    if (bookIndex != m_waitingBook)
        m_waiting.clear();
    m_waitingBook = bookIndex;
    m_waiting.append(text);
}

void BibleCollector::addVerse(int bookIndex, int chapter, int verse, const QString &text,
                              const QStringList &headingsInside)
{
    if (!isBook(bookIndex)) {
        dropWaitingHeadings();
        return;
    }
    QList<SourceEntry> &entries = m_bible.books[bookIndex].entries;
    if (bookIndex == m_waitingBook) {
        for (const QString &h : std::as_const(m_waiting))
            entries.append(heading(h));
    }
    // Cleared even when they belonged to another book, so that no heading can pass over this verse
    // to a later one.
    dropWaitingHeadings();
    SourceEntry entry;
    entry.kind = SourceEntry::Verse;
    entry.chapter = chapter;
    entry.verse = verse;
    entry.text = text;
    // An empty verse with the headings "A" and "B" gets the text "A B" and no heading entries for
    // them; an empty verse without headings is still added, with empty text.
    if (text.isEmpty() && !headingsInside.isEmpty()) {
        // A verse that is only a title: in German versification the psalm title is verse 1.
        entry.text = headingsInside.join(u' ');
    } else {
        for (const QString &h : headingsInside) {
            if (!h.isEmpty())
                entries.append(heading(h));
        }
    }
    entries.append(std::move(entry));
}

void BibleCollector::dropWaitingHeadings()
{
    m_waiting.clear();
    m_waitingBook = -1;
}

bool BibleCollector::hasBooks() const
{
    for (const SourceBook &book : m_bible.books) {
        if (!book.isEmpty())
            return true;
    }
    return false;
}

SourceBible BibleCollector::take(const QString &title)
{
    m_bible.title = title;
    dropWaitingHeadings();
    // With 205 refused verses the list holds 200 lines, and this one reports the other 5.
    if (m_problemCount > MaxProblemLines)
        m_problems.append(QStringLiteral("… und %1 weitere Verse mit solchen Nummern.")
                              .arg(m_problemCount - MaxProblemLines));
    m_bible.problems = std::exchange(m_problems, {});
    m_problemCount = 0;
    return std::exchange(m_bible, SourceBible());
}
