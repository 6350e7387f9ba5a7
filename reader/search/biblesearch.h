#pragma once

#include "searchmatch.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <array>
#include <chrono>
#include <functional>

// The multi-search: finds a text in a set of books of one translation, book after book in
// BookIndex order, and places every match in its verse.
//
// It runs on the caller's thread. To keep a window responsive the caller gets a keep-alive call
// at short intervals (to process pending events, say); cancel() may be called from there, or
// from any other callback, and stops the search before its next find.
class BibleSearch
{
public:
    // The search stops once this many matches are found.
    static constexpr int MatchLimit = 10000;

    struct Options
    {
        QString text; // as typed: surrounding blanks are part of it
        bool matchCase = false;
        bool wholeWords = false;
    };

    struct Progress
    {
        int bookIndex = 0;
        int booksDone = 0; // books finished, this one included once it is finished
        int bookCount = 0; // books chosen
    };

    struct Outcome
    {
        QList<SearchMatch> matches;
        bool limitReached = false; // stopped at MatchLimit matches
        bool cancelled = false;
        QList<int> skippedBooks; // books whose text or verse index could not be read

        // "Gefunden: N", or "Gefunden: > 9999" when the search stopped at the limit.
        QString summary() const;
    };

    // path: the translation's data file.
    explicit BibleSearch(const QString &path);

    BibleSearch(const BibleSearch &) = delete;
    BibleSearch &operator=(const BibleSearch &) = delete;

    void setOptions(const Options &options) { m_options = options; }
    const Options &options() const { return m_options; }

    // The books to search, by BookIndex; other numbers are ignored. None at first.
    void setBooks(const QList<int> &bookIndexes);
    // The same as 66 flags, one per BookIndex (the ticks of a book list).
    void setBookFlags(const std::array<bool, 66> &chosen) { m_books = chosen; }
    int bookCount() const;

    // Before a book is read, and after it has been searched to its end or skipped; a search
    // that stops inside a book (cancel, limit) does not finish that book.
    void setBookStartedHandler(std::function<void(const Progress &)> handler);
    void setBookFinishedHandler(std::function<void(const Progress &)> handler);
    // Each match as it is found.
    void setMatchHandler(std::function<void(const SearchMatch &)> handler);
    // A book that cannot be read, with the data reader's message ("Keine Daten !").
    void setReadFailureHandler(std::function<void(const QString &message)> handler)
    {
        m_readFailed = std::move(handler);
    }
    // Called between finds and between books whenever the interval has passed since the last
    // call (or since the start), never more often.
    void setKeepAliveHandler(std::function<void()> handler,
                             std::chrono::milliseconds interval = DefaultKeepAliveInterval);

    static constexpr std::chrono::milliseconds DefaultKeepAliveInterval{20};

    // Searches the chosen books. A book that cannot be read is skipped after its message went
    // to the read-failure handler. A match at the very first
    // character of a book counts as none and ends that book's search.
    Outcome run();

    // Stops a running search before its next find; what was found is kept. Has no effect on a
    // later run().
    void cancel() { m_cancelRequested = true; }
    bool isRunning() const { return m_running; }

private:
    class ReadAhead;
    // False when the whole search ends here.
    // The book is the next one books gives.
    bool searchBook(int bookIndex, ReadAhead &books, Outcome *outcome);
    void keepAlive();
    bool stopRequested(Outcome *outcome);

    QString m_path;
    Options m_options;
    std::array<bool, 66> m_books{};
    std::function<void(const Progress &)> m_bookStarted;
    std::function<void(const Progress &)> m_bookFinished;
    std::function<void(const SearchMatch &)> m_matchFound;
    std::function<void(const QString &)> m_readFailed;
    std::function<void()> m_keepAlive;
    std::chrono::milliseconds m_keepAliveInterval = DefaultKeepAliveInterval;
    QElapsedTimer m_sinceKeepAlive;
    bool m_cancelRequested = false;
    bool m_running = false;
};
