/*
 * Exercises both quick menus against small windows that hold nothing but a selector. Some tests
 * fill a values object from the selector, build a menu on it, call prepare() and read the buttons;
 * a click writes the chosen index back into the same object. Others go through the Show functions,
 * where an installed runner receives the menu and acts for the user. In the direct tests the order
 * is fixed: fill, construct, prepare, then read or show.
 */
#include "searchwindowfixture.h"

#include "clogo.h"
#include "frmaxmenu.h"
#include "frmaxmenu2.h"
#include "quickmenubutton.h"
#include "quickmenurules.h"
#include "quickmenus.h"
#include "quickmenuvalues.h"

#include "bookcatalogue.h"
#include "buttonpalette.h"
#include "handcursor.h"
#include "recordingsink.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace SearchWindowFixture;

// The two quick menus as their openers use them.
class TestQuickMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void bookMenuFor66BooksAt40();
    void bookMenuAtTop();
    void bookMenuColoursAndCaptions();
    void headingListGroupsAreBlack();
    void fewEntriesLeaveButtonsEmpty();
    void buttonChoosesEntry();
    void closeButtonKeepsIndex();
    void scrollBarAndWheelRefill();
    void bookMenuStaysOnScreen();
    void banner();
    void headingMenu();
    void headingMenuScrollsToCurrent();
    void noHeadingsNoMenu();

private:
    // A window with a selector of the given name and texts.
    static std::unique_ptr<QWidget> selectorWindow(const char *name, const QStringList &texts);
    static QStringList bookNames(bool withGroups);

    // Written once in initTestCase() and then only handed out by path; the heading tests take
    // chapter and verse from the first translation in it.
    QTemporaryDir m_dir;
    TranslationTable m_table;
};

void TestQuickMenus::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestQuickMenus::cleanup()
{
    // Some runners capture locals of their test by reference, so the runner is removed before the
    // next test can reach it.
    QuickMenus::setMenuRunner({});
}

namespace {

// The one selector of a window made by selectorWindow(): what the menus receive.
QComboBox *selectorOf(const std::unique_ptr<QWidget> &window)
{
    return window->findChild<QComboBox *>();
}

} // namespace

// The selector is a child of the window, so the caller has to keep the returned window in a
// variable for as long as the selector is used.
std::unique_ptr<QWidget> TestQuickMenus::selectorWindow(const char *name, const QStringList &texts)
{
    auto window = std::make_unique<QWidget>();
    auto *combo = new QComboBox(window.get());
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(texts);
    return window;
}

// The position in this list is the entry number that the colour and scroll rules work with: books
// are 0 to 65 and the group labels 66 to 74. Changing the order or number of labels shifts the
// buttons expected in headingListGroupsAreBlack().
QStringList TestQuickMenus::bookNames(bool withGroups)
{
    QStringList names;
    for (int k = 0; k < BookCatalogue::BookCount; ++k)
        names.append(BookCatalogue::shortName(k));
    if (withGroups) {
        names << QStringLiteral("Alles") << QStringLiteral("Altes Testament")
              << QStringLiteral("Neues Testament") << QStringLiteral("Geschichtsbücher AT")
              << QStringLiteral("Poetische Bücher") << QStringLiteral("Prophetische Bücher AT")
              << QStringLiteral("Geschichtsbücher NT") << QStringLiteral("Briefe")
              << QStringLiteral("Prophetisches Buch NT");
    }
    return names;
}

