// How long the multi-search takes on a damaged book whose verse index ends after its first
// verse, so that the last "verse" is the rest of a 4.7 MB book, and how much memory it takes.
#include "biblesearch.h"
#include "booktext.h"
#include "hostilebook.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor time, which a busy machine does not inflate as it does the wall clock.
qint64 cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

class BenchHostileSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void earlyEndingIndex();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void BenchHostileSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("kurz.btd"));
    // 110 000 lines of 43 characters: 4.7 MB of text, more matches than the limit.
    QVERIFY(writeEarlyEndingBook(m_path, 110000));
}

void BenchHostileSearch::earlyEndingIndex()
{
    const long before = peakKilobytes();
    BibleSearch search(m_path);
    search.setBooks({0});
    search.setOptions({QStringLiteral("Gott"), false, false});
    BibleSearch::Outcome outcome;
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuBefore = cpuMilliseconds();
    QBENCHMARK
    {
        outcome = search.run();
    }
    const qint64 elapsed = timer.elapsed();
    const qint64 cpu = cpuMilliseconds() - cpuBefore;
    // The share of reading the book's text, which any search of it has to do.
    timer.restart();
    const auto text = BookText::readPlainText(m_path, BookCatalogue::fileBookNumber(0) - 1);
    const qint64 reading = timer.elapsed();
    QVERIFY(text);
    QVERIFY(outcome.limitReached);
    qsizetype longest = 0;
    for (const SearchMatch &m : outcome.matches)
        longest = std::max(longest, m.resultLine().size());
    qInfo().noquote() << outcome.summary() << "longest line" << longest << "characters,"
                      << QStringLiteral("%1 ms in all (%2 ms processor),").arg(elapsed).arg(cpu)
                      << reading << "ms of it reading" << text->size() << "characters; peak memory"
                      << before / 1024 << "->" << peakKilobytes() / 1024 << "MB";
}

QTEST_GUILESS_MAIN(BenchHostileSearch)
#include "bench_hostilesearch.moc"
