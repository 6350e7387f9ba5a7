/*
 * Exercises a BookmarkList as a table of 501 fixed slots, numbered 0 to 500. Entries are written
 * by slot number or added to the lowest free slot, and whether a slot is used depends only on its
 * description having visible text. The tests follow this rule through adding, clearing and
 * packing, then check when the change handler fires and how copying treats it. Each test starts
 * with its own empty list.
 */
#include "bookmarklist.h"

#include <QTest>

// The slot rules of the annotation lists, shown on the bookmark list; the marked-text and
// note lists share the implementation and are tested for their own widths, sizes and queries.
class TestBookmarkList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearedSlot();
    void setCutsAndPads();
    void freeSlot_data();
    void freeSlot();
    void blankDescriptionLeavesSlotFree();
    void fullList();
    void clearLeavesHole();
    void pack();
    void changeHandler();
    void copyKeepsOwnHandler();
    void badSlotIsIgnored();

private:
    // Translation and book are not zero, so a written entry always differs from a cleared one,
    // even at position 0.
    static BookmarkEntry entry(const QString &description, qint32 position = 0)
    {
        BookmarkEntry e;
        e.translation = 3;
        e.book = 18;
        e.position = position;
        e.description = description;
        return e;
    }
};

void TestBookmarkList::clearedSlot()
{
    const BookmarkList list;
    // Slot 500 is the last one. A cleared slot holds zeros and a description of 100 spaces, not an
    // empty string.
    const BookmarkEntry &e = list.at(500);
    QCOMPARE(e.translation, quint8(0));
    QCOMPARE(e.book, quint8(0));
    QCOMPARE(e.position, 0);
    QCOMPARE(e.description, QString(100, u' '));
    QVERIFY(!list.isUsed(500));
    QCOMPARE(list.usedCount(), 0);
}

void TestBookmarkList::setCutsAndPads()
{
    BookmarkList list;
    // Descriptions have a fixed width of 100: 150 characters are cut, and the 8 of "Psalm 23" are
    // padded.
    list.set(7, entry(QString(150, u'x')));
    QCOMPARE(list.at(7).description, QString(100, u'x'));
    list.set(8, entry(QStringLiteral("Psalm 23")));
    QCOMPARE(list.at(8).description.size(), 100);
    QCOMPARE(list.at(8).description.trimmed(), QStringLiteral("Psalm 23"));
    QCOMPARE(list.at(8).book, quint8(18));
}

void TestBookmarkList::freeSlot_data()
{
    // The used column names the slots filled beforehand. The expected one is the lowest slot not
    // among them, so {0, 2} gives 1 and {500} gives 0.
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty-list") << QList<int>{} << 0;
    QTest::newRow("hole-at-1") << QList<int>{0, 2} << 1;
    QTest::newRow("contiguous") << QList<int>{0, 1, 2} << 3;
    QTest::newRow("only-last-used") << QList<int>{500} << 0;
    QList<int> allButLast;
    for (int i = 0; i < 500; ++i)
        allButLast << i;
    QTest::newRow("last-slot-free") << allButLast << 500;
}

void TestBookmarkList::freeSlot()
{
    QFETCH(QList<int>, used);
    QFETCH(int, expected);
    BookmarkList list;
    for (int slot : used)
        list.set(slot, entry(QStringLiteral("belegt")));
    QCOMPARE(list.freeSlot(), expected);
    // freeSlot only reports the slot and does not reserve it, so add must arrive at the same
    // number.
    QCOMPARE(list.add(entry(QStringLiteral("neu"))), expected);
    QCOMPARE(list.at(expected).description.trimmed(), QStringLiteral("neu"));
}

void TestBookmarkList::blankDescriptionLeavesSlotFree()
{
    BookmarkList list;
    // The entry is stored in slot 0, but its description is blank. Position 1234 does not make the
    // slot used, so the next add gets slot 0 again.
    QCOMPARE(list.add(entry(QStringLiteral("    "), 1234)), 0);
    QVERIFY(!list.isUsed(0));
    QCOMPARE(list.usedCount(), 0);
    // The next entry overwrites it.
    QCOMPARE(list.add(entry(QStringLiteral("Joh 3,16"), 99)), 0);
    QCOMPARE(list.at(0).position, 99);
}

