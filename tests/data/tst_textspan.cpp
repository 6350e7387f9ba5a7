/*
 * Checks how a stored start and length are cut to a text that ends at last, with one table row per
 * case. The end is start + length, worked out before any cutting; then both ends are held to the
 * range 0 to last. They are not put in order afterwards.
 */
#include "textspan.h"

#include <QTest>

#include <limits>

// A stored start and length cut to the text, with no overflow on the way.
class TestTextSpan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void of_data();
    void of();
};

void TestTextSpan::of_data()
{
    constexpr qint64 Max = std::numeric_limits<qint32>::max();
    constexpr qint64 Min = std::numeric_limits<qint32>::min();
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("inside") << qint64(3) << qint64(4) << 100 << 3 << 7;
    QTest::newRow("reaches-past-end") << qint64(90) << qint64(50) << 100 << 90 << 100;
    QTest::newRow("starts-past-end") << qint64(200) << qint64(5) << 100 << 100 << 100;
    // The end is -5 + 8 = 3, taken from the uncut start; cutting the start to 0 first would give
    // 8.
    QTest::newRow("negative-start") << qint64(-5) << qint64(8) << 100 << 0 << 3;
    QTest::newRow("empty") << qint64(7) << qint64(0) << 100 << 7 << 7;
    // A 32-bit sum would wrap to a negative end and mark from 0 to the start.
    QTest::newRow("start-near-largest") << Max - 647 << qint64(2000) << 100 << 100 << 100;
    QTest::newRow("largest-length") << qint64(100) << Max << 5000 << 100 << 5000;
    QTest::newRow("both-largest") << Max << Max << 5000 << 5000 << 5000;
    QTest::newRow("smallest-both") << Min << Min << 5000 << 0 << 0;
    // 50 - 20 = 30, so the end lies before the start and is left there.
    QTest::newRow("negative-length-ends-before") << qint64(50) << qint64(-20) << 100 << 50 << 30;
    QTest::newRow("empty-text") << qint64(10) << qint64(5) << 0 << 0 << 0;
    // A last of -1 counts as 0, so neither end goes negative.
    QTest::newRow("no-text-at-all") << qint64(10) << qint64(5) << -1 << 0 << 0;
}

void TestTextSpan::of()
{
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(int, last);
    QFETCH(int, from);
    QFETCH(int, to);
    const TextSpan span = TextSpan::of(start, length, last);
    QCOMPARE(span.from, from);
    QCOMPARE(span.to, to);
}

QTEST_APPLESS_MAIN(TestTextSpan)
#include "tst_textspan.moc"
