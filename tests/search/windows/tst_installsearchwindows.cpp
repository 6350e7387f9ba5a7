/*
 * Drives the search windows and the text views' quick menus by menu actions and mouse clicks
 * inside a full main window. Each test gets a new window, navigator, state and store from init(),
 * reaches the views and search windows through pointers taken from the navigator, and loses them
 * in cleanup(). Where a click opens a quick menu, a runner installed beforehand receives the menu,
 * checks it and clicks an entry, and the test then reads the effect on the text view.
 */
#include "searchwindowfixture.h"

#include "frmaxmenu.h"
#include "frmaxmenu2.h"
#include "frmcaplist.h"
#include "frmfind.h"
#include "quickmenubutton.h"
#include "quickmenus.h"

#include "appnavigator.h"
#include "mdifrm.h"
#include "multibutton.h"
#include "recordingsink.h"
#include "settingsstore.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace SearchWindowFixture;

// The search windows in a real main window with the program's navigator, and the quick menus
// of its text views.
class TestInstallSearchWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemsOpenOneInstanceEach();
    void bookQuickMenuOfTextView();
    void headingQuickMenuOfTextView();
    void afterShowModeMinimises();

private:
    // The directory outlives the single tests: the translations are written into it once, and each
    // init() opens the settings under the same store.conf path.
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    // The fixture deletes the window itself. The two pointers below are borrowed from the
    // navigator and hold only from init() to the cleanup() of the same test.
    MDIFrm *m_frm = nullptr;
    TextViews *m_views = nullptr;
    SearchWindows *m_windows = nullptr;
};

void TestInstallSearchWindows::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestInstallSearchWindows::init()
{
    m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("store.conf")));
    m_state = std::make_unique<PersistedState>();
    m_sink = std::make_unique<RecordingSink>();
    // Every window registers its commands under a known id.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("unknown command id")));
    m_frm = new MDIFrm(*m_state, *m_store, m_dir.path());
    m_frm->resize(1200, 900);
    m_frm->show();
    QVERIFY(!m_frm->action(QStringLiteral("MnuMultisuche"))->isEnabled());
    // Creating the navigator enables the search items: the action is disabled just before this
    // line, and menuItemsOpenOneInstanceEach() finds it enabled.
    auto *navigator = new AppNavigator(*m_frm, *m_state, m_table, *m_store, m_dir.path());
    m_views = &navigator->textViews();
    m_windows = &navigator->searchWindows();
}

void TestInstallSearchWindows::cleanup()
{
    // The runner stays installed until it is replaced, and headingQuickMenuOfTextView() gives it a
    // lambda that captures a local by reference, so it must not outlast the test.
    QuickMenus::setMenuRunner({});
    // The window and the navigator were given the state and the store, so the window goes before
    // either of them.
    delete m_frm;
    m_frm = nullptr;
    m_sink.reset();
    m_state.reset();
    m_store.reset();
}

void TestInstallSearchWindows::menuItemsOpenOneInstanceEach()
{
    QAction *search = m_frm->action(QStringLiteral("MnuMultisuche"));
    QAction *headings = m_frm->action(QStringLiteral("MnuÜberschrift"));
    QVERIFY(search->isEnabled());
    QVERIFY(headings->isEnabled());
    QCOMPARE(search->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(headings->shortcut(), QKeySequence(Qt::Key_F6));
    search->trigger();
    search->trigger();
    headings->trigger();
    headings->trigger();
    // Four triggers leave two windows: the second trigger of each action brings back the window
    // that is already open.
    QCOMPARE(m_frm->mdiArea()->subWindowList().size(), 2);
    QVERIFY(m_windows->multiSearch());
    QVERIFY(m_windows->headingList());
    // The active one is the last opened; the search comes forward again.
    search->trigger();
    QCOMPARE(m_frm->mdiArea()->activeSubWindow()->widget(), m_windows->multiSearch());
    // Results open in text views and in the book view.
    QVERIFY(
        m_windows->multiSearch()->findChild<QWidget *>(QStringLiteral("Command3_0"))->isEnabled());
    QVERIFY(
        m_windows->multiSearch()->findChild<QWidget *>(QStringLiteral("Command3_1"))->isEnabled());
    QVERIFY(
        m_windows->headingList()->findChild<QWidget *>(QStringLiteral("Quickmenu1"))->isEnabled());
}

void TestInstallSearchWindows::bookQuickMenuOfTextView()
{
    FrmTxt *view = m_views->OpenTextView(Passage::fromEntries(0, 0, 0, 0));
    QVERIFY(view);
    QCoreApplication::processEvents();
    auto *quick = view->findChild<MultiButton *>(QStringLiteral("Quickmenu1"));
    QVERIFY(quick->isEnabled());
    // The runner is called within the mouseClick() below, so the view has already changed when
    // that call returns. A failed check in here leaves only the lambda, not the test function.
    QuickMenus::setMenuRunner([](QWidget *menu) {
        auto *books = qobject_cast<frmAXMenu *>(menu);
        QVERIFY(books);
        // The text view colours every entry: Genesis red, Revelation purple.
        QCOMPARE(books->button(0)->faceColour(), QColor(132, 0, 0));
        books->show();
        // On book 0 the menu starts at its top, so button 1 holds entry 1, the index expected of
        // the view afterwards.
        QTest::mouseClick(books->button(1), Qt::LeftButton);
    });
    QTest::mouseClick(quick, Qt::LeftButton);
    QCOMPARE(view->bookIndex(), 1);
}

void TestInstallSearchWindows::headingQuickMenuOfTextView()
{
    FrmTxt *view = m_views->OpenTextView(Passage::fromEntries(0, 0, 0, 0));
    QVERIFY(view);
    QCoreApplication::processEvents();
    auto *quick = view->findChild<MultiButton *>(QStringLiteral("Quickmenu2"));
    QVERIFY(quick->isEnabled());
    QStringList seen;
    QuickMenus::setMenuRunner([&](QWidget *menu) {
        auto *headings = qobject_cast<frmAXMenu2 *>(menu);
        QVERIFY(headings);
        // The tool tips carry the full entry with chapter and verse; the button texts are
        // shortened and would not show them.
        for (int i = 0; i < 3; ++i)
            seen.append(headings->button(i)->toolTip());
        headings->show();
        QTest::mouseClick(headings->button(2), Qt::LeftButton);
    });
    QTest::mouseClick(quick, Qt::LeftButton);
    QCOMPARE(seen, QStringList({QStringLiteral("[1,1] Die Schöpfung"),
                                QStringLiteral("[2,1] Der Garten (Eden)"),
                                QStringLiteral("[3,1] Ägypten und Abram")}));
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentIndex(), 2);
}

void TestInstallSearchWindows::afterShowModeMinimises()
{
    m_state->setAfterShowMode(1);
    FrmCapList *list = m_windows->showHeadingList();
    list->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    // Row 0 is not the first heading in file order: the view opened from it stands on the heading
    // that headingQuickMenuOfTextView() finds at index 2.
    list->findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(0);
    QTest::mouseClick(list->findChild<MultiButton *>(QStringLiteral("Command3_0")), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The list sits inside an MDI subwindow, so the minimised state is read from its parent.
    QVERIFY(list->parentWidget()->isMinimized());
    FrmTxt *view = m_views->activeView();
    QVERIFY(view);
    QCOMPARE(view->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentText(),
             QStringLiteral("Ägypten und Abram"));
}

// Widgets need the QApplication that this macro creates. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestInstallSearchWindows)
#include "tst_installsearchwindows.moc"
