/*
 * Checks how BookRange::parse turns a typed list such as "0-4,18" into sorted book numbers from 0
 * to 65. The data slot supplies a text, whether it is valid and the books expected; Qt Test then
 * runs the slot of the same name once for each row. An invalid text has to give an empty optional,
 * not a partial list.
 */
#include "bookrange.h"

#include <QTest>

namespace {

// Both ends are included, so span(39, 43) gives five books. With first greater than last the list
// is empty.
QList<int> span(int first, int last)
{
    QList<int> books;
    for (int b = first; b <= last; ++b)
        books.append(b);
    return books;
}

} // namespace

class TestBookRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestBookRange::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("books");

    QTest::newRow("whole-bible") << QStringLiteral("0-65") << true << span(0, 65);
    QTest::newRow("gospels") << QStringLiteral("39-43") << true << span(39, 43);
    QTest::newRow("one-book") << QStringLiteral("5") << true << QList<int>{5};
    // The inner parentheses append 18 to the list first. Without them the row would receive 18 as
    // a value of its own.
    QTest::newRow("range-and-book") << QStringLiteral("0-4,18") << true << (span(0, 4) << 18);
    QTest::newRow("sorted") << QStringLiteral("18,0-4") << true << (span(0, 4) << 18);
    // Books 2 to 4 lie in both ranges and 6 is named twice, yet each appears once.
    QTest::newRow("overlap-once") << QStringLiteral("0-4,2-6,6") << true << span(0, 6);
    QTest::newRow("blanks") << QStringLiteral(" 1 - 2 , 7") << true << QList<int>{1, 2, 7};
    QTest::newRow("empty") << QString() << false << QList<int>{};
    QTest::newRow("past-revelation") << QStringLiteral("66") << false << QList<int>{};
    // One bad end rejects the whole range; it is not clipped to 60-65.
    QTest::newRow("range-past-revelation") << QStringLiteral("60-66") << false << QList<int>{};
    QTest::newRow("backwards") << QStringLiteral("5-3") << false << QList<int>{};
    QTest::newRow("negative") << QStringLiteral("-1") << false << QList<int>{};
    QTest::newRow("open-end") << QStringLiteral("1-") << false << QList<int>{};
    QTest::newRow("empty-item") << QStringLiteral("1,,2") << false << QList<int>{};
    QTest::newRow("plus-sign") << QStringLiteral("+5") << false << QList<int>{};
    QTest::newRow("two-dashes") << QStringLiteral("0-6-9") << false << QList<int>{};
    QTest::newRow("name") << QStringLiteral("Genesis") << false << QList<int>{};
}

void TestBookRange::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<int>, books);
    const auto parsed = BookRange::parse(text);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced, so the books are compared only for valid rows.
    if (valid)
        QCOMPARE(*parsed, books);
}

QTEST_GUILESS_MAIN(TestBookRange)
#include "tst_bookrange.moc"
