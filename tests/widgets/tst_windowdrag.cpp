/*
 * Sends made-up mouse events to a frameless child window and checks how far its frame moves.
 * WindowDrag::install() is given the window and its handles, and frameOf() names the widget that
 * has to move: the sub-window around it, or the top-level window where there is none.
 */
#include "windowdrag.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

// A frameless child window moves by its handles only, and only with the left button.
class TestWindowDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drag_data()
    {
        QTest::addColumn<bool>("onHandle");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("moved");
        // The last column is the expected shift of the frame; a default QPoint is (0, 0), meaning
        // it stays put.
        QTest::newRow("left-button-on-handle") << true << Qt::LeftButton << QPoint(30, 20);
        QTest::newRow("right-button-on-handle") << true << Qt::RightButton << QPoint();
        QTest::newRow("left-button-elsewhere") << false << Qt::LeftButton << QPoint();
    }
    void drag()
    {
        QFETCH(bool, onHandle);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, moved);
        QMainWindow main;
        main.resize(800, 600);
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        auto *window = new QWidget;
        window->resize(300, 200);
        auto *handle = new QWidget(window);
        // The handle covers y 150 to 200 and the other child y 0 to 100, so a press hits just one
        // of them.
        handle->setGeometry(0, 150, 300, 50);
        auto *other = new QWidget(window);
        other->setGeometry(0, 0, 300, 100);
        QMdiSubWindow *frame = area->addSubWindow(window, Qt::FramelessWindowHint);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frame->move(40, 40);
        QCOMPARE(WindowDrag::frameOf(window), frame);
        WindowDrag::install(window, {handle});

        QWidget *target = onHandle ? handle : other;
        const QPoint start = target->mapToGlobal(QPoint(10, 10));
        // The event is delivered straight to the widget, so the real pointer plays no part.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(start), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        const QPoint end = start + QPoint(30, 20);
        // A move names no button of its own; the held one is in the buttons argument. From (40,
        // 40) a valid drag ends at (70, 60).
        QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(end)), QPointF(end),
                         Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QCOMPARE(frame->pos(), QPoint(40, 40) + moved);
    }

    void windowWithoutFrameIsItsOwnFrame()
    {
        QWidget window;
        auto *child = new QWidget(&window);
        QCOMPARE(WindowDrag::frameOf(&window), &window);
        // A child is traced up to its top-level window.
        QCOMPARE(WindowDrag::frameOf(child), &window);
    }
};

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
