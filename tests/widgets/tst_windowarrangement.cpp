/*
 * Checks the pure geometry of window arrangement: splitting an area into strips and placing icons
 * in rows from the bottom up. Data rows supply area, count and expected numbers, and the tests
 * compare them with what the WindowArrangement functions return. No window is created, so the
 * rectangles are all there is to check.
 */
#include "windowarrangement.h"

#include <QTest>

class TestWindowArrangement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tiling_data();
    void tiling();
    void iconPositions_data();
    void iconPositions();
};

void TestWindowArrangement::tiling_data()
{
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("extents"); // heights one below other, widths side by side

    // The area does not start at the origin, so a result that forgets the offset fails.
    const QRect area(10, 20, 600, 400);
    QTest::newRow("below-none") << false << area << 0 << QList<int>{};
    QTest::newRow("below-one") << false << area << 1 << QList<int>{400};
    QTest::newRow("below-two") << false << area << 2 << QList<int>{200, 200};
    // 400 / 3 is 133 with 1 left over, and the first window gets it. Below, 600 / 7 is 85 with 5
    // left over, so the first five are 86 wide.
    QTest::newRow("below-three-with-remainder") << false << area << 3 << QList<int>{134, 133, 133};
    QTest::newRow("beside-one") << true << area << 1 << QList<int>{600};
    QTest::newRow("beside-seven-with-remainder")
        << true << area << 7 << QList<int>{86, 86, 86, 86, 86, 85, 85};
    // Two pixels for three windows: the last one gets height 0 but still has a rectangle, so the
    // count holds.
    QTest::newRow("below-more-than-pixels")
        << false << QRect(0, 0, 100, 2) << 3 << QList<int>{1, 1, 0};
}

void TestWindowArrangement::tiling()
{
    QFETCH(bool, sideBySide);
    QFETCH(QRect, area);
    QFETCH(int, count);
    QFETCH(QList<int>, extents);

    const QList<QRect> rects = sideBySide ? WindowArrangement::sideBySide(area, count)
                                          : WindowArrangement::oneBelowOther(area, count);
    // Checked before the loop, which uses the same index for extents.
    QCOMPARE(rects.size(), count);
    // Seamless and in order: each window starts where the one before ends, the last one ends
    // at the far edge of the area.
    int next = sideBySide ? area.left() : area.top();
    for (int i = 0; i < rects.size(); ++i) {
        const QRect &r = rects[i];
        if (sideBySide) {
            QCOMPARE(r.left(), next);
            QCOMPARE(r.top(), area.top());
            QCOMPARE(r.height(), area.height());
            QCOMPARE(r.width(), extents[i]);
            next += r.width();
        } else {
            QCOMPARE(r.top(), next);
            QCOMPARE(r.left(), area.left());
            QCOMPARE(r.width(), area.width());
            QCOMPARE(r.height(), extents[i]);
            next += r.height();
        }
    }
    // Left plus width is used because QRect::right() lies one pixel short of it. With no windows
    // next never leaves the near edge, so there is nothing to compare.
    if (count > 0)
        QCOMPARE(next, sideBySide ? area.left() + area.width() : area.top() + area.height());
}

// Three icons of 160 fit into 500, and the lowest row starts at 300 - 30 = 270. The fourth opens a
// row above at 240.
void TestWindowArrangement::iconPositions_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("positions");

    QTest::newRow("one-row") << QRect(0, 0, 500, 300) << QSize(160, 30) << 3
                             << QList<QPoint>{{0, 270}, {160, 270}, {320, 270}};
    QTest::newRow("second-row-above") << QRect(0, 0, 500, 300) << QSize(160, 30) << 4
                                      << QList<QPoint>{{0, 270}, {160, 270}, {320, 270}, {0, 240}};
    QTest::newRow("area-offset") << QRect(5, 7, 200, 100) << QSize(100, 20) << 2
                                 << QList<QPoint>{{5, 87}, {105, 87}};
    // Not even one icon fits the width, yet each row still takes one, so the icons stack upwards.
    QTest::newRow("icon-wider-than-area")
        << QRect(0, 0, 100, 100) << QSize(160, 30) << 2 << QList<QPoint>{{0, 70}, {0, 40}};
    // A default QSize is invalid, and the expected answer is an empty list.
    QTest::newRow("no-icon-size") << QRect(0, 0, 100, 100) << QSize() << 2 << QList<QPoint>{};
}

void TestWindowArrangement::iconPositions()
{
    QFETCH(QRect, area);
    QFETCH(QSize, icon);
    QFETCH(int, count);
    QFETCH(QList<QPoint>, positions);
    QCOMPARE(WindowArrangement::iconPositions(area, icon, count), positions);
}

// Runs without an application object, which rectangle arithmetic does not need.
QTEST_APPLESS_MAIN(TestWindowArrangement)
#include "tst_windowarrangement.moc"