void TestBookmarkList::fullList()
{
    BookmarkList list;
    for (int i = 0; i < 501; ++i)
        QCOMPARE(list.add(entry(QStringLiteral("Nr %1").arg(i), i)), i);
    QCOMPARE(list.usedCount(), 501);
    // With all 501 slots used there is no free one, and -1 says so.
    QCOMPARE(list.freeSlot(), -1);

    // The copy proves that a refused add changes nothing in the list, beyond returning -1.
    const BookmarkList before = list;
    QCOMPARE(list.add(entry(QStringLiteral("502."))), -1);
    QVERIFY(list == before);
}

void TestBookmarkList::clearLeavesHole()
{
    BookmarkList list;
    for (int i = 0; i < 3; ++i)
        list.add(entry(QStringLiteral("Nr %1").arg(i), 10 + i));
    // Clearing does not move later entries: slot 2 keeps position 12, and slot numbers held
    // elsewhere stay valid.
    list.clear(1);
    QCOMPARE(list.at(1), BookmarkEntry());
    QCOMPARE(list.usedSlots(), (QList<int>{0, 2}));
    QCOMPARE(list.at(2).position, 12);
}

void TestBookmarkList::pack()
{
    BookmarkList list;
    // Packing moves used entries to the front in their old order, so slots 3 and 7 become 0 and 1.
    // The slots they leave are cleared.
    list.set(3, entry(QStringLiteral("a"), 3));
    list.set(7, entry(QStringLiteral("b"), 7));
    list.set(9, entry(QStringLiteral("  "), 9)); // free: dropped by packing
    list.pack();
    QCOMPARE(list.usedSlots(), (QList<int>{0, 1}));
    QCOMPARE(list.at(0).position, 3);
    QCOMPARE(list.at(1).position, 7);
    QCOMPARE(list.at(3), BookmarkEntry());
    QCOMPARE(list.at(9), BookmarkEntry());
}

void TestBookmarkList::changeHandler()
{
    BookmarkList list;
    int calls = 0;
    list.setChangeHandler([&calls] { ++calls; });

    list.set(0, entry(QStringLiteral("a")));
    QCOMPARE(calls, 1);
    // The stored description has been padded to 100 characters, yet setting the plain "a" again
    // must count as no change.
    list.set(0, entry(QStringLiteral("a"))); // same entry: nothing to save
    QCOMPARE(calls, 1);
    list.add(entry(QStringLiteral("b")));
    QCOMPARE(calls, 2);
    list.clear(0);
    QCOMPARE(calls, 3);
    // Slot 0 was cleared just before, so packing moves the entry of slot 1 and counts as a change.
    list.pack();
    QCOMPARE(calls, 4);
    list.clearAll();
    QCOMPARE(calls, 5);
    // The list is already empty, so there is nothing to report.
    list.clearAll();
    QCOMPARE(calls, 5);
}

void TestBookmarkList::copyKeepsOwnHandler()
{
    BookmarkList owned;
    int ownedCalls = 0;
    owned.setChangeHandler([&ownedCalls] { ++ownedCalls; });

    BookmarkList copy = owned;
    copy.add(entry(QStringLiteral("nur in der Kopie")));
    QCOMPARE(ownedCalls, 0); // a copy must not report changes of the owner's list

    // Assignment takes over the entries but keeps the handler of the target, and reports once for
    // the whole replacement. The later clear shows that the handler is still connected.
    owned = copy; // e.g. an imported list replaces the user's list
    QCOMPARE(ownedCalls, 1);
    QVERIFY(owned.isUsed(0));
    owned.clear(0);
    QCOMPARE(ownedCalls, 2);
}

void TestBookmarkList::badSlotIsIgnored()
{
    BookmarkList list;
    // The expected warning must be announced before the call that causes it. The test also fails
    // if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "SlotTable: slot 501 outside 0..500");
    list.set(501, entry(QStringLiteral("x")));
    QTest::ignoreMessage(QtWarningMsg, "SlotTable: slot -1 outside 0..500");
    // Reading a slot outside the range yields a cleared entry, so the caller gets a valid
    // reference even then.
    QCOMPARE(list.at(-1), BookmarkEntry());
    QVERIFY(!list.isUsed(501));
    QCOMPARE(list.usedCount(), 0);
}

QTEST_GUILESS_MAIN(TestBookmarkList)
#include "tst_bookmarklist.moc"
