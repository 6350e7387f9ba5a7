/*
 * Checks the multi-search against small translations written into a temporary folder. initTestCase
 * builds two of them, one for the find rules and one for the match limit; tests of absent or
 * damaged sections write their own. A test runs a BibleSearch, through search() or with handlers
 * that record what they are told, and compares the outcome, reduced by places() or booksOf() to a
 * plain list, with its data row. Handlers are called during run() and may cancel it from there.
 * SectionCache is shared by the tests, so the one that changes its limit also sets it again at the
 * end.
 */
#include "biblesearch.h"

#include "bibletextwriter.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "hostilebook.h"
#include "recordingsink.h"
#include "sectioncache.h"
#include "sectionrecords.h"
#include "translationbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

namespace {

SourceEntry verse(int chapter, int number, const QString &text)
{
    return {SourceEntry::Verse, chapter, number, text};
}

// Headings have no place of their own, hence the zeros. A match in one is reported under the verse
// before it, or as 0,0 ahead of the first verse.
SourceEntry heading(const QString &text)
{
    return {SourceEntry::Heading, 0, 0, text};
}

// Genesis carries the find rules: words with umlauts and ß beside them, headings before the
// first verse and between chapters, a last verse. Exodus, John and Revelation have "Gott" once
// each for the book sets.
SourceBible rulesBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Suchbibel");
    // Books that get no entries have no data in the file; progress() relies on that for Joshua,
    // BookIndex 5.
    bible.books[0].entries = {
        heading(QStringLiteral("Von Gott und den Göttern")),
        verse(1, 1, QStringLiteral("Am Anfang schuf Gott Himmel und Erde.")),
        verse(1, 2, QStringLiteral("Das Wort Gottes und die Götter der Völker.")),
        verse(1, 3, QStringLiteral("Sie riefen: gott! Und GOTT hörte.")),
        verse(1, 4, QStringLiteral("Spaßgott, Ägott und Gottähnlich, Gott2 und (Gott).")),
        heading(QStringLiteral("Der zweite Tag")),
        verse(2, 1, QStringLiteral("Erstes Licht über Ananas.")),
        verse(2, 2, QStringLiteral("Das Ende."))};
    bible.books[1].entries = {verse(1, 1, QStringLiteral("Da redete Gott mit Mose."))};
    bible.books[42].entries = {
        verse(3, 16, QStringLiteral("Denn also hat Gott die Welt geliebt."))};
    bible.books[65].entries = {verse(22, 21, QStringLiteral("Die Gnade Gottes sei mit allen."))};
    return bible;
}

// Verses of `perVerse` times "Amen", `total` in all.
SourceBook amenBook(int total, int perVerse)
{
    SourceBook book;
    // perVerse has to be above 0, or total would not fall and the loop would not end.
    // amenBook(9999, 101) gives 99 full verses, since 99 * 101 = 9999; a remainder would go into a
    // shorter last verse.
    for (int v = 1; total > 0; ++v) {
        const int n = std::min(total, perVerse);
        book.entries.append(verse(1, v, QStringLiteral("Amen ").repeated(n).trimmed()));
        total -= n;
    }
    return book;
}

