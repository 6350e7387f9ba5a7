/*
 * Resolves wanted passages against an index of two chapters and two headings and compares the
 * whole result: chapter, verse, heading and text position. A row gives a passage and, where a list
 * entry was chosen, its position; -1 stands for none, and then the passage itself decides. What
 * the book does not have falls back to the last entry of its kind.
 */
#include "passageplace.h"

#include "verseindex.h"

#include <QTest>

Q_DECLARE_METATYPE(Passage)

// Where a reading view goes for a wanted passage in a small book.
class TestPassagePlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
    void withoutRecords();
};

namespace {

VerseIndexRecord rec(int chapter, int verse, qint32 position)
{
    return {quint8(chapter), quint8(verse), position};
}

// Headings at 5 (before 1:1) and 45 (inside chapter 1); chapters 1 (three verses) and 2 (two).
VerseIndex book()
{
    return VerseIndex({rec(1, 1, 10), rec(1, 2, 30), rec(1, 3, 50), rec(2, 1, 70), rec(2, 2, 90)},
                      {{QStringLiteral("Anfang"), 5}, {QStringLiteral("Mitte"), 45}});
}

Passage place(int chapter, int verse, int heading, qint32 position)
{
    Passage p = Passage::at(3, 7, chapter, verse);
    p.heading = heading;
    p.position = position;
    return p;
}

} // namespace

void TestPassagePlace::resolve_data()
{
    QTest::addColumn<Passage>("wanted");
    QTest::addColumn<qint32>("position");
    QTest::addColumn<Passage>("expected");

    QTest::newRow("book-only-opens-first-verse") << Passage::at(3, 7) << -1 << place(1, 1, 1, 10);
    // Headings count from 1; verse 3 at 50 comes after the second one at 45, so heading 2 goes
    // with it.
    QTest::newRow("chapter-and-verse") << Passage::at(3, 7, 1, 3) << -1 << place(1, 3, 2, 50);
    QTest::newRow("verse-before-the-second-heading-keeps-the-first")
        << Passage::at(3, 7, 1, 2) << -1 << place(1, 2, 1, 30);
    QTest::newRow("chapter-beyond-list-gives-last")
        << Passage::at(3, 7, 9, 1) << -1 << place(2, 1, 2, 70);
    QTest::newRow("verse-beyond-chapter-gives-last")
        << Passage::at(3, 7, 2, 9) << -1 << place(2, 2, 2, 90);
    // The place is the heading at 45, not the verse; 45 lies between 1:2 at 30 and 1:3 at 50, so
    // verse 2 is named.
    QTest::newRow("heading-by-number") << Passage::atHeading(3, 7, 2) << -1 << place(1, 2, 2, 45);
    QTest::newRow("heading-beyond-list-gives-last")
        << Passage::atHeading(3, 7, 5) << -1 << place(1, 2, 2, 45);
    QTest::newRow("chosen-chapter-position-opens-verse-one")
        << Passage::at(3, 7, 2) << 70 << place(2, 1, 2, 70);
    QTest::newRow("chosen-verse-position") << Passage::at(3, 7, 1, 3) << 50 << place(1, 3, 2, 50);
    // 5 comes before the first verse at 10; the first verse is named, but the position stays 5.
    QTest::newRow("chosen-heading-position-names-verse-it-lies-in")
        << Passage::atHeading(3, 7, 1) << 5 << place(1, 1, 1, 5);
    // 91 is inside 2:2, which begins at 90, and is kept exact.
    QTest::newRow("passage-position-wins")
        << Passage::atPosition(3, 7, 91) << -1 << place(2, 2, 2, 91);
}

void TestPassagePlace::resolve()
{
    QFETCH(Passage, wanted);
    QFETCH(qint32, position);
    QFETCH(Passage, expected);
    QCOMPARE(PassagePlace::resolve(book(), wanted, position), expected);
}

void TestPassagePlace::withoutRecords()
{
    // A book that could not be read: the top of the empty text, no list entry chosen.
    const Passage shown = PassagePlace::resolve(VerseIndex(), Passage::at(1, 2, 3, 4));
    QCOMPARE(shown, Passage::atPosition(1, 2, 0));
    QCOMPARE(PassagePlace::headingAt(VerseIndex(), 10), Passage::None);
}

QTEST_GUILESS_MAIN(TestPassagePlace)
#include "tst_passageplace.moc"
