#include "biblecollector.h"

#include <utility>

namespace {

SourceEntry heading(const QString &text)
{
    SourceEntry entry;
    entry.kind = SourceEntry::Heading;
    entry.text = text;
    return entry;
}

} // namespace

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
    dropWaitingHeadings();
    SourceEntry entry;
    entry.kind = SourceEntry::Verse;
    entry.chapter = chapter;
    entry.verse = verse;
    entry.text = text;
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
    return std::exchange(m_bible, SourceBible());
}
