/*
 * Checks how SearchHistory takes in a new search text, using a full list of ten entries before and
 * after. Each row loads the "before" list slot by slot, calls remember() once and compares both
 * the resulting list and the returned flag.
 */
#include "searchhistory.h"

#include <QTest>

class TestSearchHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void remember_data();
    void remember();
};

namespace {

QStringList letters()
{
    return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
}

} // namespace

void TestSearchHistory::remember_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");

    QStringList shifted = letters();
    shifted.prepend(QStringLiteral("neu"));
    shifted.removeLast();
    QTest::newRow("new-text-first-last-dropped") << letters() << "neu" << shifted;
    // A known text is not moved to the front: "j" stays last and nothing is dropped.
    QTest::newRow("known-text-stays-put") << letters() << "j" << letters();
    QTest::newRow("text-trimmed-before-compare") << letters() << "  c  " << letters();
    QTest::newRow("inserted-trimmed") << letters() << "  neu " << shifted;

    // Blanks around a stored entry are ignored in the comparison, yet the entry itself keeps them.
    QStringList spaced = letters();
    spaced[4] = QStringLiteral(" Liebe ");
    QTest::newRow("entry-trimmed-before-compare") << spaced << "Liebe" << spaced;

    QStringList upper = letters();
    upper.prepend(QStringLiteral("A"));
    upper.removeLast();
    QTest::newRow("case-sensitive") << letters() << "A" << upper;

    QStringList empty(10);
    QStringList first = empty;
    first[0] = QStringLiteral("Gnade");
    QTest::newRow("empty-history") << empty << "Gnade" << first;
    QTest::newRow("blank-text-not-entered") << letters() << "   " << letters();
}

void TestSearchHistory::remember()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(QStringList, after);

    SearchHistory history;
    for (int i = 0; i < SearchHistory::Size; ++i)
        history.set(i, before.at(i));
    // remember() must return true exactly when the list changed, so the expected flag follows from
    // the two lists and needs no column.
    QCOMPARE(history.remember(text), before != after);
    QCOMPARE(history.texts(), after);
}

QTEST_GUILESS_MAIN(TestSearchHistory)
#include "tst_searchhistory.moc"
