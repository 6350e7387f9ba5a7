/*
 * Clicks the tabs at the edges of the book as a user would and checks the register's state, the
 * pages shown, the book selector and the contents list. Main tabs choose a group of books, sub
 * tabs a book or the contents within it. A tab lies on the right edge until it is turned and then
 * on the left, where a click on tab n turns back to n - 1. Clicks, contents lines and chooseBook()
 * must all leave register and selector in agreement. The view is rebuilt for each test inside a
 * shown main window, while the translation file is written once.
 */
#include "viewfixture.h"

#include "recordingnavigator.h"
#include "frmbook.h"
#include "passageselectorbar.h"
#include "registerpanel.h"
#include "selectorsyncguard.h"

#include "bookcatalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

using ViewFixture::heading;
using ViewFixture::verse;

// Gives a point on a main tab in the coordinates of the art widget. Tabs count from 1: tab 1 has y
// 38, tab 3 has 8 + 61 * 2 + 30 = 160. The same tab on the other edge differs only in x.
QPoint mainTab(int tab, bool left)
{
    return {left ? 16 : 653, 8 + 61 * (tab - 1) + 30};
}

// The sub tabs lie closer together, 24 apart: tab 9 on the right edge is at (636, 8 + 24 * 8 +
// 12), that is (636, 212).
QPoint subTab(int tab, bool left)
{
    return {left ? 34 : 636, 8 + 24 * (tab - 1) + 12};
}

// Genesis and Exodus of the first test translation, a few letters and Revelation; the other
// books stay empty.
SourceBible registerBible()
{
    SourceBible bible = ViewFixture::firstBible();
    // Books count from 0. Those behind the shared tabs get a verse each, so that there is text to
    // open. Of the books filled here only 61 and 65 get headings, which become lines of the
    // contents lists.
    bible.books[51].entries = {verse(1, 1, QStringLiteral("Paulus an die Gemeinde."))};
    bible.books[52].entries = {verse(1, 1, QStringLiteral("Noch einmal Paulus."))};
    bible.books[53].entries = {verse(1, 1, QStringLiteral("An Timotheus."))};
    bible.books[54].entries = {verse(1, 1, QStringLiteral("Wieder an Timotheus."))};
    bible.books[61].entries = {heading(QStringLiteral("Das Wort des Lebens")),
                               verse(1, 1, QStringLiteral("Was von Anfang war."))};
    bible.books[62].entries = {verse(1, 1, QStringLiteral("Der Älteste an die Herrin."))};
    bible.books[63].entries = {verse(1, 1, QStringLiteral("Der Älteste an Gajus."))};
    bible.books[65].entries = {heading(QStringLiteral("Die Offenbarung")),
                               verse(1, 1, QStringLiteral("Offenbarung Jesu Christi.")),
                               heading(QStringLiteral("Das neue Jerusalem")),
                               verse(1, 2, QStringLiteral("Und ich sah einen neuen Himmel."))};
    return bible;
}

QStringList lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

QString header(int book)
{
    return QStringLiteral("---- ") + BookCatalogue::shortName(book) + QStringLiteral(" ----");
}

} // namespace

class TestRegisterPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.path() + QStringLiteral("/register.btd");
        QVERIFY(ViewFixture::writeTranslation(registerBible(), 0, path));
        m_table.assign({path});
        QVERIFY(m_table.inUse(0));
    }

    void init()
    {
        m_state = std::make_unique<PersistedState>();
        m_sink = std::make_unique<RecordingSink>();
        m_host = std::make_unique<QMainWindow>();
        // sharedTabsOfferTheirBooks() looks for these menus by name below the host, so they must
        // be its children and keep these names.
        for (const char *name : {"mnuThes", "mnuTim", "mnuJoh"}) {
            auto *menu = new QMenu(m_host.get());
            menu->setObjectName(QString::fromLatin1(name));
            menu->addAction(QStringLiteral("erstes Buch"));
        }
        m_view = new FrmBook(*m_state, m_table, m_guard, m_position, m_navigator);
        // The main window takes ownership of the view, so resetting m_host in cleanup() also
        // deletes it, and m_view must not be used again until the next init().
        m_host->setCentralWidget(m_view);
        // The tests ask isVisible(), which is true only inside a shown window.
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void cleanup()
    {
        m_host.reset();
        m_sink.reset();
    }

    void mainTabFromClosedBook_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("book"); // chosen in the book selector, -1 for none
        // The expected book is the first of its group: tab 2 opens book 17, right after books 0 to
        // 16 of tab 1. The tab for contents and appendix has no book, so the selector is left
        // without a choice.
        QTest::newRow("old-history") << 1 << "AT Geschichtsbücher" << 0;
        QTest::newRow("poetry") << 2 << "AT Poetischebücher (Lehrbücher und Psalmen)" << 17;
        QTest::newRow("prophets") << 3 << "AT Prophetenbücher" << 22;
        QTest::newRow("new-history") << 4 << "NT Geschichtsbücher" << 39;
        QTest::newRow("letters") << 5 << "NT Briefe" << 44;
        QTest::newRow("revelation") << 6 << "NT Prophetisches Buch" << 65;
        QTest::newRow("contents-and-appendix") << 7 << "Inhalt und Anhang" << -1;
    }
    void mainTabFromClosedBook()
    {
        QFETCH(int, tab);
        QFETCH(QString, toolTip);
        QFETCH(int, book);
        const BookViewControls &ui = m_view->controls();
        QVERIFY(ui.frontPage->isVisible());
        QTest::mouseMove(art(), mainTab(tab, false));
        QCOMPARE(art()->toolTip(), toolTip);
        QVERIFY(m_view->outline().contains(mainTab(tab, false)));
        QVERIFY(!m_view->outline().contains(mainTab(tab, true)));
        QTest::mouseClick(art(), Qt::LeftButton, {}, mainTab(tab, false));
        QCOMPARE(panel().state().mainState(), tab);
        // The window's outline follows the tab to the left edge.
        QVERIFY(m_view->outline().contains(mainTab(tab, true)));
        QVERIFY(!m_view->outline().contains(mainTab(tab, false)));
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 book);
        QVERIFY(!ui.frontPage->isVisible());
        QVERIFY(ui.leftPage->isVisible());
        QVERIFY(ui.rightLabel->isVisible());
        // The contents pages disable the page corners with the other controls.
        QCOMPARE(ui.rightPageClick->isEnabled(), book >= 0);
        if (book >= 0) {
            // The book chosen turns the register to its own tab: reading pages.
            QCOMPARE(panel().state().subState(), BookRegister::tabOfBook(book));
            QVERIFY(!ui.leftDir->isVisible());
            QVERIFY(ui.lblFontSize->isVisible());
            QVERIFY(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->isEnabled());
        } else {
            QVERIFY(ui.leftDir->isVisible());
            QVERIFY(ui.rightDir->isVisible());
            QVERIFY(!panel().list()->isVisible());
            QVERIFY(!ui.lblFontSize->isVisible());
            QCOMPARE(ui.leftLabel->text(), QStringLiteral("Inhalt"));
            QCOMPARE(ui.rightLabel->text(), QStringLiteral("Inhalt"));
            QVERIFY(!ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->isEnabled());
        }
    }

    void firstLeftMainTabClosesTheBook()
    {
        const BookViewControls &ui = m_view->controls();
        // Book 24 lies in the third group, so main tabs 1 to 3 stand on the left. There a tab's
        // tip names the group it turns back to: left tab 2 leads to group 1, the history books,
        // and left tab 1 closes the book.
        m_view->chooseBook(24);
        QCOMPARE(panel().state().mainState(), 3);
        QTest::mouseMove(art(), mainTab(2, true));
        QCOMPARE(art()->toolTip(), QStringLiteral("AT Geschichtsbücher"));
        QTest::mouseMove(art(), QPoint(5, 450));
        QCOMPARE(art()->toolTip(), QString());
        QTest::mouseClick(art(), Qt::LeftButton, {}, mainTab(1, true));
        QCOMPARE(panel().state().mainState(), 0);
        QVERIFY(ui.frontPage->isVisible());
        QVERIFY(!ui.leftPage->isVisible());
        QVERIFY(!ui.rightLabel->isVisible());
        QVERIFY(!ui.rightPageClick->isEnabled());
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 24);
    }

    void contentsTabShowsGroupHeadingsAndLeadsBack_data()
    {
        QTest::addColumn<int>("row"); // on the left edge: 1 turns to none, 2 to the contents tab
        // With Genesis open, its own tab 2 and the contents tab 1 lie on the left. A click on row
        // 2 gives state 1, where the contents tab stays on the left; row 1 gives state 0 and moves
        // it to the right. Both must show the same contents pages.
        QTest::newRow("contents-tab-itself") << 2;
        QTest::newRow("before-contents-tab") << 1;
    }
    void contentsTabShowsGroupHeadingsAndLeadsBack()
    {
        QFETCH(int, row);
        const BookViewControls &ui = m_view->controls();
        m_view->chooseBook(0);
        const QString leftTip = ui.leftLabel->toolTip();
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(row, true));
        QCOMPARE(panel().state().subState(), row - 1);
        QCOMPARE(panel().outline().contains(subTab(1, true)), row == 2);
        QCOMPARE(panel().outline().contains(subTab(1, false)), row == 1);
        QVERIFY(ui.leftDir->isVisible());
        QVERIFY(panel().list()->isVisible());
        QVERIFY(!ui.leftText->isVisible());
        QCOMPARE(ui.leftLabel->text(), QStringLiteral("Inhalt"));
        QCOMPARE(ui.leftLabel->toolTip(), QString());
        QVERIFY(ui.leftLabel->styleSheet().contains(BookCatalogue::contentsColor().name()));
        QVERIFY(!ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->isEnabled());

        const QStringList texts = lines(panel().list());
        // The line numbers used below follow from this order: 0 is the header of Genesis, 1 to 3
        // are its headings, 4 is the header of Exodus and 5 its only heading.
        QCOMPARE(texts.mid(0, 6),
                 (QStringList{header(0), QStringLiteral("Die Schöpfung"),
                              QStringLiteral("Öl und Wasser"), QStringLiteral("Die lange Reise"),
                              header(1), QStringLiteral("Die Söhne")}));
        QCOMPARE(texts.size(), 17 + 4); // a header per book of the group, four headings
        QCOMPARE(texts.last(), header(16));

        // A header line leads nowhere; a heading opens its book there.
        panel().chooseContentsLine(4);
        QVERIFY(ui.leftDir->isVisible());
        QTest::mouseClick(panel().list()->viewport(), Qt::LeftButton, {},
                          panel().list()->visualItemRect(panel().list()->item(5)).center());
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 1);
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentIndex(),
                 0);
        QVERIFY(!ui.leftDir->isVisible());
        QVERIFY(ui.leftText->isVisible());
        QVERIFY(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->isEnabled());
        QCOMPARE(panel().state().subState(), 3);
        QVERIFY(ui.leftLabel->text() != QStringLiteral("Inhalt"));
        QVERIFY(!ui.leftLabel->toolTip().isEmpty());

        // Back to Genesis by its heading: the labels are those of the new spread.
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(1, true));
        panel().chooseContentsLine(3);
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 0);
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentIndex(),
                 2);
        QVERIFY(ui.leftLabel->text() != QStringLiteral("Inhalt"));
        QCOMPARE(ui.leftLabel->toolTip(), leftTip);
    }

    void bookTabLeavesContentsPages()
    {
        const BookViewControls &ui = m_view->controls();
        m_view->chooseBook(0);
        const QString label = ui.leftLabel->text();
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(1, true));
        QCOMPARE(ui.leftLabel->text(), QStringLiteral("Inhalt"));
        // From state 0 the tab of Genesis lies on the right again. The book is the same as before
        // the contents pages, so pages and label must come back although no other book is chosen.
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(2, false));
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 0);
        QVERIFY(!ui.leftDir->isVisible());
        QCOMPARE(ui.leftLabel->text(), label);
        QVERIFY(ui.leftText->isVisible());
        QVERIFY(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->isEnabled());
    }

    void revelationContentsList()
    {
        const BookViewControls &ui = m_view->controls();
        m_view->chooseBook(65);
        // The contents list is already filled when the book opens, before its contents pages are
        // shown.
        QCOMPARE(lines(panel().list()), (QStringList{header(65), QStringLiteral("Die Offenbarung"),
                                                     QStringLiteral("Das neue Jerusalem")}));
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(2, true));
        QVERIFY(ui.leftDir->isVisible());
        panel().chooseContentsLine(2);
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(),
                 65);
        QCOMPARE(ui.selectorBar->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentIndex(),
                 1);
        QVERIFY(ui.rightText->isVisible());
    }

    void lettersListEmptyBooksByHeaderOnly()
    {
        m_view->chooseBook(61);
        // Most letters are missing from the translation: left out, no message box each.
        QCOMPARE(m_sink->messages.size(), 0);
        const QStringList texts = lines(panel().list());
        // The group runs from book 44 to 64, which gives 21 headers, and only book 61 adds a
        // heading.
        QCOMPARE(texts.size(), 21 + 1);
        const int john = int(texts.indexOf(header(61)));
        QVERIFY(john > 0);
        QCOMPARE(texts.value(john + 1), QStringLiteral("Das Wort des Lebens"));
        QCOMPARE(texts.value(john + 2), header(62));
        // contentsLines() runs parallel to the rows of the list, so the row of a heading also
        // gives its book and its index within that book.
        QCOMPARE(panel().contentsLines().value(john + 1).book, 61);
        QCOMPARE(panel().contentsLines().value(john + 1).heading, 0);
    }

    void sharedTabsOfferTheirBooks_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("firstBook");
        QTest::addColumn<int>("lastBook");
        // Tab 1 is the contents tab and book 44 has tab 2, so book 51 has tab 9. Book 52 shares
        // it, which moves the following books up by one: book 53 has tab 10 instead of 11. Book 54
        // shares that one, and so book 61 comes to tab 17.
        QTest::newRow("thessalonians") << 9 << "mnuThes" << 51 << 52;
        QTest::newRow("timothy") << 10 << "mnuTim" << 53 << 54;
        QTest::newRow("john") << 17 << "mnuJoh" << 61 << 63;
    }
    void sharedTabsOfferTheirBooks()
    {
        QFETCH(int, tab);
        QFETCH(QString, menu);
        QFETCH(int, firstBook);
        QFETCH(int, lastBook);
        m_view->chooseBook(44);
        QTest::mouseClick(art(), Qt::LeftButton, {}, subTab(tab, false));
        // The click opens the first book of the tab at once and offers the choice in the menu,
        // which stays open while the checks run.
        QCOMPARE(m_view->controls()
                     .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo1"))
                     ->currentIndex(),
                 firstBook);
        auto *popup = m_host->findChild<QMenu *>(menu);
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        for (const char *other : {"mnuThes", "mnuTim", "mnuJoh"}) {
            if (menu != QLatin1String(other))
                QVERIFY(!m_host->findChild<QMenu *>(QString::fromLatin1(other))->isVisible());
        }
        popup->hide();
        // The menu's choice of a later book keeps the same tab turned.
        m_view->chooseBook(lastBook);
        QCOMPARE(panel().state().subState(), tab);
    }

private:
    RegisterPanel &panel() { return m_view->bookRegister(); }
    // The tabs are reached through this one widget, so mouse events go to it with a position from
    // mainTab() or subTab().
    QWidget *art() { return panel().art(); }

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<QMainWindow> m_host;
    FrmBook *m_view = nullptr;
    // Guard, position and navigator are plain members, so unlike the state and the view they carry
    // over from one test function to the next.
    SelectorSyncGuard m_guard;
    BookViewPosition m_position;
    RecordingNavigator m_navigator;
};

QTEST_MAIN(TestRegisterPanel)
#include "tst_registerpanel.moc"