// Leviticus 9999 matches, Numbers 1, Deuteronomy 6000.
SourceBible limitBible()
{
    SourceBible bible;
    bible.title = QStringLiteral("Grenzbibel");
    bible.books[2] = amenBook(9999, 101);
    bible.books[3] = amenBook(1, 1);
    bible.books[4] = amenBook(6000, 100);
    return bible;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // write() may take fewer bytes than it is given, so the count is compared as well.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString buildFile(const QTemporaryDir &dir, const QString &name, const SourceBible &bible)
{
    const auto bytes = TranslationBuilder::build(bible, {});
    if (!bytes.ok())
        qWarning() << bytes.error();
    const QString path = dir.filePath(name);
    // An empty path stands for a failed build or write, and initTestCase checks for it. ok() is
    // asked first because there are bytes to write only on success.
    return bytes.ok() && writeFile(path, *bytes) ? path : QString();
}

// "chapter,verse" of every match, in order.
QStringList places(const BibleSearch::Outcome &outcome)
{
    QStringList list;
    for (const SearchMatch &m : outcome.matches)
        list.append(QStringLiteral("%1,%2").arg(m.chapter).arg(m.verse));
    return list;
}

// BookIndex of each match, repeated as often as the book has matches, so one list shows order and
// number: three in Genesis and one in Exodus give 0, 0, 0, 1.
QList<int> booksOf(const BibleSearch::Outcome &outcome)
{
    QList<int> books;
    for (const SearchMatch &m : outcome.matches)
        books.append(m.bookIndex);
    return books;
}

// Runs one search with a fresh BibleSearch. Without a failures list no handler is set and the
// message about an unreadable book goes to the message sink, which is why findRules and bookSets
// keep a RecordingSink in scope.
BibleSearch::Outcome search(const QString &path, const QList<int> &books, const QString &text,
                            bool matchCase = false, bool wholeWords = false,
                            QStringList *failures = nullptr)
{
    BibleSearch s(path);
    s.setBooks(books);
    s.setOptions({text, matchCase, wholeWords});
    if (failures)
        s.setReadFailureHandler([failures](const QString &m) { failures->append(m); });
    return s.run();
}

} // namespace

class TestBibleSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void findRules_data();
    void findRules();
    void verseText_data();
    void verseText();
    void bookSets_data();
    void bookSets();
    void bookChoiceByFlags();
    void firstCharacterEndsBook();
    void matchLimit_data();
    void matchLimit();
    void cancelKeepsMatches_data();
    void cancelKeepsMatches();
    void cancelDoesNotOutliveSearch();
    void keepAliveInterval();
    void progress();
    void unreadableBooks_data();
    void unreadableBooks();
    void earlyEndingIndexKeepsLinesShort();
    void readAheadKeepsBookOrder_data();
    void readAheadKeepsBookOrder();

private:
    // Holds the two shared translations and the files that single tests add, and deletes them
    // together with the test object.
    QTemporaryDir m_dir;
    QString m_rules;
    QString m_limit;
};

void TestBibleSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_rules = buildFile(m_dir, QStringLiteral("rules.btd"), rulesBible());
    QVERIFY(!m_rules.isEmpty());
    m_limit = buildFile(m_dir, QStringLiteral("limit.btd"), limitBible());
    QVERIFY(!m_limit.isEmpty());
}

