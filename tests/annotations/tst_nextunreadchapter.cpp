/*
 * Checks which chapter is offered next, given the chapters already read. Each row lists read
 * chapters as number pairs, which the test turns back into chapters, marks in a matrix and hands
 * to the search. The expected answer is the first unread chapter after the last read one, starting
 * again at the first book when the end is reached. Chapters are 1-based in the table and 0-based
 * in the matrix and in the result, so the conversions by one must stay paired.
 */
#include "bookcatalogue.h"
#include "nextunreadchapter.h"
#include "readmatrix.h"

#include <QTest>

// "Nächstes ungelesenes Kapitel": reading on in Bible order after the last chapter read.
class TestNextUnreadChapter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void order_data();
    void order();
    void allRead();
    void question();
};

namespace {

struct Chapter
{
    // 0-based: 0 is Genesis, 65 Revelation.
    int book;
    int chapter; // 1-based
};

ReadMatrix withRead(const QList<Chapter> &read)
{
    ReadMatrix matrix;
    for (const Chapter &c : read)
        matrix.setPlace(c.book, c.chapter - 1, ReadMatrix::Read);
    return matrix;
}

// Both ends are included: range(0, 1, 3) gives chapters 1, 2 and 3 of book 0.
QList<Chapter> range(int book, int first, int last)
{
    QList<Chapter> chapters;
    for (int c = first; c <= last; ++c)
        chapters.append({book, c});
    return chapters;
}

} // namespace

void TestNextUnreadChapter::order_data()
{
    QTest::addColumn<QList<int>>("read"); // pairs of book and chapter
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");

    const auto flat = [](const QList<Chapter> &chapters) {
        QList<int> pairs;
        for (const Chapter &c : chapters)
            pairs << c.book << c.chapter;
        return pairs;
    };
    QTest::newRow("nothing-read-genesis-1") << QList<int>{} << 0 << 1;
    QTest::newRow("after-a-run-from-the-start") << flat(range(0, 1, 3)) << 0 << 4;
    QTest::newRow("reading-begun-in-matthew") << flat(range(39, 1, 5)) << 39 << 6;
    QTest::newRow("end-of-book-goes-to-next-book") << flat(range(7, 1, 4)) << 8 << 1;
    QTest::newRow("after-the-last-read-not-the-gap")
        << flat(range(0, 1, 3) + QList<Chapter>{{0, 5}}) << 0 << 6;
    // Genesis 2 is left open, but the last chapter read is Exodus 2, so Exodus 3 is expected.
    QTest::newRow("skips-read-chapters-after-the-last")
        << flat(QList<Chapter>{{0, 1}} + range(0, 3, 50) + range(1, 1, 2)) << 1 << 3;
    QTest::newRow("revelation-end-wraps-to-genesis")
        << flat(range(0, 1, 2) + QList<Chapter>{{65, 22}}) << 0 << 3;
    // Revelation 22 is the last one read, so the search starts over; Genesis is full, which leads
    // to Exodus 1, although Revelation 1 to 19 are unread too.
    QTest::newRow("wraps-past-read-genesis") << flat(range(0, 1, 50) + range(65, 20, 22)) << 1 << 1;
}

void TestNextUnreadChapter::order()
{
    QFETCH(QList<int>, read);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QList<Chapter> chapters;
    for (qsizetype i = 0; i + 1 < read.size(); i += 2)
        chapters.append({read[i], read[i + 1]});
    const auto choice = NextUnreadChapter::find(withRead(chapters));
    QVERIFY(choice.isValid());
    QCOMPARE(BookCatalogue::shortName(choice.book), BookCatalogue::shortName(book));
    QCOMPARE(choice.chapterIndex + 1, chapter);
}

void TestNextUnreadChapter::allRead()
{
    ReadMatrix matrix;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        for (int c = 1; c <= BookCatalogue::chapterCount(book); ++c)
            matrix.setPlace(book, c - 1, ReadMatrix::Read);
    }
    QVERIFY(!NextUnreadChapter::find(matrix).isValid());
    // The last unread chapter anywhere is found, whatever lies before it.
    matrix.setPlace(18, 149, ReadMatrix::Unread);
    // Revelation 22 is read and nothing follows it, so Psalm 150 can only be reached by starting
    // over from Genesis.
    const auto last = NextUnreadChapter::find(matrix);
    QCOMPARE(last.book, 18);
    QCOMPARE(last.chapterIndex, 149);
}

void TestNextUnreadChapter::question()
{
    // Index 2 is shown to the reader as chapter 3.
    const UserMessage asked = NextUnreadChapter::question({42, 2});
    QCOMPARE(asked.text, QStringLiteral("Wollen Sie Buch Johannes Kapitel 3 lesen ?"));
    QCOMPARE(asked.title, QStringLiteral("Nächstes ungelesenes Kapitel"));
}

QTEST_GUILESS_MAIN(TestNextUnreadChapter)
#include "tst_nextunreadchapter.moc"
