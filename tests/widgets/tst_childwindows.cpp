/*
 * Checks that a child window is held within its QMdiArea, both when keepInside() is called and
 * when the window grows afterwards. Sizes are fixed so that the expected positions can be worked
 * out by hand.
 */
#include "childwindows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class TestChildWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepInside_data();
    void keepInside();
    void staysInsideWhenItGrows();
};

void TestChildWindows::keepInside_data()
{
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("inside-stays") << QPoint(20, 30) << QPoint(20, 30);
    // The area is 400 by 300 and the window 200 by 100, so the furthest position is 400 - 200 and
    // 300 - 100, that is 200, 200.
    QTest::newRow("right-bottom-moves-back") << QPoint(350, 250) << QPoint(200, 200);
    QTest::newRow("negative-moves-to-origin") << QPoint(-40, -10) << QPoint(0, 0);
}

void TestChildWindows::keepInside()
{
    QFETCH(QPoint, placed);
    QFETCH(QPoint, kept);
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    QMdiSubWindow *window = area.addSubWindow(new QLabel(QStringLiteral("x")));
    window->show();
    window->setGeometry(QRect(placed, QSize(200, 100)));
    ChildWindows::keepInside(&area, window);
    QCOMPARE(window->pos(), kept);
}

void TestChildWindows::staysInsideWhenItGrows()
{
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    QMdiSubWindow *window = area.addSubWindow(new QLabel(QStringLiteral("x")));
    window->show();
    window->setGeometry(QRect(QPoint(100, 180), QSize(200, 100)));
    ChildWindows::keepInside(&area, window);
    QCOMPARE(window->pos(), QPoint(100, 180));
    // At 180 a height of 250 would reach 430, so the window moves up to 300 - 250 = 50.
    // keepInside() isn't called again: its first call must have a lasting effect.
    window->resize(200, 250); // a lower part shown
    QCOMPARE(window->pos(), QPoint(100, 50));
}

QTEST_MAIN(TestChildWindows)
#include "tst_childwindows.moc"