void TestBibleSearch::findRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    // One "chapter,verse" for each match, so a verse with three matches is listed three times.
    QTest::addColumn<QStringList>("expected");

    const QString gott = QStringLiteral("Gott");
    const QString lower = QStringLiteral("gott");
    // The three in 1,4 are Gottähnlich, Gott2 and (Gott); Spaßgott and Ägott have a small g.
    QTest::newRow("case-substring")
        << gott << true << false << QStringList{"0,0", "1,1", "1,2", "1,4", "1,4", "1,4"};
    // Only (Gott) is left in 1,4: the ä and the digit 2 after the word count as part of it,
    // brackets do not. Gottes in 1,2 drops out for the same reason.
    QTest::newRow("case-word") << gott << true << true << QStringList{"0,0", "1,1", "1,4"};
    QTest::newRow("nocase-substring")
        << lower << false << false
        << QStringList{"0,0", "1,1", "1,2", "1,3", "1,3", "1,4", "1,4", "1,4", "1,4", "1,4"};
    // Verse 1,3 counts twice, for "gott!" and "GOTT"; in 1,4 again only (Gott) stands alone.
    QTest::newRow("nocase-word-umlaut-and-sharp-s-are-letters")
        << lower << false << true << QStringList{"0,0", "1,1", "1,3", "1,3", "1,4"};
    QTest::newRow("case-word-lower") << lower << true << true << QStringList{"1,3"};
    QTest::newRow("umlaut-word") << QStringLiteral("götter") << false << true << QStringList{"1,2"};
    QTest::newRow("umlaut-folds-case")
        << QStringLiteral("GÖTTER") << false << false << QStringList{"0,0", "1,2"};
    QTest::newRow("umlaut-case-differs")
        << QStringLiteral("götter") << true << false << QStringList{};
    // Ananas holds "ana" at offsets 0 and 2. Both are expected, so the next find has to start
    // inside the last match and not after it.
    QTest::newRow("overlapping-matches")
        << QStringLiteral("ana") << false << false << QStringList{"2,1", "2,1"};
    // Chapter lines are part of the searched text. "Kapitel 1" lies before the first verse and
    // gives 0,0; "Kapitel 2" still belongs to verse 1,4.
    QTest::newRow("chapter-lines")
        << QStringLiteral("Kapitel") << true << false << QStringList{"0,0", "1,4"};
    QTest::newRow("heading-between-chapters")
        << QStringLiteral("zweite Tag") << true << false << QStringList{"1,4"};
    QTest::newRow("blank-as-typed")
        << QStringLiteral(" Ende") << true << false << QStringList{"2,2"};
    // An empty search text finds nothing, rather than matching at every position.
    QTest::newRow("empty-text") << QString() << false << false << QStringList{};
    QTest::newRow("not-there") << QStringLiteral("Teufel") << false << false << QStringList{};
}

void TestBibleSearch::findRules()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(QStringList, expected);
    RecordingSink sink;
    const auto outcome = search(m_rules, {0}, text, matchCase, wholeWords);
    QCOMPARE(places(outcome), expected);
    // No failure handler is set here, so a book that could not be read would show up as a message
    // in sink.
    QVERIFY(sink.messages.isEmpty());
    QVERIFY(!outcome.limitReached);
    QVERIFY(!outcome.cancelled);
}

void TestBibleSearch::verseText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("verseText");

    QTest::newRow("first-verse") << QStringLiteral("Anfang") << 1 << 1
                                 << QStringLiteral("1 Am Anfang schuf Gott Himmel und Erde.");
    QTest::newRow("inner-verse") << QStringLiteral("Völker") << 1 << 2
                                 << QStringLiteral("2 Das Wort Gottes und die Götter der Völker.");
    // Chapter line and heading before the next verse belong to the stretch of this one.
    QTest::newRow("before-chapter-and-heading")
        << QStringLiteral("Gottähnlich") << 1 << 4
        << QStringLiteral("4 Spaßgott, Ägott und Gottähnlich, Gott2 und (Gott).Kapitel 2"
                          "Der zweite Tag");
    // 0,0 stands for the stretch from the start of the book to its first verse: title, chapter
    // line and heading, joined with nothing where the line breaks were.
    QTest::newRow("heading-before-first-verse")
        << QStringLiteral("Göttern") << 0 << 0
        << QStringLiteral("Erstes Buch des Mose (Genesis)Kapitel 1Von Gott und den Göttern");
    QTest::newRow("last-verse-of-book")
        << QStringLiteral("Ende") << 2 << 2 << QStringLiteral("2 Das Ende.");
}

void TestBibleSearch::verseText()
{
    QFETCH(QString, text);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, verseText);
    const auto outcome = search(m_rules, {0}, text, true, false);
    // Each row's text occurs once in Genesis when case counts. The check also keeps first() from
    // running on an empty list, since QCOMPARE leaves the function on failure.
    QCOMPARE(outcome.matches.size(), qsizetype(1));
    const SearchMatch &m = outcome.matches.first();
    QCOMPARE(m.bookIndex, 0);
    QCOMPARE(m.chapter, chapter);
    QCOMPARE(m.verse, verse);
    QCOMPARE(m.verseText, verseText);
    QCOMPARE(m.resultLine(),
             QStringLiteral("1.Mose%1,%2  %3").arg(chapter).arg(verse).arg(verseText));
}

