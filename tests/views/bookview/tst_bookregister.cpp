/*
 * Clicks on the tabs at both edges of the book and checks which group, book and mode the
 * BookRegister ends up with. A point is first matched to a level and a row; whether the click is
 * accepted then depends on how many tabs are already turned. The main state is 0 when closed, 1 to
 * 6 for a group of books and 7 for the appendix, and the sub state belongs to the chosen group. A
 * turned tab moves to the left edge one row lower, so a left row r leads to state r - 1. Tool tips
 * follow the same rule and are read before the click changes the state.
 */
#include "bookregister.h"

#include "bookcatalogue.h"

#include <QTest>

namespace {

using Edge = BookRegister::Edge;
using Mode = BookRegister::Mode;

// The middle of a main tab or a sub-tab on one edge.
QPoint mainTab(int tab, Edge edge)
{
    // Main tabs are 61 pixels high from y = 8, so tab 1 covers 8 to 68 and its middle is 38. The x
    // values are the middles of 8 to 24 and 645 to 661.
    return {edge == Edge::Left ? 16 : 653, 8 + 61 * (tab - 1) + 30};
}

QPoint subTab(int tab, Edge edge)
{
    // Sub-tabs lie inside the main tabs and are 24 pixels high from y = 8: tab 1 covers 8 to 31
    // with its middle at 20.
    return {edge == Edge::Left ? 34 : 636, 8 + 24 * (tab - 1) + 12};
}

// Reaches the state by clicking, as a user would, and always from a closed register, where each
// main tab still lies on the right edge. A subState of -1 leaves the group without a chosen
// sub-tab. For a closed register the callers use BookRegister() instead, as there is no main tab
// 0.
BookRegister registerAt(int mainState, int subState)
{
    BookRegister r;
    r.click(mainTab(mainState, Edge::Right));
    if (subState >= 0)
        r.click(subTab(subState, Edge::Right));
    return r;
}

// The books of each group's sub-tabs 2.., as the register lays them out.
const QList<QList<int>> TabBooks = {
    {},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {17, 18, 19, 20, 21},
    {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38},
    {39, 40, 41, 42, 43},
    {44, 45, 46, 47, 48, 49, 50, 51, 53, 55, 56, 57, 58, 59, 60, 61, 64},
    {65},
};

} // namespace

