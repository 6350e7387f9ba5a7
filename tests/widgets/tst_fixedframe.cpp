#include "fixedframe.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// A fixed-size window opened over a maximised text view keeps its size; an ordinary one
// takes the maximised state over, as the area does by default.
class TestFixedFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activationOverMaximised_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed-frame-keeps-its-size") << true;
        QTest::newRow("ordinary-frame-is-maximised") << false;
    }
    void activationOverMaximised()
    {
        QFETCH(bool, fixed);
        QMainWindow main;
        main.resize(900, 700);
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        QMdiSubWindow *text = area->addSubWindow(new QWidget);
        text->showMaximized();
        area->setActiveSubWindow(text);
        QVERIFY(text->isMaximized());

        auto *window = new QWidget;
        window->setFixedSize(300, 200);
        const Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        QMdiSubWindow *frame =
            fixed ? FixedFrame::add(area, window, flags) : area->addSubWindow(window, flags);
        QCOMPARE(frame->widget(), window);
        QCOMPARE(frame->mdiArea(), area);
        frame->show();
        area->setActiveSubWindow(frame);
        QCOMPARE(area->activeSubWindow(), frame);
        QCOMPARE(frame->isMaximized(), !fixed);
        QCOMPARE(text->isMaximized(), fixed);
        QCOMPARE(window->size(), QSize(300, 200));
        // The area's own behaviour is back for every other window.
        QVERIFY(!area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation));
    }

    // An opened window shows active in a frame that holds exactly it and cannot be resized;
    // a new content size carries the frame along.
    void openedFrameFollowsItsContents()
    {
        QMainWindow main;
        main.resize(900, 700);
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        auto *window = new QWidget;
        window->setFixedSize(300, 200);
        QMdiSubWindow *frame = FixedFrame::open(area, window);
        QCOMPARE(area->activeSubWindow(), frame);
        QVERIFY(frame->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!frame->testOption(QMdiSubWindow::RubberBandResize));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QMargins m = frame->contentsMargins();
        const QSize border(m.left() + m.right(), m.top() + m.bottom());
        QCOMPARE(frame->size(), QSize(300, 200) + border);
        QCOMPARE(frame->minimumSize(), frame->maximumSize());

        FixedFrame::setContentSize(window, 300, 320);
        QCOMPARE(window->size(), QSize(300, 320));
        QCOMPARE(frame->size(), QSize(300, 320) + border);
        QCOMPARE(frame->minimumSize(), frame->maximumSize());
    }
};

QTEST_MAIN(TestFixedFrame)
#include "tst_fixedframe.moc"