void TestBibleSearch::bookSets_data()
{
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<QList<int>>("found"); // BookIndex of each match with whole word "Gott"

    QTest::newRow("none") << QList<int>{} << QList<int>{};
    QTest::newRow("genesis") << QList<int>{0} << QList<int>{0, 0, 0};
    // Revelation is searched too, but has only "Gottes", which is not the whole word, so John
    // alone remains.
    QTest::newRow("new-testament")
        << QList<int>{39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                      53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}
        << QList<int>{42};
    QTest::newRow("in-book-order") << QList<int>{42, 1, 0} << QList<int>{0, 0, 0, 1, 42};
    // -1 and 66 lie just outside the range 0 to 65; they are dropped and do not disturb the valid
    // book between them.
    QTest::newRow("out-of-range-ignored") << QList<int>{-1, 1, 66} << QList<int>{1};
}

void TestBibleSearch::bookSets()
{
    QFETCH(QList<int>, books);
    QFETCH(QList<int>, found);
    RecordingSink sink; // books absent from the fixture report "Keine Daten !"
    const auto outcome = search(m_rules, books, QStringLiteral("Gott"), true, true);
    QCOMPARE(booksOf(outcome), found);
    QCOMPARE(outcome.summary(), QStringLiteral("Gefunden: %1").arg(found.size()));
}

void TestBibleSearch::bookChoiceByFlags()
{
    std::array<bool, 66> chosen{};
    // The array index is the BookIndex, so this picks Exodus and Revelation. The search below
    // allows substrings, so "Gottes" in Revelation counts and each book gives one match.
    chosen[65] = chosen[1] = true;
    BibleSearch s(m_rules);
    s.setBookFlags(chosen);
    QCOMPARE(s.bookCount(), 2);
    s.setOptions({QStringLiteral("gott"), false, false});
    const auto outcome = s.run();
    QCOMPARE(booksOf(outcome), (QList<int>{1, 65}));
    QCOMPARE(outcome.matches.last().verseText,
             QStringLiteral("21 Die Gnade Gottes sei mit allen."));
    QCOMPARE(outcome.matches.last().chapter, 22);
}

void TestBibleSearch::firstCharacterEndsBook()
{
    // Genesis' title starts with "Erstes", and verse 2,1 does too: the match at the first
    // character counts as none and the book's search ends there.
    QVERIFY(search(m_rules, {0}, QStringLiteral("Erstes"), true, true).matches.isEmpty());
    // The rule holds in this mode too. Verse 2,1 would be a match by itself, so the empty result
    // shows that the search stops and does not merely step over the first character.
    QVERIFY(search(m_rules, {0}, QStringLiteral("erstes"), false, false).matches.isEmpty());
    // The next book is searched as usual.
    QCOMPARE(booksOf(search(m_rules, {0, 1}, QStringLiteral("Mose"), true, true)),
             (QList<int>{0, 1, 1}));
    // A match at the second character counts.
    QCOMPARE(places(search(m_rules, {0}, QStringLiteral("rstes"), true, false)),
             (QStringList{"0,0", "2,1"}));
}

