#include "accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void comboSpeaksWhatItChooses_data();
    void comboSpeaksWhatItChooses();
    void comboOpensItsListByAction();
    void announceDescribesTheWindow();
    void enterOpensTheEntry_data();
    void enterOpensTheEntry();
};

void TestAccessibility::initTestCase()
{
    Accessibility::install();
    Accessibility::install(); // a second call changes nothing
}

void TestAccessibility::comboSpeaksWhatItChooses_data()
{
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("children");

    QTest::newRow("named") << "Übersetzung" << false << "Übersetzung"
                           << "World English Bible (WEB)" << 1;
    // Without a name of its own it stays as the built-in one speaks it.
    QTest::newRow("unnamed") << "" << false << "World English Bible (WEB)"
                             << "World English Bible (WEB)" << 1;
    QTest::newRow("editable-named") << "Suchtext" << true << "Suchtext"
                                    << "Gnade" << 2;
}

void TestAccessibility::comboSpeaksWhatItChooses()
{
    QFETCH(QString, accessibleName);
    QFETCH(bool, editable);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, children);

    QComboBox combo;
    combo.addItems({QStringLiteral("World English Bible (WEB)"), QStringLiteral("Luther 1912")});
    combo.setAccessibleName(accessibleName);
    combo.setEditable(editable);
    if (editable)
        combo.lineEdit()->setText(QStringLiteral("Gnade"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&combo);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QVERIFY(iface->state().focusable);
    QCOMPARE(iface->childCount(), children);
    QCOMPARE(iface->child(0)->object(), combo.view());
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
    if (editable) {
        QCOMPARE(iface->child(1)->object(), combo.lineEdit());
        QCOMPARE(iface->indexOfChild(iface->child(1)), 1);
    }
    QVERIFY(!iface->child(children));

    // The value follows the choice; the name stays.
    if (!editable) {
        combo.setCurrentIndex(1);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Luther 1912"));
        QCOMPARE(iface->text(QAccessible::Name),
                 accessibleName.isEmpty() ? QStringLiteral("Luther 1912") : accessibleName);
    }
}

void TestAccessibility::comboOpensItsListByAction()
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Januar"), QStringLiteral("Februar")});
    combo.setAccessibleName(QStringLiteral("Monat"));
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(&combo)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo.view()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!combo.view()->isVisible());
}

void TestAccessibility::announceDescribesTheWindow()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Das Gute Wort"));
    Accessibility::announce(&window, QStringLiteral("Der Herr ist mein Hirte."));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Das Gute Wort"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Der Herr ist mein Hirte."));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The next text replaces the first while the window is shown.
    Accessibility::announce(&window, QStringLiteral("Seid fröhlich in Hoffnung."));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Seid fröhlich in Hoffnung."));
}

void TestAccessibility::enterOpensTheEntry_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("opened");

    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad-enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 0;
}

void TestAccessibility::enterOpensTheEntry()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, opened);

    QWidget window;
    auto *list = new QListWidget(&window);
    list->addItems({QStringLiteral("1. Mose 1,1"), QStringLiteral("Johannes 3,16")});
    auto *other = new QLineEdit(&window);
    other->move(0, 200);
    int count = 0;
    Accessibility::openOnEnter(list, [&count] { ++count; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key(key), modifiers);
    QCOMPARE(count, opened);
    // Only while the list has the focus.
    other->setFocus();
    QTest::keyClick(other, Qt::Key(key), modifiers);
    QCOMPARE(count, opened);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
