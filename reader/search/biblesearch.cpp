#include "biblesearch.h"

#include "textfinder.h"
#include "verselocator.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "sectionrecords.h"

#include <algorithm>
#include <optional>

namespace {

struct LoadedBook
{
    QString text;
    QList<VerseIndexRecord> verses;
};

// The book's plain text and verse index, or the one message of the first read that failed.
Result<LoadedBook> loadBook(const QString &path, int bookIndex)
{
    const int position = BookCatalogue::fileBookNumber(bookIndex) - 1;
    auto text = BookText::readPlainText(path, position);
    if (!text)
        return Result<LoadedBook>::failure(text.error());
    // A valid index of no records (a book of headings only) is no failure.
    auto verses = SectionRecords::readVerseIndex(path, position);
    if (!verses)
        return Result<LoadedBook>::failure(verses.error());
    return LoadedBook{std::move(*text), std::move(*verses)};
}

} // namespace

QString BibleSearch::Outcome::summary() const
{
    if (limitReached)
        return QStringLiteral("Gefunden: > %1").arg(MatchLimit - 1);
    return QStringLiteral("Gefunden: %1").arg(matches.size());
}

BibleSearch::BibleSearch(const QString &path)
    : m_path(path)
{
}

void BibleSearch::setBooks(const QList<int> &bookIndexes)
{
    m_books.fill(false);
    for (int b : bookIndexes) {
        if (b >= 0 && b < BookCatalogue::BookCount)
            m_books[b] = true;
    }
}

int BibleSearch::bookCount() const
{
    return int(std::count(m_books.cbegin(), m_books.cend(), true));
}

void BibleSearch::setBookStartedHandler(std::function<void(const Progress &)> handler)
{
    m_bookStarted = std::move(handler);
}

void BibleSearch::setBookFinishedHandler(std::function<void(const Progress &)> handler)
{
    m_bookFinished = std::move(handler);
}

void BibleSearch::setMatchHandler(std::function<void(const SearchMatch &)> handler)
{
    m_matchFound = std::move(handler);
}

void BibleSearch::setKeepAliveHandler(std::function<void()> handler,
                                      std::chrono::milliseconds interval)
{
    m_keepAlive = std::move(handler);
    m_keepAliveInterval = interval;
}

BibleSearch::Outcome BibleSearch::run()
{
    Outcome outcome;
    // A handler that processes events could start a second search; the first one goes on.
    if (m_running)
        return outcome;
    m_running = true;
    m_cancelRequested = false;
    m_sinceKeepAlive.start();

    const int total = bookCount();
    int done = 0;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        if (!m_books[b])
            continue;
        keepAlive();
        if (stopRequested(&outcome))
            break;
        if (m_bookStarted)
            m_bookStarted({b, done, total});
        if (!searchBook(b, &outcome))
            break;
        ++done;
        if (m_bookFinished)
            m_bookFinished({b, done, total});
    }

    m_cancelRequested = false;
    m_running = false;
    return outcome;
}

bool BibleSearch::searchBook(int bookIndex, Outcome *outcome)
{
    const auto book = loadBook(m_path, bookIndex);
    if (!book) {
        if (m_readFailed)
            m_readFailed(book.error());
        outcome->skippedBooks.append(bookIndex);
        return true;
    }
    const VerseLocator locator(book->text, book->verses);
    const TextFinder finder(m_options.text, m_options.matchCase, m_options.wholeWords);
    qsizetype from = 0;
    for (;;) {
        keepAlive();
        if (stopRequested(outcome))
            return false;
        const qsizetype at = finder.find(book->text, from);
        // A match at the first character counts as none, as in the text view's find.
        if (at < 1)
            return true;
        from = at + 1;
        const qsizetype w = locator.recordAt(qint32(at));
        const VerseIndexRecord &verse = locator.record(w);
        outcome->matches.append(
            {bookIndex, verse.chapter, verse.verse, qint32(at), locator.verseText(w)});
        if (m_matchFound)
            m_matchFound(outcome->matches.constLast());
        if (outcome->matches.size() >= MatchLimit) {
            outcome->limitReached = true;
            return false;
        }
    }
}

bool BibleSearch::stopRequested(Outcome *outcome)
{
    if (!m_cancelRequested)
        return false;
    outcome->cancelled = true;
    return true;
}

void BibleSearch::keepAlive()
{
    if (!m_keepAlive || m_sinceKeepAlive.elapsed() < m_keepAliveInterval.count())
        return;
    m_keepAlive();
    m_sinceKeepAlive.restart();
}
