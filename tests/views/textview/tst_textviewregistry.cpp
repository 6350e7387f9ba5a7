/*
 * Checks that view numbers begin at 1, that the lowest released number is handed out first, and
 * that numbers never handed out are ignored.
 */
#include "textviewregistry.h"

#include <QTest>
#include <QWidget>

// The numbers of the open text views.
class TestTextViewRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reusesLowestFreeSlot();
    void ignoresUnknownSlots();
};

void TestTextViewRegistry::reusesLowestFreeSlot()
{
    TextViewRegistry registry;
    QCOMPARE(registry.take(), 1);
    QCOMPARE(registry.take(), 2);
    QCOMPARE(registry.take(), 3);
    registry.release(1);
    registry.release(3);
    QVERIFY(registry.isFree(1));
    QCOMPARE(registry.take(), 1);
    QCOMPARE(registry.take(), 3);
    QCOMPARE(registry.take(), 4);
    QCOMPARE(registry.size(), 4);

    auto *window = new QWidget;
    registry.setWindow(2, window);
    QCOMPARE(registry.window(2), window);
    // The registry must notice a window deleted elsewhere; a kept pointer would dangle.
    delete window;
    QCOMPARE(registry.window(2), nullptr);
}

void TestTextViewRegistry::ignoresUnknownSlots()
{
    TextViewRegistry registry;
    registry.release(0);
    registry.release(7);
    // Numbers begin at 1, so 0 does not count as free, and releasing 7 must not make it the next
    // one.
    QVERIFY(!registry.isFree(0));
    QCOMPARE(registry.take(), 1);
    QCOMPARE(registry.window(0), nullptr);
    QCOMPARE(registry.window(9), nullptr);
}

QTEST_MAIN(TestTextViewRegistry)
#include "tst_textviewregistry.moc"