void TestBibleSearch::matchLimit_data()
{
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("limitReached");
    QTest::addColumn<int>("lastBook");
    // Books whose start and whose end were reported. The book in which the limit is hit appears in
    // started only.
    QTest::addColumn<QList<int>>("started");
    QTest::addColumn<QList<int>>("finished");
    QTest::addColumn<QString>("summary");

    // Leviticus (2) holds 9999 matches, Numbers (3) 1, Deuteronomy (4) 6000.
    QTest::newRow("9999-below-limit") << QList<int>{2} << 9999 << false << 2 << QList<int>{2}
                                      << QList<int>{2} << QStringLiteral("Gefunden: 9999");
    // 9999 + 1 = 10000 reaches the limit on the only match in Numbers. Its end is not reported,
    // although no further match would have followed.
    QTest::newRow("10000-exactly-stops")
        << QList<int>{2, 3} << 10000 << true << 3 << QList<int>{2, 3} << QList<int>{2}
        << QStringLiteral("Gefunden: > 9999");
    // Leviticus leaves room for one match, so Deuteronomy adds the first of its 6000 and the
    // search stops there.
    QTest::newRow("stops-inside-a-book")
        << QList<int>{2, 4} << 10000 << true << 4 << QList<int>{2, 4} << QList<int>{2}
        << QStringLiteral("Gefunden: > 9999");
    QTest::newRow("later-books-not-read")
        << QList<int>{2, 3, 4} << 10000 << true << 3 << QList<int>{2, 3} << QList<int>{2}
        << QStringLiteral("Gefunden: > 9999");
    QTest::newRow("6001-below-limit") << QList<int>{3, 4} << 6001 << false << 4 << QList<int>{3, 4}
                                      << QList<int>{3, 4} << QStringLiteral("Gefunden: 6001");
}

void TestBibleSearch::matchLimit()
{
    QFETCH(QList<int>, books);
    QFETCH(int, count);
    QFETCH(bool, limitReached);
    QFETCH(int, lastBook);
    QFETCH(QList<int>, started);
    QFETCH(QList<int>, finished);
    QFETCH(QString, summary);

    BibleSearch s(m_limit);
    s.setBooks(books);
    s.setOptions({QStringLiteral("amen"), false, true});
    QList<int> startedBooks;
    QList<int> finishedBooks;
    s.setBookStartedHandler(
        [&](const BibleSearch::Progress &p) { startedBooks.append(p.bookIndex); });
    s.setBookFinishedHandler(
        [&](const BibleSearch::Progress &p) { finishedBooks.append(p.bookIndex); });
    const auto outcome = s.run();
    // Compared before last() is used below: a failure leaves the function here, so an empty list
    // is not touched.
    QCOMPARE(outcome.matches.size(), qsizetype(count));
    QCOMPARE(outcome.limitReached, limitReached);
    QVERIFY(!outcome.cancelled);
    QCOMPARE(outcome.matches.last().bookIndex, lastBook);
    QCOMPARE(startedBooks, started);
    QCOMPARE(finishedBooks, finished);
    QCOMPARE(outcome.summary(), summary);
}

void TestBibleSearch::cancelKeepsMatches_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<QList<int>>("started");

    // Three is also the number of matches in Genesis, so the found list alone would not show where
    // the search stopped; the missing start of Exodus does.
    QTest::newRow("third-match") << QStringLiteral("match") << QList<int>{0, 0, 0} << QList<int>{0};
    QTest::newRow("after-first-book")
        << QStringLiteral("finished") << QList<int>{0, 0, 0} << QList<int>{0};
    // The cancel comes from the started handler, before any find, so the book counts as started
    // but gives no match.
    QTest::newRow("while-book-is-read")
        << QStringLiteral("started") << QList<int>{} << QList<int>{0};
}

void TestBibleSearch::cancelKeepsMatches()
{
    QFETCH(QString, where);
    QFETCH(QList<int>, found);
    QFETCH(QList<int>, started);

    BibleSearch s(m_rules);
    s.setBooks({0, 1, 42});
    s.setOptions({QStringLiteral("Gott"), true, true});
    QList<int> startedBooks;
    int matches = 0;
    s.setBookStartedHandler([&](const BibleSearch::Progress &p) {
        startedBooks.append(p.bookIndex);
        if (where == QLatin1String("started"))
            s.cancel();
    });
    s.setBookFinishedHandler([&](const BibleSearch::Progress &) {
        if (where == QLatin1String("finished"))
            s.cancel();
    });
    s.setMatchHandler([&](const SearchMatch &) {
        // A failing QVERIFY returns from the lambda only: the failure is recorded, but the search
        // goes on.
        QVERIFY(s.isRunning());
        // The match that triggers the cancel stays in the outcome, which is why that row expects
        // three and not two.
        if (++matches == 3 && where == QLatin1String("match"))
            s.cancel();
    });
    const auto outcome = s.run();
    QVERIFY(outcome.cancelled);
    QVERIFY(!s.isRunning());
    QCOMPARE(booksOf(outcome), found);
    QCOMPARE(startedBooks, started);
    QCOMPARE(outcome.summary(), QStringLiteral("Gefunden: %1").arg(found.size()));
}

