// How long the multi-search takes over a whole translation: a common word that stops at the
// match limit, and rare words that make it read and search all 66 books.
#include "biblesearch.h"

#include <QFile>
#include <QTest>

class BenchBibleSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeBible_data();
    void wholeBible();

private:
    QString m_path;
};

void BenchBibleSearch::initTestCase()
{
    m_path = qEnvironmentVariable("LESEPULT_WEB_BTD");
    // Skipping here skips every row below, so a machine without the file reports no failure.
    if (m_path.isEmpty() || !QFile::exists(m_path))
        QSKIP("set LESEPULT_WEB_BTD to a whole translation");
}

void BenchBibleSearch::wholeBible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    // An expected result, not an input: the common words must hit the match limit and the rare
    // ones must not, or a row would time a different amount of work than intended.
    QTest::addColumn<bool>("limitReached");

    QTest::newRow("the") << QStringLiteral("the") << false << false << true;
    QTest::newRow("and-whole-word") << QStringLiteral("and") << false << true << true;
    QTest::newRow("Methuselah") << QStringLiteral("Methuselah") << false << false << false;
    QTest::newRow("Methuselah-case-word") << QStringLiteral("Methuselah") << true << true << false;
    QTest::newRow("living-water") << QStringLiteral("living water") << false << false << false;
}

void BenchBibleSearch::wholeBible()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(bool, limitReached);

    BibleSearch search(m_path);
    QList<int> all;
    for (int b = 0; b < 66; ++b)
        all.append(b);
    search.setBooks(all);
    search.setOptions({text, matchCase, wholeWords});
    // Adds up over all the repeats QBENCHMARK makes of its body, while outcome holds only the last
    // run.
    int keepAliveCalls = 0;
    search.setKeepAliveHandler([&keepAliveCalls] { ++keepAliveCalls; });
    BibleSearch::Outcome outcome;
    QBENCHMARK
    {
        outcome = search.run();
    }
    QCOMPARE(outcome.limitReached, limitReached);
    QVERIFY(!outcome.matches.isEmpty());
    // A skipped book would make the search look faster than it is.
    QVERIFY(outcome.skippedBooks.isEmpty());
    qInfo().noquote() << text << outcome.summary() << "keep-alive calls" << keepAliveCalls;
}

QTEST_MAIN(BenchBibleSearch)
#include "bench_biblesearch.moc"