void TestQuickMenus::bookMenuFor66BooksAt40()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    QuickMenuValues values;
    // 40 is the current entry and 10000 the limit from which entries turn black, far beyond this
    // list. The start position is (40 - 15) / 3, rounded to 8, so button 0 holds entry 3 * 8 = 24.
    QuickMenus::fillBookValues(selectorOf(window), 40, 10000, &values);
    QCOMPARE(values.texts.size(), 66);
    frmAXMenu menu(values);
    menu.prepare();
    QCOMPARE(menu.scrollBar()->maximum(), 12);
    QCOMPARE(menu.scrollBar()->value(), 8);
    // Entries 24 to 53.
    QCOMPARE(menu.button(0)->toolTip(), BookCatalogue::shortName(24));
    QCOMPARE(menu.button(29)->toolTip(), BookCatalogue::shortName(53));
    QCOMPARE(menu.button(0)->objectName(), QStringLiteral("AXBMenu_0"));
    QCOMPARE(menu.closeButton()->text(), QStringLiteral("x"));
    QCOMPARE(menu.windowTitle(), QStringLiteral("Quickmenu Bibelbücher"));
    // Three per row.
    QCOMPARE(menu.button(1)->y(), menu.button(0)->y());
    QCOMPARE(menu.button(3)->x(), menu.button(0)->x());
    // Rows are 25 pixels apart and the buttons are 25 pixels high, so there is no gap between
    // rows.
    QCOMPARE(menu.button(3)->y() - menu.button(0)->y(), 375 / 15);
    QCOMPARE(menu.button(0)->size(), QSize(1815 / 15, 375 / 15));
}

void TestQuickMenus::bookMenuAtTop()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    QuickMenuValues values;
    // Entry 0 would ask for a position above the top and is held at 0.
    QuickMenus::fillBookValues(selectorOf(window), 0, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    QCOMPARE(menu.scrollBar()->value(), 0);
    QCOMPARE(menu.button(0)->toolTip(), BookCatalogue::shortName(0));
}