void TestBibleSearch::cancelDoesNotOutliveSearch()
{
    BibleSearch s(m_rules);
    s.setBooks({0, 1});
    s.setOptions({QStringLiteral("Gott"), true, true});
    s.cancel(); // no search runs: nothing to stop
    bool cancelOnce = true;
    s.setMatchHandler([&](const SearchMatch &) {
        if (cancelOnce)
            s.cancel();
        cancelOnce = false;
    });
    // One match shows two things: the cancel before run() was dropped, or there would be none, and
    // the one from the handler took hold at once, or there would be four.
    QCOMPARE(s.run().matches.size(), qsizetype(1));
    // The same object runs again with its books, options and handler still set. cancelOnce is
    // false by now, so nothing stops this run.
    const auto second = s.run();
    QVERIFY(!second.cancelled);
    QCOMPARE(booksOf(second), (QList<int>{0, 0, 0, 1}));
}

void TestBibleSearch::keepAliveInterval()
{
    BibleSearch s(m_rules);
    s.setBooks({0, 1, 42});
    s.setOptions({QStringLiteral("Gott"), true, false});
    int calls = 0;
    s.setKeepAliveHandler([&] { ++calls; }, std::chrono::hours(1));
    // As a substring with case, "Gott" occurs 6 times in Genesis and once each in Exodus and John.
    // The run ends long before the hour is over, so the handler stays silent.
    QCOMPARE(s.run().matches.size(), qsizetype(8));
    QCOMPARE(calls, 0);

    // With no interval the handler runs before every find and every book, and a cancel from
    // there stops the search before its next find.
    int found = 0;
    s.setMatchHandler([&](const SearchMatch &) { ++found; });
    s.setKeepAliveHandler(
        [&] {
            ++calls;
            // found is 2 after the second find, so the call before the third find cancels and no
            // third match is added.
            if (found == 2)
                s.cancel();
        },
        std::chrono::milliseconds(0));
    const auto outcome = s.run();
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.matches.size(), qsizetype(2));
    QCOMPARE(calls, 4); // before Genesis, before each of three finds
}

void TestBibleSearch::progress()
{
    RecordingSink sink;
    BibleSearch s(m_rules);
    s.setBooks({42, 5, 1, 0});
    s.setOptions({QStringLiteral("Gott"), false, false});
    QStringList started;
    QStringList finished;
    // Makes a handler that writes BookIndex:booksDone/bookCount into the given list. The inner
    // lambda copies the pointer, so it still works after note has returned; the lists have to live
    // until run() ends.
    auto note = [](QStringList *list) {
        return [list](const BibleSearch::Progress &p) {
            list->append(
                QStringLiteral("%1:%2/%3").arg(p.bookIndex).arg(p.booksDone).arg(p.bookCount));
        };
    };
    s.setBookStartedHandler(note(&started));
    s.setBookFinishedHandler(note(&finished));
    QStringList failures;
    s.setReadFailureHandler([&failures](const QString &m) { failures.append(m); });
    const auto outcome = s.run();
    // At the start of a book booksDone leaves it out, at the end it includes it: Exodus gives
    // 1:1/4 and then 1:2/4. A skipped book counts as done as well, hence 5:3/4 below.
    QCOMPARE(started, (QStringList{"0:0/4", "1:1/4", "5:2/4", "42:3/4"}));
    QCOMPARE(finished, (QStringList{"0:1/4", "1:2/4", "5:3/4", "42:4/4"}));
    // Joshua is not in the fixture: its message, and the search goes on.
    QCOMPARE(outcome.skippedBooks, QList<int>{5});
    QCOMPARE(failures, QStringList{QStringLiteral("Keine Daten !")});
    // The failure handler takes the message in place of the sink, so it is not reported twice.
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(booksOf(outcome).last(), 42);
}

