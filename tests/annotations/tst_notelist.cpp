/*
 * Covers the capacity and text width of the note list and its search for notes within a range of
 * positions. A note is matched on translation, book and position together, and the slots come back
 * in ascending order. Each row of the range test builds the same six entries afresh and differs
 * only in the bounds asked for.
 */
#include "notelist.h"

#include <QTest>

class TestNoteList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthAndSize();
    void slotsIn_data();
    void slotsIn();

private:
    static NoteEntry entry(int translation, int book, qint32 position, const QString &note)
    {
        NoteEntry e;
        e.translation = quint8(translation);
        e.book = quint8(book);
        e.position = position;
        e.note = note;
        return e;
    }
};

void TestNoteList::widthAndSize()
{
    NoteList list;
    const QString longNote = QStringLiteral("Anmerkung\r\n").repeated(60); // 660 characters
    QCOMPARE(list.add(entry(0, 0, 0, longNote)), 0);
    // The repeated text is 11 characters long, so the cut at 512 falls after 46 whole repeats and
    // 6 characters, in the middle of a word.
    QCOMPARE(list.at(0).note, longNote.left(512));

    list.set(1, entry(0, 0, 0, QStringLiteral("kurz")));
    // Stored notes have a fixed width: four characters come back as 512, so a note read back can't
    // be compared directly with the text put in.
    QCOMPARE(list.at(1).note.size(), 512);

    // Slots 0 and 1 are in use, so 249 adds fill 2 to 250 and the list is full at 251 notes.
    for (int i = 2; i < 251; ++i)
        QCOMPARE(list.add(entry(0, 0, i, QStringLiteral("n"))), i);
    QCOMPARE(list.freeSlot(), -1);
    QCOMPARE(list.add(entry(0, 0, 0, QStringLiteral("252."))), -1);
}

void TestNoteList::slotsIn_data()
{
    QTest::addColumn<qint32>("first");
    QTest::addColumn<qint32>("last");
    QTest::addColumn<QList<int>>("expected");

    // Fixture, translation 1 book 5: slot 0 at 100, 1 at 200, 2 at 300, 3 at 200 in book 6,
    // 4 at 250 with a blank text, 5 at 250 in translation 2.
    QTest::newRow("bounds-included") << 100 << 300 << QList<int>{0, 1, 2};
    QTest::newRow("inner-range") << 150 << 299 << QList<int>{1};
    QTest::newRow("single-position") << 200 << 200 << QList<int>{1};
    QTest::newRow("before-all") << 0 << 99 << QList<int>{};
    // The upper bound is the largest qint32, so a search that added 1 to it would overflow here.
    QTest::newRow("whole-book") << 0 << 2147483647 << QList<int>{0, 1, 2};
}

void TestNoteList::slotsIn()
{
    QFETCH(qint32, first);
    QFETCH(qint32, last);
    QFETCH(QList<int>, expected);

    NoteList list;
    list.set(0, entry(1, 5, 100, QStringLiteral("a")));
    list.set(1, entry(1, 5, 200, QStringLiteral("b")));
    list.set(2, entry(1, 5, 300, QStringLiteral("c")));
    list.set(3, entry(1, 6, 200, QStringLiteral("d")));
    list.set(4, entry(1, 5, 250, QStringLiteral(" ")));
    list.set(5, entry(2, 5, 250, QStringLiteral("e")));
    QCOMPARE(list.slotsIn(1, 5, first, last), expected);
}

QTEST_GUILESS_MAIN(TestNoteList)
#include "tst_notelist.moc"
