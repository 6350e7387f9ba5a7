/*
 * Tests the two forms in which read chapters are kept and the conversion between them: a flat list
 * of 1208 flags and a matrix with a place per book and chapter. In the list any non-zero flag
 * means read, while in the matrix only -1 does. Marking a chapter writes both forms, and a bad
 * book or chapter must change neither. Matrix places count chapters from 0, marking and
 * isChapterRead from 1.
 */
#include "readinglist.h"
#include "readmatrix.h"

#include <QTest>

class TestReadMatrix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markChapterRead_data();
    void markChapterRead();
    void markChapterReadRejectsBadChapter_data();
    void markChapterReadRejectsBadChapter();
    void listToMatrix();
    void matrixToListTakesOnlyMinusOne();
    void roundTripEveryChapter();
    void readCount();
};

void TestReadMatrix::markChapterRead_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("number");

    QTest::newRow("genesis-1") << 0 << 1 << 0;
    QTest::newRow("psalm-150") << 18 << 150 << 627;
    // Joel runs from 876 to 899, 24 numbers, so Amos starts at 900; a different chapter count for
    // Joel would shift the numbers of all later books.
    QTest::newRow("joel-1-counts-24-chapters") << 28 << 1 << 876;
    QTest::newRow("amos-1") << 29 << 1 << 900;
    QTest::newRow("revelation-22") << 65 << 22 << 1207;
}

void TestReadMatrix::markChapterRead()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, number);

    ReadMatrix matrix;
    ReadingList list;
    MarkChapterRead(matrix, list, book, chapter);
    QCOMPARE(matrix.place(book, chapter - 1), ReadMatrix::Read);
    QVERIFY(matrix.isChapterRead(book, chapter));
    QCOMPARE(list.flag(number), quint8(1));
    QCOMPARE(list.readCount(), 1);
}

void TestReadMatrix::markChapterReadRejectsBadChapter_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");

    QTest::newRow("chapter-0") << 0 << 0;
    QTest::newRow("beyond-count") << 7 << 5; // Rut has 4 chapters
    QTest::newRow("book-66") << 66 << 1;
    QTest::newRow("book-negative") << -1 << 1;
}

void TestReadMatrix::markChapterReadRejectsBadChapter()
{
    QFETCH(int, book);
    QFETCH(int, chapter);

    ReadMatrix matrix;
    ReadingList list;
    // With a flag set beforehand, a list that was wiped by the rejected call would differ from the
    // copy.
    list.setFlag(3, 1);
    const ReadingList before = list;
    // The test fails if no such warning appears, so a bad chapter must be reported as well as
    // ignored.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^MarkChapterRead")));
    MarkChapterRead(matrix, list, book, chapter);
    QVERIFY(list == before);
    QVERIFY(matrix == ReadMatrix());
}

void TestReadMatrix::listToMatrix()
{
    ReadingList list;
    list.setFlag(627, 1);
    list.setFlag(876, 2); // stores written by others may hold any non-zero flag
    list.setFlag(1207, 255);
    const ReadMatrix matrix = ReadMatrix::fromReadingList(list);
    QCOMPARE(matrix.place(18, 149), ReadMatrix::Read);
    QCOMPARE(matrix.place(28, 0), ReadMatrix::Read);
    QCOMPARE(matrix.place(65, 21), ReadMatrix::Read);
    // The place next to Psalm 150 stays unread: one flag sets one place only.
    QCOMPARE(matrix.place(18, 148), ReadMatrix::Unread);
    // Places beyond a book's chapter count stay 0 even with every flag set.
    ReadingList all;
    for (int n = 0; n < ReadingList::Size; ++n)
        all.setFlag(n, 1);
    const ReadMatrix full = ReadMatrix::fromReadingList(all);
    QCOMPARE(full.place(7, 3), ReadMatrix::Read);
    QCOMPARE(full.place(7, 4), ReadMatrix::Unread);
    QCOMPARE(full.place(65, 22), ReadMatrix::Unread);
    QCOMPARE(full.place(65, 150), ReadMatrix::Unread);
}

void TestReadMatrix::matrixToListTakesOnlyMinusOne()
{
    ReadMatrix matrix;
    matrix.setPlace(0, 0, ReadMatrix::Read);
    matrix.setPlace(0, 1, 1);   // not exactly -1: unread
    matrix.setPlace(0, 2, -2);  // likewise
    // The matrix keeps this value, but ten places on from the first number of Rut lies a chapter
    // of the next book, which a conversion that ignored chapter counts would mark.
    matrix.setPlace(7, 10, -1); // beyond Rut's four chapters: never read
    const ReadingList list = matrix.toReadingList();
    QCOMPARE(list.flag(0), quint8(1));
    QCOMPARE(list.flag(1), quint8(0));
    QCOMPARE(list.flag(2), quint8(0));
    QCOMPARE(list.readCount(), 1);
}

void TestReadMatrix::roundTripEveryChapter()
{
    // Every second chapter read: a conversion that is off by one anywhere breaks the pattern.
    ReadingList list;
    // Set flags are 1 because that is what comes back from the matrix; a 2 would return as 1 and
    // the final comparison would fail.
    for (int n = 0; n < ReadingList::Size; n += 2)
        list.setFlag(n, 1);
    const ReadMatrix matrix = ReadMatrix::fromReadingList(list);
    // Runs on across the books, since the list numbers the chapters without gaps.
    int number = 0;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        for (int chapter = 1; chapter <= BookCatalogue::chapterCount(book); ++chapter, ++number) {
            QCOMPARE(BookCatalogue::readingListNumber(book, chapter), number);
            QCOMPARE(matrix.isChapterRead(book, chapter), number % 2 == 0);
        }
    }
    QVERIFY(matrix.toReadingList() == list);
}

void TestReadMatrix::readCount()
{
    ReadingList list;
    QCOMPARE(list.readCount(), 0);
    list.setFlag(0, 1);
    // A flag of 2 adds one to the count, not two.
    list.setFlag(5, 2);
    list.setFlag(1207, 1);
    QCOMPARE(list.readCount(), 3);
    QVERIFY(list.isRead(5));
    list.clear();
    QCOMPARE(list.readCount(), 0);
}

QTEST_GUILESS_MAIN(TestReadMatrix)
#include "tst_readmatrix.moc"