void TestBibleSearch::unreadableBooks_data()
{
    QTest::addColumn<bool>("withIndex");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("found");

    // Offset 6 is where the verse starts in the plain text: "Titel" has 5 characters and the line
    // break after it is 1.
    const QByteArray oneVerse = SectionRecords::encodeVerseIndex({{1, 1, 6}});
    QTest::newRow("index-fine") << true << oneVerse << QStringList{} << QStringList{"1,1"};
    // Readable text is not enough: without a usable index the book is skipped and gives no match,
    // here and in the next row.
    QTest::newRow("index-missing")
        << false << QByteArray() << QStringList{"Keine Daten !"} << QStringList{};
    QTest::newRow("index-damaged")
        << true << QByteArray(7, '\1') << QStringList{"Datenfelder stimmen nicht überein!"}
        << QStringList{};
    // A valid index of no records: every match lies before the first verse.
    QTest::newRow("index-of-no-records")
        << true << QByteArray(2, '\0') << QStringList{} << QStringList{"0,0"};
}

void TestBibleSearch::unreadableBooks()
{
    QFETCH(bool, withIndex);
    QFETCH(QByteArray, index);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, found);

    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Teilbibel"));
    // Sections are addressed by their position in the file, which counts from 0, while
    // fileBookNumber counts from 1. A BookIndex must not be passed to setSection directly.
    const int genesis = BookCatalogue::fileBookNumber(0) - 1;
    writer.setSection(genesis, BtdFormat::RichText, "{\\rtf1 Titel\\par 1 Gott sprach}");
    // Not setting the section leaves it out of the file, which is a different case from an index
    // that is there but damaged.
    if (withIndex)
        writer.setSection(genesis, BtdFormat::VerseIndex, index);
    // Each row writes this same path again, so nothing kept from the row before may stand in for
    // the new index.
    const QString path = m_dir.filePath(QStringLiteral("teil.btd"));
    QVERIFY(writer.write(path));

    RecordingSink sink;
    QStringList failures;
    const auto outcome = search(path, {0}, QStringLiteral("Gott"), true, true, &failures);
    QCOMPARE(failures, messages);
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(places(outcome), found);
    // In these rows a message and a skipped book go together: one message means that Genesis was
    // skipped.
    QCOMPARE(outcome.skippedBooks, messages.isEmpty() ? QList<int>{} : QList<int>{0});
}

// Without the cut each match would carry the rest of the book. At about 43 characters a line, that
// is 43 000 characters for each of 1000 matches, or 43 million in all.
void TestBibleSearch::earlyEndingIndexKeepsLinesShort()
{
    const QString path = m_dir.filePath(QStringLiteral("kurz.btd"));
    QVERIFY(writeEarlyEndingBook(path, 1000));

    const auto outcome = search(path, {0}, QStringLiteral("Gott"), true, true);
    QCOMPARE(outcome.matches.size(), 1000);
    QVERIFY(outcome.skippedBooks.isEmpty());
    // Every match still lies in the last verse, and its line shows the verse's start, cut.
    const QString prefix = QStringLiteral("1.Mose1,1  ");
    for (const SearchMatch &m : outcome.matches) {
        QCOMPARE(QStringLiteral("%1,%2").arg(m.chapter).arg(m.verse), QStringLiteral("1,1"));
        QVERIFY2(m.verseText.size() <= SearchMatch::MaxVerseTextLength,
                 qPrintable(QString::number(m.verseText.size())));
        QVERIFY(m.verseText.startsWith(QStringLiteral("1 Am Anfang.Und Gott sprach")));
        // The ellipsis is part of verseText, so the length check above covers it too.
        QVERIFY(m.verseText.endsWith(QChar(0x2026)));
        QCOMPARE(m.resultLine(), prefix + m.verseText);
    }
}