void TestQuickMenus::bookMenuColoursAndCaptions()
{
    QStringList names = bookNames(false);
    // Only the texts of entries 1 and 2 are replaced. Colours go by entry number, so the colour
    // checks below are not affected by these names.
    names[1] = QStringLiteral("ABCDEFGHIJKLMNOPQR");  // 18: in full
    names[2] = QStringLiteral("ABCDEFGHIJKLMNOPQRS"); // 19: cut
    auto window = selectorWindow("Combo1", names);
    QuickMenuValues values;
    QuickMenus::fillBookValues(selectorOf(window), 0, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    QCOMPARE(menu.button(1)->text(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    QCOMPARE(menu.button(2)->text(), QStringLiteral("ABCDEFGHIJKLMNO..."));
    // The tool tip keeps the full text, which is the way to read an entry whose caption was cut.
    QCOMPARE(menu.button(2)->toolTip(), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    QVERIFY(menu.button(0)->font().bold());
    // Genesis: dark red, white text; Isaiah (entry 22): yellow, black text.
    QCOMPARE(menu.button(0)->faceColour(), QColor(132, 0, 0));
    QCOMPARE(menu.button(0)->textColour(), QColor(255, 255, 255));
    QCOMPARE(menu.button(0)->hotFaceColour(), QColor(132, 0, 0));
    // At scroll position 0 the button number equals the entry number, so button 22 shows entry 22.
    QCOMPARE(menu.button(22)->faceColour(), QColor(255, 255, 123));
    QCOMPARE(menu.button(22)->textColour(), QColor(0, 0, 0));
    QCOMPARE(menu.button(22)->hotTextColour(), QColor(0, 0, 0));
    QVERIFY(HandCursor::isShownBy(menu.button(0)));
    QVERIFY(menu.button(0)->handPointer());
    QCOMPARE(menu.button(0)->buttonType(), int(MultiButton::OfficeXp));
    QCOMPARE(menu.button(0)->colorScheme(), int(ButtonPalette::OwnColours));
    QVERIFY(HandCursor::isShownBy(menu.scrollBar()));
    QVERIFY(HandCursor::isShownBy(menu.closeButton()));
}

void TestQuickMenus::headingListGroupsAreBlack()
{
    auto window = selectorWindow("Combo1", bookNames(true));
    QuickMenuValues values;
    // With limit 66 the labels behind the books are black. Of 75 entries, 70 would start at 18 but
    // is held at the maximum of 15, so button 0 holds entry 45 and button 21 the first label,
    // entry 66.
    QuickMenus::fillBookValues(selectorOf(window), 70, 66, &values);
    frmAXMenu menu(values);
    menu.prepare();
    QCOMPARE(menu.scrollBar()->maximum(), 15);
    QCOMPARE(menu.scrollBar()->value(), 15);
    // Entries 45..74: the nine groups on buttons 21..29, after the books.
    QCOMPARE(menu.button(20)->toolTip(), BookCatalogue::shortName(65));
    QCOMPARE(menu.button(20)->faceColour(), QColor(132, 0, 132));
    for (int i = 21; i < 30; ++i) {
        QuickMenuButton *b = menu.button(i);
        QCOMPARE(b->faceColour(), QColor(0, 0, 0));
        QCOMPARE(b->textColour(), QColor(255, 255, 255));
        QCOMPARE(b->hotFaceColour(), QColor(0, 0, 0));
        QCOMPARE(b->hotTextColour(), QColor(255, 255, 255));
        // Black marks a group, not a disabled entry: the labels can be chosen like books.
        QVERIFY(b->isEnabled());
    }
    QCOMPARE(menu.button(21)->text(), QStringLiteral("Alles"));
    QCOMPARE(menu.button(26)->text(), QStringLiteral("Prophetische Bü..."));
}

// Two cases leave a button disabled: an entry whose text is empty, and a button behind the last
// entry. With 25 entries there is nothing to scroll, so button and entry numbers agree and buttons
// 25 to 29 have no entry.
void TestQuickMenus::fewEntriesLeaveButtonsEmpty()
{
    QStringList names = bookNames(false).mid(0, 25);
    names[3] = QString(); // an empty text
    auto window = selectorWindow("Combo1", names);
    QuickMenuValues values;
    // Entry 24 alone would give position 3, but with a maximum of 0 the menu stays at the top.
    QuickMenus::fillBookValues(selectorOf(window), 24, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    QCOMPARE(menu.scrollBar()->maximum(), 0);
    QVERIFY(!menu.button(3)->isEnabled());
    QVERIFY(menu.button(3)->text().isEmpty());
    QVERIFY(menu.button(24)->isEnabled());
    for (int i = 25; i < 30; ++i) {
        QVERIFY(!menu.button(i)->isEnabled());
        QVERIFY(menu.button(i)->toolTip().isEmpty());
    }
}

// Follows a choice from the opener to the returned index. The list of positions serves as a second
// check: exactly one element means that the runner was called once.
void TestQuickMenus::buttonChoosesEntry()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    window->show();
    QList<int> shownAt;
    QuickMenus::setMenuRunner([&](QWidget *menu) {
        // The cast is unchecked and relies on ShowBookQuickMenu() passing a frmAXMenu to the
        // runner.
        auto *book = static_cast<frmAXMenu *>(menu);
        shownAt.append(book->scrollBar()->value());
        book->show();
        QTest::mouseClick(book->button(5), Qt::LeftButton);
        // The click itself has to close the menu and set the result, because the runner only shows
        // the dialog and never starts its event loop.
        QVERIFY(!book->isVisible());
        QCOMPARE(book->result(), int(QDialog::Accepted));
    });
    QCOMPARE(QuickMenus::ShowBookQuickMenu(selectorOf(window), 40, 10000), 3 * 8 + 5);
    // ShowBookQuickMenu() takes no values object; the choice is also left in the shared one, where
    // it stays after the call.
    QCOMPARE(QuickMenuValues::shared().currentIndex, 29);
    QCOMPARE(shownAt, QList<int>({8}));
}

void TestQuickMenus::closeButtonKeepsIndex()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    // One runner serves both menus: it finds the close button by its object name, which is the
    // same in each, and needs no cast.
    QuickMenus::setMenuRunner([](QWidget *menu) {
        menu->show();
        QTest::mouseClick(menu->findChild<MultiButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    // 17 is the index passed in. Closing without a choice returns it unchanged, so the opener can
    // use the result without asking how the menu ended.
    QCOMPARE(QuickMenus::ShowBookQuickMenu(selectorOf(window), 17, 10000), 17);

    auto headings = selectorWindow("Combo4", {QStringLiteral("Die Schöpfung"),
                                              QStringLiteral("Der Garten (Eden)"),
                                              QStringLiteral("Ägypten und Abram")});
    QCOMPARE(QuickMenus::ShowHeadingQuickMenu(selectorOf(headings), m_table.path(0), 0, 2), 2);
}

// Scrolling has to refill the buttons at once, whether it comes from the bar or from the wheel
// over a button. One step moves the contents by a row of three entries.
void TestQuickMenus::scrollBarAndWheelRefill()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    QuickMenuValues values;
    QuickMenus::fillBookValues(selectorOf(window), 0, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    menu.show();
    menu.scrollBar()->setValue(1);
    QCOMPARE(menu.button(0)->toolTip(), BookCatalogue::shortName(3));
    // Two notches down over a button.
    QuickMenuButton *b = menu.button(4);
    const QPointF at(5, 5);
    // One wheel notch is 120 units, so -240 means two steps down: from position 1 to 3, where
    // button 0 holds entry 9.
    QWheelEvent down(at, b->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(b, &down);
    QCOMPARE(menu.scrollBar()->value(), 3);
    QCOMPARE(menu.button(0)->toolTip(), BookCatalogue::shortName(9));
    // Ten notches up from position 3 would lead to -7; the bar stops at 0.
    QWheelEvent up(at, b->mapToGlobal(at), QPoint(), QPoint(0, 120 * 10), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(b, &up);
    QCOMPARE(menu.scrollBar()->value(), 0);
    // A choice after scrolling counts from the new position.
    menu.scrollBar()->setValue(12);
    // At position 12, button 29 stands for 3 * 12 + 29 = 65, the last book. An index taken from
    // the button alone would be 29.
    QTest::mouseClick(menu.button(29), Qt::LeftButton);
    QCOMPARE(values.currentIndex, 65);
}

void TestQuickMenus::bookMenuStaysOnScreen()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    QuickMenuValues values;
    QuickMenus::fillBookValues(selectorOf(window), 0, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    menu.show();
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The pointer is left where it happens to be, so the test demands only that the whole frame is
    // inside the screen, not a certain position.
    QVERIFY(screen.contains(menu.frameGeometry()));
}

void TestQuickMenus::banner()
{
    auto window = selectorWindow("Combo1", bookNames(false));
    QuickMenuValues values;
    QuickMenus::fillBookValues(selectorOf(window), 0, 10000, &values);
    frmAXMenu menu(values);
    menu.prepare();
    LogoSurface *logo = menu.logo();
    QCOMPARE(logo->objectName(), QStringLiteral("picLogo"));
    QCOMPARE(logo->logo().caption(), QStringLiteral("Quickmenu Bibelbücher"));
    QCOMPARE(logo->height(), menu.height());
    // Both colours are set here so that the pixel checks below do not depend on the banner's
    // defaults.
    logo->logo().setStartColour(QColor(10, 36, 106));
    logo->logo().setEndColour(QColor(166, 202, 240));
    QCOMPARE(logo->logo().endGreen(), 202);
    const QImage picture = logo->grab().toImage();
    // Height and width are taken from the grabbed picture, not from the widget, because the two
    // differ when the screen scales its pixels.
    const int h = picture.height();
    // Bottom band: the start colour; top band: nearly the end colour. The corner pixels
    // stay clear of the upward caption, which starts at the left edge.
    QCOMPARE(QColor(picture.pixel(picture.width() - 1, h - 1)), QColor(10, 36, 106));
    const QColor top(picture.pixel(picture.width() - 1, 0));
    // The topmost row lies just under the full distance from the bottom, so the end colour is not
    // quite reached; a difference of 2 per channel is allowed.
    QVERIFY(std::abs(top.red() - 166) <= 2 && std::abs(top.blue() - 240) <= 2);
    // The caption is drawn in the lower part, reading upwards.
    bool inked = false;
    for (int y = h - 20; y > h / 2 && !inked; --y) {
        for (int x = 0; x < picture.width() && !inked; ++x) {
            const QColor c(picture.pixel(x, y));
            // A pixel counts as caption when all three channels exceed 240. The gradient cannot
            // produce one, as its red ends at 166.
            inked = c.red() > 240 && c.green() > 240 && c.blue() > 240;
        }
    }
    QVERIFY(inked);
}

void TestQuickMenus::headingMenu()
{
    // The heading selector of a text view on Genesis, in file order.
    auto window = selectorWindow("Combo4", {QStringLiteral("Die Schöpfung"),
                                            QStringLiteral("Der Garten (Eden)"),
                                            QStringLiteral("Ägypten und Abram")});
    QuickMenuValues values;
    // The texts come from the selector; chapter and verse are looked up in the translation file
    // for book 0 and put in front.
    QVERIFY(QuickMenus::fillHeadingValues(selectorOf(window), m_table.path(0), 0, 1, &values));
    QCOMPARE(values.texts, QStringList({QStringLiteral("[1,1] Die Schöpfung"),
                                        QStringLiteral("[2,1] Der Garten (Eden)"),
                                        QStringLiteral("[3,1] Ägypten und Abram")}));
    frmAXMenu2 menu(values);
    menu.prepare();
    QCOMPARE(menu.windowTitle(), QStringLiteral("Quickmenu Überschriften"));
    // Three headings fit on the ten buttons, so there is nothing to scroll and button i holds
    // heading i.
    QCOMPARE(menu.scrollBar()->maximum(), 0);
    QCOMPARE(menu.button(1)->toolTip(), QStringLiteral("[2,1] Der Garten (Eden)"));
    // Neither the prefix nor the part in parentheses on the button.
    const QString shortened = QStringLiteral("Der Garten");
    QCOMPARE(menu.button(1)->text(), shortened);
    QVERIFY(!menu.button(1)->text().contains(QLatin1Char('(')));
    // Heading buttons take the palette's text colour; only the book menu colours its entries by
    // group.
    QCOMPARE(menu.button(1)->textColour(), QApplication::palette().color(QPalette::ButtonText));
    QCOMPARE(menu.button(1)->size(), QSize(6075 / 15, 315 / 15));
    // The buttons are 21 pixels high and 24 apart, which leaves 3 pixels between them.
    QCOMPARE(menu.button(1)->y() - menu.button(0)->y(), 360 / 15);
    for (int i = 3; i < 10; ++i)
        QVERIFY(!menu.button(i)->isEnabled());
    menu.show();
    QCoreApplication::processEvents();
    // Focus can only be read once the menu is shown and its events are handled. It rests on the
    // close button, not on a heading.
    QCOMPARE(QApplication::focusWidget(), menu.closeButton());
    QTest::mouseClick(menu.button(2), Qt::LeftButton);
    QCOMPARE(values.currentIndex, 2);
}

// With 25 entries the maximum is 25 - 10 = 15, so the current entry 20 cannot be at the top: the
// menu starts at 15 and shows it on button 5.
void TestQuickMenus::headingMenuScrollsToCurrent()
{
    QStringList texts;
    for (int i = 0; i < 25; ++i)
        texts.append(QStringLiteral("Abschnitt %1").arg(i));
    auto window = selectorWindow("Combo4", texts);
    QuickMenuValues values;
    // The selector has more entries than the book has headings. Filling still succeeds, and each
    // entry gets a prefix.
    QVERIFY(QuickMenus::fillHeadingValues(selectorOf(window), m_table.path(0), 0, 20, &values));
    frmAXMenu2 menu(values);
    menu.prepare();
    QCOMPARE(menu.scrollBar()->maximum(), 15);
    QCOMPARE(menu.scrollBar()->value(), 15);
    QCOMPARE(menu.button(0)->toolTip(), values.texts[15]);
    // Selector entries beyond the book's headings repeat the last chapter and verse.
    QVERIFY(values.texts[24].startsWith(QStringLiteral("[3,1] ")));
    // From position 2, button 3 stands for entry 2 + 3 = 5; a step here moves by one entry, not by
    // three as in the book menu.
    menu.scrollBar()->setValue(2);
    QTest::mouseClick(menu.button(3), Qt::LeftButton);
    QCOMPARE(values.currentIndex, 5);
}

// With an empty selector the opener returns the index it was given, here 3, and does not call the
// runner, so no empty menu appears.
void TestQuickMenus::noHeadingsNoMenu()
{
    auto window = selectorWindow("Combo4", {});
    bool shown = false;
    QuickMenus::setMenuRunner([&](QWidget *) { shown = true; });
    QCOMPARE(QuickMenus::ShowHeadingQuickMenu(selectorOf(window), m_table.path(0), 0, 3), 3);
    QVERIFY(!shown);
}

QTEST_MAIN(TestQuickMenus)
#include "tst_quickmenus.moc"
