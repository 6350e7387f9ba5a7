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
};

QTEST_MAIN(TestFixedFrame)
#include "tst_fixedframe.moc"
