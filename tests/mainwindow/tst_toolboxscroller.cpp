/*
 * Plays scripted arrow clicks on a ToolboxScroller and checks where its buttons end up. Each data
 * row pairs a script with the expected state; play() turns the script into scrollUp() and
 * scrollDown() calls on a fresh object, and the test then compares positions, spacing, hidden
 * buttons and both arrows. A scroller built with one button is tested apart, through the return
 * values of the two scroll calls. No application object is created.
 */
#include "toolboxscroller.h"

#include <QTest>

class TestToolboxScroller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrolling_data();
    void scrolling();
    void singleButtonHasNothingToScroll();
};

namespace {

// "U" clicks the up arrow, "D" the down arrow; "U23" is 23 clicks up.
void play(ToolboxScroller &s, const QString &script)
{
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        // For "U23", mid(1) is "23" and gives 23 clicks; a bare "U" counts as one.
        const int times = step.size() > 1 ? step.mid(1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            if (step.startsWith(u'U'))
                s.scrollUp();
            else
                s.scrollDown();
        }
    }
}

int hiddenCount(const ToolboxScroller &s)
{
    int hidden = 0;
    for (int i = 0; i < s.count(); ++i)
        hidden += s.isButtonShown(i) ? 0 : 1;
    return hidden;
}

} // namespace

void TestToolboxScroller::scrolling_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("firstTop");
    QTest::addColumn<int>("lastTop");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("upShown");
    QTest::addColumn<bool>("downShown");

    const int home = ToolboxScroller::HomeTop;
    const int h = ToolboxScroller::ButtonHeight;
    // The rows expect 24 buttons from the default constructor, so index 23 is the last one and
    // starts 23 heights below home.
    const int lastHome = home + 23 * h;
    QTest::newRow("start") << "" << home << lastHome << 0 << true << false;
    QTest::newRow("down-before-any-up") << "D" << home << lastHome << 0 << true << false;
    QTest::newRow("one-up") << "U" << home - h << lastHome - h << 1 << true << true;
    QTest::newRow("up-then-down") << "U D" << home << lastHome << 0 << true << false;
    QTest::newRow("last-at-home") << "U23" << home - 23 * h << home << 23 << false << true;
    // Clicks 24 to 30 must change nothing, since the last button is already at home.
    QTest::newRow("up-past-the-end") << "U30" << home - 23 * h << home << 23 << false << true;
    QTest::newRow("one-back-from-the-end")
        << "U23 D" << home - 22 * h << home + h << 22 << true << true;
    QTest::newRow("all-the-way-back") << "U23 D23" << home << lastHome << 0 << true << false;
    QTest::newRow("down-past-home") << "U2 D5" << home << lastHome << 0 << true << false;
    // The three surplus down clicks must not be saved up: a single click up moves the buttons by
    // one height at once.
    QTest::newRow("down-past-home-then-up")
        << "U2 D5 U" << home - h << lastHome - h << 1 << true << true;
}

void TestToolboxScroller::scrolling()
{
    QFETCH(QString, script);
    QFETCH(int, firstTop);
    QFETCH(int, lastTop);
    QFETCH(int, hidden);
    QFETCH(bool, upShown);
    QFETCH(bool, downShown);

    ToolboxScroller s;
    play(s, script);
    QCOMPARE(s.top(0), firstTop);
    QCOMPARE(s.top(23), lastTop);
    for (int i = 1; i < s.count(); ++i)
        QCOMPARE(s.top(i) - s.top(i - 1), ToolboxScroller::ButtonHeight);
    QCOMPARE(hiddenCount(s), hidden);
    // Exactly the buttons above the frame are hidden.
    for (int i = 0; i < s.count(); ++i)
        QCOMPARE(s.isButtonShown(i), i >= hidden);
    QCOMPARE(s.isUpArrowShown(), upShown);
    QCOMPARE(s.isDownArrowShown(), downShown);
}

void TestToolboxScroller::singleButtonHasNothingToScroll()
{
    ToolboxScroller s(1);
    QVERIFY(!s.isUpArrowShown());
    QVERIFY(!s.isDownArrowShown());
    QVERIFY(!s.scrollUp());
    QVERIFY(!s.scrollDown());
    QCOMPARE(s.top(0), ToolboxScroller::HomeTop);
}

QTEST_APPLESS_MAIN(TestToolboxScroller)
#include "tst_toolboxscroller.moc"