class TestBookRegister : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainTabOnRightEdge_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("firstBook");
        QTest::addColumn<int>("mode");
        QTest::newRow("1") << 1 << "AT Geschichtsbücher" << 0 << int(Mode::Reading);
        QTest::newRow("2") << 2 << "AT Poetischebücher (Lehrbücher und Psalmen)" << 17
                           << int(Mode::Reading);
        QTest::newRow("3") << 3 << "AT Prophetenbücher" << 22 << int(Mode::Reading);
        QTest::newRow("4") << 4 << "NT Geschichtsbücher" << 39 << int(Mode::Reading);
        QTest::newRow("5") << 5 << "NT Briefe" << 44 << int(Mode::Reading);
        QTest::newRow("6") << 6 << "NT Prophetisches Buch" << 65 << int(Mode::Reading);
        // The appendix is no group of books, so there is no first book and the mode differs.
        QTest::newRow("7-contents") << 7 << "Inhalt und Anhang" << -1 << int(Mode::Appendix);
    }
    void mainTabOnRightEdge()
    {
        QFETCH(int, tab);
        QFETCH(QString, toolTip);
        QFETCH(int, firstBook);
        QFETCH(int, mode);
        BookRegister r;
        QCOMPARE(r.mode(), Mode::TitlePage);
        QCOMPARE(r.toolTipAt(mainTab(tab, Edge::Right)), toolTip);
        const BookRegister::Click click = r.click(mainTab(tab, Edge::Right));
        QVERIFY(click.accepted);
        QVERIFY(click.mainChanged);
        QCOMPARE(click.book, firstBook);
        QCOMPARE(r.mainState(), tab);
        // The group's first book is reported, yet no sub-tab counts as chosen.
        QCOMPARE(r.subState(), -1);
        QCOMPARE(int(r.mode()), mode);
        // Turned, the tab now lies on the left edge and the next row names it there.
        if (tab < BookRegister::MainTabCount)
            QCOMPARE(r.toolTipAt(mainTab(tab + 1, Edge::Left)), toolTip);
    }

    void mainTabRule_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("expected"); // -1: the click is refused
        QTest::addColumn<QString>("toolTip");
        // With three tabs turned, left row r leads to state r - 1 as long as that is at most 3:
        // row 1 closes the book and row 4 keeps state 3. Row 5 would be state 4, whose tab still
        // lies on the right.
        QTest::newRow("left-1-closes") << 3 << 1 << true << 0 << "";
        QTest::newRow("left-2-shows-tab-1") << 3 << 2 << true << 1 << "AT Geschichtsbücher";
        QTest::newRow("left-next-row-stays") << 3 << 4 << true << 3 << "AT Prophetenbücher";
        QTest::newRow("left-beyond-turned") << 3 << 5 << true << -1 << "";
        // On the right edge row r leads to state r, from the current row on: row 3 keeps the
        // state, row 7 goes to the appendix, and row 2 is refused because that tab has moved to
        // the left.
        QTest::newRow("right-own-row") << 3 << 3 << false << 3 << "AT Prophetenbücher";
        QTest::newRow("right-before-turned") << 3 << 2 << false << -1 << "";
        QTest::newRow("right-last") << 3 << 7 << false << 7 << "Inhalt und Anhang";
        // Row 1 on the left asks for state 0, which a closed register already has, so the click is
        // accepted without changing anything.
        QTest::newRow("closed-left-1") << 0 << 1 << true << 0 << "";
        QTest::newRow("closed-left-2") << 0 << 2 << true << -1 << "";
        QTest::newRow("all-turned-left-7") << 7 << 7 << true << 6 << "NT Prophetisches Buch";
    }
    void mainTabRule()
    {
        QFETCH(int, state);
        QFETCH(int, row);
        QFETCH(bool, left);
        QFETCH(int, expected);
        QFETCH(QString, toolTip);
        BookRegister r = state == 0 ? BookRegister() : registerAt(state, -1);
        const QPoint at = mainTab(row, left ? Edge::Left : Edge::Right);
        QCOMPARE(r.toolTipAt(at), toolTip);
        const BookRegister::Click click = r.click(at);
        QCOMPARE(click.accepted, expected >= 0);
        // A refused click must leave the state as it was.
        QCOMPARE(r.mainState(), expected >= 0 ? expected : state);
        // Only states 1 to 6 have books; closing and the appendix report -1.
        QCOMPARE(click.book,
                 expected >= 1 && expected <= 6 ? BookCatalogue::firstBookOfGroup(expected) : -1);
    }

    void everySubTab_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("book");
        for (int group = 1; group <= 6; ++group) {
            // Tab 1 of every group is its table of contents and has no book.
            QTest::addRow("group-%d-contents", group) << group << 1 << -1;
            // Books start at tab 2, hence i + 2. Group 5 skips books 52, 54, 62 and 63, which
            // share a tab with the book before them; sharedTabs() covers those.
            for (int i = 0; i < TabBooks[group].size(); ++i)
                QTest::addRow("group-%d-tab-%d", group, i + 2)
                    << group << i + 2 << TabBooks[group][i];
        }
    }
    void everySubTab()
    {
        QFETCH(int, group);
        QFETCH(int, tab);
        QFETCH(int, book);
        // No sub-tab is chosen yet, so all of the group's tabs can be clicked on the right edge.
        BookRegister r = registerAt(group, -1);
        QCOMPARE(BookRegister::subTabCount(group), TabBooks[group].size() + 1);
        const QString tip = r.toolTipAt(subTab(tab, Edge::Right));
        const BookRegister::Click click = r.click(subTab(tab, Edge::Right));
        QCOMPARE(click.book, book);
        QCOMPARE(r.subState(), tab);
        QCOMPARE(r.mode(), tab == 1 ? Mode::Contents : Mode::Reading);
        if (tab == 1)
            QCOMPARE(tip, QStringLiteral("Inhalt"));
        else if (click.pairMenu.isEmpty())
            QCOMPARE(tip, BookCatalogue::shortName(book));
        // Once turned, the tab lies one row lower on the left edge and has to keep its tool tip.
        if (tab < BookRegister::subTabCount(group))
            QCOMPARE(r.toolTipAt(subTab(tab + 1, Edge::Left)), tip);
        QCOMPARE(BookRegister::bookOfTab(group, tab), book);
        if (book >= 0) {
            // The way back: a book set from outside has to choose the same group and tab that a
            // click would.
            BookRegister shown;
            shown.setForBook(book);
            QCOMPARE(shown.mainState(), group);
            QCOMPARE(shown.subState(), tab);
        }
        // Beyond the group's last tab nothing is hit.
        const QPoint past = subTab(BookRegister::subTabCount(group) + 1, Edge::Right);
        // The strip has room for 18 rows and ends at 8 + 24 * 18 = 440. Groups that fill it have
        // no row 19 to click, so the check is left out for them.
        if (past.y() < 8 + 24 * 18)
            QVERIFY(!r.click(past).accepted);
    }

    void sharedTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("firstBook");
        QTest::addColumn<QList<int>>("books");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("toolTip");
        // Tab 9 opens 1.Thessalonicher, book 51, and the name of a menu comes along for choosing
        // between 51 and 52.
        QTest::newRow("thessalonians") << 9 << 51 << QList<int>{51, 52} << "mnuThes"
                                       << "1.Thessalonicher und 2.Thessalonicher";
        QTest::newRow("timothy") << 10 << 53 << QList<int>{53, 54} << "mnuTim"
                                 << "1.Timotheus und 2.Timotheus";
        QTest::newRow("john") << 17 << 61 << QList<int>{61, 62, 63} << "mnuJoh"
                              << "1.Johannes, 2.Johannes und 3.Johannes";
    }
    void sharedTabs()
    {
        QFETCH(int, tab);
        QFETCH(int, firstBook);
        QFETCH(QList<int>, books);
        QFETCH(QString, menu);
        QFETCH(QString, toolTip);
        BookRegister r = registerAt(5, -1);
        QCOMPARE(r.toolTipAt(subTab(tab, Edge::Right)), toolTip);
        const BookRegister::Click click = r.click(subTab(tab, Edge::Right));
        QCOMPARE(click.book, firstBook);
        QCOMPARE(click.pairMenu, menu);
        // Each book of the shared tab has to turn the register to that one tab, not just the
        // first.
        for (const int book : books) {
            BookRegister shown;
            shown.setForBook(book);
            QCOMPARE(shown.subState(), tab);
        }
    }

    void subTabRule_data()
    {
        QTest::addColumn<int>("book"); // shown book, sets the state
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::addColumn<int>("chosen");
        // Book 20 is in group 2, whose books 17 to 21 lie on tabs 2 to 6, so the sub state starts
        // at 5. Left row 1 takes it to 0, with no tab chosen and no book.
        QTest::newRow("left-1-contents") << 20 << 1 << true << 0 << -1;
        QTest::newRow("left-2-contents-tab") << 20 << 2 << true << 1 << -1;
        // Row 5 on the left is turned tab 4, which holds book 19.
        QTest::newRow("left-back-a-book") << 20 << 5 << true << 4 << 19;
        QTest::newRow("left-next-keeps") << 20 << 6 << true << 5 << 20;
        // Row 7 would mean tab 6, which is not turned yet and so still lies on the right edge.
        QTest::newRow("left-past-group") << 20 << 7 << true << -1 << -1;
        QTest::newRow("right-own") << 20 << 5 << false << 5 << 20;
        QTest::newRow("right-before") << 20 << 4 << false << -1 << -1;
        // Group 2 has six sub-tabs, the contents and five books, so there is no row 7 on the
        // right.
        QTest::newRow("right-past-group") << 20 << 7 << false << -1 << -1;
        QTest::newRow("revelation-left-contents") << 65 << 2 << true << 1 << -1;
    }
    void subTabRule()
    {
        QFETCH(int, book);
        QFETCH(int, row);
        QFETCH(bool, left);
        QFETCH(int, expected);
        QFETCH(int, chosen);
        BookRegister r;
        r.setForBook(book);
        const int before = r.subState();
        const BookRegister::Click click = r.click(subTab(row, left ? Edge::Left : Edge::Right));
        QCOMPARE(click.accepted, expected >= 0);
        QCOMPARE(r.subState(), expected >= 0 ? expected : before);
        // Clicks on sub-tabs never change the group, whether accepted or refused.
        QCOMPARE(r.mainState(), BookCatalogue::group(book));
        QCOMPARE(click.book, chosen);
    }

    void hitAreaBounds_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("row");
        using L = BookRegister::Level;
        // The bounds are inclusive: x from 8 to 24 belongs to the left main tabs, and y = 68 is
        // still row 1 while 69 is row 2.
        QTest::newRow("main-left-first-x") << QPoint(8, 8) << int(L::Main) << 1;
        QTest::newRow("main-left-last-x") << QPoint(24, 68) << int(L::Main) << 1;
        QTest::newRow("main-left-before") << QPoint(7, 20) << int(L::None) << 0;
        QTest::newRow("main-right-first-x") << QPoint(645, 69) << int(L::Main) << 2;
        QTest::newRow("main-right-last-x") << QPoint(661, 434) << int(L::Main) << 7;
        QTest::newRow("main-right-after") << QPoint(662, 100) << int(L::None) << 0;
        // x = 644 lies between the sub-tabs, which end at 643, and the main tabs, which start at
        // 645.
        QTest::newRow("main-gap") << QPoint(644, 100) << int(L::None) << 0;
        QTest::newRow("main-above") << QPoint(10, 7) << int(L::None) << 0;
        QTest::newRow("main-below") << QPoint(10, 435) << int(L::None) << 0;
        QTest::newRow("sub-left-first-x") << QPoint(26, 8) << int(L::Sub) << 1;
        QTest::newRow("sub-left-last-x") << QPoint(42, 32) << int(L::Sub) << 2;
        QTest::newRow("sub-left-after") << QPoint(43, 20) << int(L::None) << 0;
        // Row 18 covers 416 to 439, so y = 440 is already below the last sub-tab.
        QTest::newRow("sub-right-first-x") << QPoint(628, 439) << int(L::Sub) << 18;
        QTest::newRow("sub-right-last-x") << QPoint(643, 31) << int(L::Sub) << 1;
        QTest::newRow("sub-right-before") << QPoint(627, 31) << int(L::None) << 0;
        QTest::newRow("sub-below-last") << QPoint(636, 440) << int(L::None) << 0;
    }
    void hitAreaBounds()
    {
        QFETCH(QPoint, point);
        QFETCH(int, level);
        QFETCH(int, row);
        BookRegister r;
        // Only a group with 18 sub-tabs can give a hit in row 18. hitAt() looks at the place
        // alone: it reports right row 1 although tab 2 is chosen and a click there would be
        // refused.
        r.setForBook(0); // group 1: 18 sub-tabs
        const BookRegister::Hit hit = r.hitAt(point);
        QCOMPARE(int(hit.level), level);
        QCOMPARE(hit.row, row);
    }

    void noSubTabsWithoutGroup_data()
    {
        QTest::addColumn<int>("mainState");
        QTest::newRow("closed") << 0;
        QTest::newRow("contents-and-appendix") << 7;
    }
    void noSubTabsWithoutGroup()
    {
        QFETCH(int, mainState);
        // State 7 can be reached by a click, state 0 is the fresh register; neither has a group to
        // take sub-tabs from.
        BookRegister r = mainState == 0 ? BookRegister() : registerAt(mainState, -1);
        QVERIFY(!r.click(subTab(1, Edge::Right)).accepted);
        QCOMPARE(r.toolTipAt(subTab(1, Edge::Right)), QString());
        QCOMPARE(r.subState(), -1);
    }

    void changingGroupForgetsSubState()
    {
        BookRegister r;
        r.setForBook(5); // group 1, tab 7
        // Right row 2 changes from group 1 to group 2, where tab 7 of the old group would have no
        // meaning.
        QVERIFY(r.click(mainTab(2, Edge::Right)).mainChanged);
        QCOMPARE(r.subState(), -1);
        // The same group clicked again keeps it.
        r.setForBook(5);
        // Left row 2 stands for tab 1, which is the current group, so nothing changes and the
        // chosen sub-tab stays.
        QVERIFY(!r.click(mainTab(2, Edge::Left)).mainChanged);
        QCOMPARE(r.subState(), 7);
        // Closing drops both states together, so no sub-tab is left over without a group.
        r.setClosed();
        QCOMPARE(r.mainState(), 0);
        QCOMPARE(r.subState(), -1);
    }
};

// The register works on points and numbers without any widget, so no application object is needed.
QTEST_APPLESS_MAIN(TestBookRegister)
#include "tst_bookregister.moc"
