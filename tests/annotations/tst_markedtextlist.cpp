/*
 * Pins down the fixed size of the list of marked passages and how it is searched by translation
 * and book. Qt Test runs the data function first and then the test once per row, so each row
 * builds its own list and nothing carries over. The entries come from one helper whose start and
 * length are fixed, which leaves translation, book and description as the only differences.
 */
#include "markedtextlist.h"

#include <QTest>

class TestMarkedTextList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthAndSize();
    void slotsOf_data();
    void slotsOf();

private:
    static MarkedTextEntry entry(int translation, int book, const QString &description)
    {
        MarkedTextEntry e;
        e.translation = quint8(translation);
        e.book = quint8(book);
        e.start = 100;
        e.length = 20;
        e.description = description;
        return e;
    }
};

void TestMarkedTextList::widthAndSize()
{
    MarkedTextList list;
    list.set(0, entry(0, 0, QString(101, u'w')));
    QCOMPARE(list.at(0).description, QString(100, u'w'));
    // Slot 0 is taken by set, so the adds must hand out 1 to 500 in order; equal entries are kept
    // apart, not merged. That fills all 501 slots, and the next add gets -1.
    for (int i = 1; i < 501; ++i)
        QCOMPARE(list.add(entry(0, 0, QStringLiteral("m"))), i);
    QCOMPARE(list.add(entry(0, 0, QStringLiteral("502."))), -1);
}

void TestMarkedTextList::slotsOf_data()
{
    QTest::addColumn<int>("translation");
    QTest::addColumn<int>("book");
    QTest::addColumn<QList<int>>("expected");

    // Fixture: slot 0 (1, 42), 1 free, 2 (1, 42), 3 (2, 42), 4 (1, 43), 5 blank text (1, 42),
    // 6 free with zeros.
    QTest::newRow("translation-and-book") << 1 << 42 << QList<int>{0, 2};
    QTest::newRow("other-translation") << 2 << 42 << QList<int>{3};
    QTest::newRow("other-book") << 1 << 43 << QList<int>{4};
    // Free slots hold zeros; they must not turn up as marks in Genesis of translation 0.
    QTest::newRow("zeros-match-no-free-slot") << 0 << 0 << QList<int>{};
}

void TestMarkedTextList::slotsOf()
{
    QFETCH(int, translation);
    QFETCH(int, book);
    QFETCH(QList<int>, expected);

    MarkedTextList list;
    list.set(0, entry(1, 42, QStringLiteral("a")));
    list.set(2, entry(1, 42, QStringLiteral("b")));
    list.set(3, entry(2, 42, QStringLiteral("c")));
    list.set(4, entry(1, 43, QStringLiteral("d")));
    // Translation and book match the row for 1 and 42, yet it expects only 0 and 2: a description
    // of nothing but spaces keeps the slot out of the result.
    list.set(5, entry(1, 42, QStringLiteral("   ")));
    QCOMPARE(list.slotsOf(translation, book), expected);
}

QTEST_GUILESS_MAIN(TestMarkedTextList)
#include "tst_markedtextlist.moc"