void TestBibleSearch::readAheadKeepsBookOrder_data()
{
    QTest::addColumn<qint64>("cacheLimit");
    // With a limit of 0 both rounds have to read the file; with the other row's 40 MiB the second
    // round can be served from memory.
    QTest::newRow("cache-off") << qint64(0);
    QTest::newRow("cache-on") << qint64(40 * 1024 * 1024);
}

// The books are read ahead on other threads: matches, skipped books, failure messages and
// progress still come book after book, and a second search (served from the cache when it
// keeps texts) finds the same.
void TestBibleSearch::readAheadKeepsBookOrder()
{
    QFETCH(qint64, cacheLimit);
    // The cache is shared by the whole process, so what earlier tests or the previous row left
    // there is dropped first.
    SectionCache::clear();
    SectionCache::setLimit(cacheLimit);

    // Every book but each seventh has "Amen" as often as its BookIndex modulo 3, plus one.
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Ganze Bibel"));
    QList<int> expectedBooks;
    QList<int> expectedSkipped;
    QStringList expectedFailures;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        const int position = BookCatalogue::fileBookNumber(b) - 1;
        // Books 3, 10, 17 and so on up to 59 get neither text nor index and have to be skipped.
        if (b % 7 == 3) {
            expectedSkipped.append(b);
            expectedFailures.append(QStringLiteral("Keine Daten !"));
            continue;
        }
        // Book 0 gets one, book 1 two, book 2 three. Because neighbours differ, a text handed to
        // the wrong book changes the list of matches and not just its timing.
        const int amens = b % 3 + 1;
        const QByteArray verseText = QByteArray("Amen ").repeated(amens).trimmed();
        writer.setSection(position, BtdFormat::RichText, "{\\rtf1 Titel\\par 1 " + verseText + "}");
        // The verse begins at offset 6 here as well, after "Titel" and its line break.
        writer.setSection(position, BtdFormat::VerseIndex,
                          SectionRecords::encodeVerseIndex({{1, 1, 6}}));
        for (int i = 0; i < amens; ++i)
            expectedBooks.append(b);
    }
    const QString path = m_dir.filePath(QStringLiteral("ganz.btd"));
    QVERIFY(writer.write(path));

    QList<int> all;
    for (int b = 0; b < BookCatalogue::BookCount; ++b)
        all.append(b);
    for (int round = 0; round < 2; ++round) {
        // A new object for each round, so nothing held by the first one can help the second.
        BibleSearch s(path);
        s.setBooks(all);
        s.setOptions({QStringLiteral("Amen"), true, true});
        QStringList failures;
        QList<int> started;
        QList<int> finished;
        s.setReadFailureHandler([&failures](const QString &m) { failures.append(m); });
        s.setBookStartedHandler(
            [&started](const BibleSearch::Progress &p) { started.append(p.bookIndex); });
        s.setBookFinishedHandler(
            [&finished](const BibleSearch::Progress &p) { finished.append(p.booksDone); });
        const auto outcome = s.run();
        QCOMPARE(booksOf(outcome), expectedBooks);
        QCOMPARE(outcome.skippedBooks, expectedSkipped);
        QCOMPARE(failures, expectedFailures);
        // Skipped books are reported as started and finished too, so both lists have to reach the
        // full length.
        QCOMPARE(started, all);
        QCOMPARE(finished.size(), all.size());
        QCOMPARE(finished.last(), int(all.size()));
    }
    // Gives the cache the limit of the cache-on row again, so that the cache-off row does not
    // leave it switched off for later searches.
    SectionCache::setLimit(40 * 1024 * 1024);
}

QTEST_MAIN(TestBibleSearch)
#include "tst_biblesearch.moc"
