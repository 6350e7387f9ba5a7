#include "biblesearch.h"

#include "textfinder.h"
#include "verselocator.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "sectionrecords.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

// The chosen books are read and decoded by the search's own thread and, where the machine has
// a core to spare, by helpers a few books ahead: reading and decoding is most of a search's
// time and the books are independent. Books are still searched, reported and counted one
// after the other in BookIndex order. A busy machine loses nothing: a book nobody has started
// yet is read by the search itself.
class BibleSearch::ReadAhead
{
public:
    ReadAhead(const QString &path, const std::array<bool, 66> &books)
        : m_path(path)
    {
        for (int b = 0; b < BookCatalogue::BookCount; ++b) {
            if (books[b])
                m_books.push_back(b);
        }
        m_done.resize(m_books.size());
        const int helpers = std::min(QThread::idealThreadCount() - 1, int(m_books.size()) - 1);
        for (int i = 0; i < helpers; ++i)
            m_helpers.emplace_back([this] { help(); });
    }

    ~ReadAhead()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        for (std::thread &helper : m_helpers)
            helper.join(); // each finishes at most the book it is reading
    }

    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The next chosen book's text and verse index.
    Result<LoadedBook> next()
    {
        std::unique_lock lock(m_mutex);
        const std::size_t i = m_taken++;
        m_changed.notify_all(); // a helper may wait for room ahead
        if (m_started <= i) {
            m_started = i + 1;
            lock.unlock();
            return loadBook(m_path, m_books[i]);
        }
        // Instead of waiting for a helper, read a later book meanwhile.
        while (!m_done[i].has_value()) {
            if (!readOne(lock))
                m_changed.wait(lock);
        }
        Result<LoadedBook> book = std::move(*m_done[i]);
        m_done[i].reset();
        return book;
    }

private:
    // Books ahead of the one being searched: decoded texts wait in memory only this far.
    static constexpr std::size_t Ahead = 4;

    // Reads the next book nobody has begun, when there is one and room ahead; the lock is
    // held on entry and on return.
    bool readOne(std::unique_lock<std::mutex> &lock)
    {
        if (m_stop || m_started >= m_books.size() || m_started >= m_taken + Ahead)
            return false;
        const std::size_t i = m_started++;
        lock.unlock();
        Result<LoadedBook> book = loadBook(m_path, m_books[i]);
        lock.lock();
        m_done[i].emplace(std::move(book));
        m_changed.notify_all();
        return true;
    }

    void help()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop && m_started < m_books.size()) {
            if (!readOne(lock))
                m_changed.wait(lock);
        }
    }

    QString m_path;
    std::vector<int> m_books; // BookIndex of each chosen book, in order
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Result<LoadedBook>>> m_done; // read by a helper, not yet taken
    std::size_t m_started = 0;                             // books someone has begun to read
    std::size_t m_taken = 0;                               // books handed to the search
    bool m_stop = false;
    std::vector<std::thread> m_helpers;
};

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
    ReadAhead books(m_path, m_books);
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        if (!m_books[b])
            continue;
        keepAlive();
        if (stopRequested(&outcome))
            break;
        if (m_bookStarted)
            m_bookStarted({b, done, total});
        if (!searchBook(b, books, &outcome))
            break;
        ++done;
        if (m_bookFinished)
            m_bookFinished({b, done, total});
    }

    m_cancelRequested = false;
    m_running = false;
    return outcome;
}

bool BibleSearch::searchBook(int bookIndex, ReadAhead &books, Outcome *outcome)
{
    const auto book = books.next();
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
