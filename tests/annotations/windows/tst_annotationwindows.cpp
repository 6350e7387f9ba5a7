/*
 * Opens the annotation windows in two settings: through AnnotationWindows over the area of a bare
 * harness, and through the menu commands of a complete MDIFrm with its AppNavigator. Each test
 * gets a new state, message sink and fixture from init(), and a test that needs a main window
 * builds it locally on that same state. The translations on disk are written once and shared by
 * the tests. Windows are compared by pointer to tell a reused one from a new one. Closing and
 * minimising are polled with the QTRY macros, as they may take effect only once the event loop
 * runs.
 */
#include "windowfixture.h"

#include "annotationwindows.h"
#include "frmbookmark.h"
#include "frmnotetext.h"
#include "frmreadlist.h"

#include "aftershowmode.h"
#include "appnavigator.h"
#include "mdifrm.h"
#include "multibutton.h"
#include "settingsstore.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>
#include <QListWidget>
#include <QTest>

// One window of each kind in the child-window area, the windows that close one another, and
// the commands the install function gives the main window.
class TestAnnotationWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, and init() and cleanup() around each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void windowsCloseEachOther();
    // Qt Test pairs this with installRegistersCommands() by the _data ending, so the two must be
    // renamed together.
    void installRegistersCommands_data();
    void installRegistersCommands();
    void noteSymbolOpensNoteList();
    void showingPassageMinimisesList();
    void readingListCloseButtonClosesItsFrame();

private:
    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestAnnotationWindows::initTestCase()
{
    // When a check fails here, Qt Test runs none of the tests, as they would have no translation
    // to show. The folder lives as long as the test object.
    QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
}

void TestAnnotationWindows::init()
{
    // The record of the first opening is kept by the class and outlasts the window, so without
    // this a test would depend on which one ran before it.
    FrmReadList::resetFirstOpening();
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_fixture = std::make_unique<WindowFixture>(*m_state, m_table);
}

void TestAnnotationWindows::cleanup()
{
    // Reverse order of init(): the fixture was built on a reference to the state and has to go
    // first.
    m_fixture.reset();
    m_state.reset();
    m_sink.reset();
}

// The import/export window closes the bookmark, marked-text and reading-list windows and they
// close it; the note list stays. Each opens once and comes forward when opened again.
void TestAnnotationWindows::windowsCloseEachOther()
{
    FrmReadList::resetFirstOpening();
    ViewFixture::Harness harness(*m_state, m_table);
    AnnotationWindows windows(harness.area, m_fixture->context);
    using Window = AnnotationWindows::Window;
    for (Window which :
         {Window::Bookmarks, Window::MarkedTexts, Window::Notes, Window::ReadingList})
        windows.open(which);
    // Four openings give four frames, so none of these kinds closes another.
    QCOMPARE(harness.area->subWindowList().size(), 4);
    // Each frame fits its fixed-size window, not the larger hints of the window's layout.
    for (const QMdiSubWindow *frame : harness.area->subWindowList())
        QVERIFY2(frame->width() - frame->widget()->width() < 30,
                 qPrintable(frame->widget()->objectName()));
    // Drops whatever the four openings reported, so that the single message counted below belongs
    // to the import/export window.
    m_sink->clear();
    QWidget *impExp = windows.open(Window::ImportExport);
    // Four windows plus the new one less the three it closes leaves two: the note list and the
    // import/export window.
    QTRY_COMPARE(harness.area->subWindowList().size(), 2);
    QVERIFY(windows.window(Window::Notes));
    QVERIFY(!windows.window(Window::Bookmarks) && !windows.window(Window::ReadingList));
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Tip"));
    QVERIFY(m_sink->messages[0].text.startsWith(QStringLiteral("Exportieren Sie erst")));
    // The same pointer comes back, so the second call made no new window.
    QCOMPARE(windows.open(Window::ImportExport), impExp);
    QCOMPARE(harness.area->activeSubWindow()->widget(), impExp);

    windows.open(Window::Bookmarks);
    QTRY_VERIFY(!windows.window(Window::ImportExport));
    // Two again: the bookmarks took the place of the import/export window beside the note list.
    QCOMPARE(harness.area->subWindowList().size(), 2);
}

// Each item opens its window, once: choosing it again brings the same window forward.
void TestAnnotationWindows::installRegistersCommands_data()
{
    // The item is the key of the command and the window is the object name of the widget it must
    // open.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("marked-texts") << "MnuMarktxt"
                                  << "FrmBookmTxt";
    QTest::newRow("bookmarks") << "mnuLesezeichen"
                               << "FrmBookmark";
    QTest::newRow("notes") << "mnuNotetextlist"
                           << "FrmNotetext";
    QTest::newRow("reading-list") << "mnuReadlist"
                                  << "FrmReadList";
    QTest::newRow("import-export") << "MnuImpExp"
                                   << "FrmImpExp";
}

void TestAnnotationWindows::installRegistersCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QTemporaryDir folder;
    // The store lies in a folder made for this row, so no setting carries over from another row.
    SettingsStore store(folder.filePath(QStringLiteral("store.conf")));
    MDIFrm frame(*m_state, store, folder.path());
    QVERIFY(!frame.commands().has(item));
    // The object is not kept, because its constructor alone adds the commands: the item is missing
    // before this line and present after it.
    new AppNavigator(frame, *m_state, m_table, store, folder.path());
    QVERIFY(frame.commands().has(item));
    QVERIFY(frame.action(item)->isEnabled());
    frame.show();
    frame.action(item)->trigger();
    QCOMPARE(frame.mdiArea()->subWindowList().size(), 1);
    QWidget *opened = frame.mdiArea()->subWindowList().constFirst()->widget();
    QCOMPARE(opened->objectName(), window);
    frame.action(item)->trigger();
    QCOMPARE(frame.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(frame.mdiArea()->activeSubWindow()->widget(), opened);
    // A null result means that the stack of override cursors is empty. A wait cursor set while
    // opening and not taken back would be found here.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestAnnotationWindows::noteSymbolOpensNoteList()
{
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("store.conf")));
    MDIFrm frame(*m_state, store, folder.path());
    auto *navigator = new AppNavigator(frame, *m_state, m_table, store, folder.path());
    FrmTxt *view = navigator->textViews().OpenTextView(Passage::at(0, 0, 1, 1));
    QVERIFY(view);
    // The main window is never shown in this test, so the button is pressed by a direct click()
    // call and not by a mouse event at a position.
    view->findChild<MultiButton *>(QStringLiteral("NoteText"))->click();
    QVERIFY(qobject_cast<FrmNotetext *>(frame.mdiArea()->activeSubWindow()->widget()));
}

// Through the main window: the passage opens in a new text view and the list window goes to
// an icon, the default of what a list does after showing a passage.
void TestAnnotationWindows::showingPassageMinimisesList()
{
    // The 1 and the 40 come back below as the translation slot and the start of the selection in
    // the opened view.
    m_state->bookmarks().add(Entries::bookmark(1, 0, 40, QStringLiteral("Wort")));
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("store.conf")));
    MDIFrm frame(*m_state, store, folder.path());
    auto *navigator = new AppNavigator(frame, *m_state, m_table, store, folder.path());
    TextViews &views = navigator->textViews();
    frame.resize(1000, 700);
    frame.show();
    // Guards the precondition: with another default the list would not go to an icon, and the test
    // stops here with the clearer message.
    QCOMPARE(m_state->afterShowMode(), int(AfterShowMode::Minimise));
    frame.action(QStringLiteral("mnuLesezeichen"))->trigger();
    // Taken before the click, because afterwards the active window may be the text view.
    QMdiSubWindow *listFrame = frame.mdiArea()->activeSubWindow();
    auto *list = qobject_cast<FrmBookmark *>(listFrame->widget());
    QVERIFY(list);
    list->list()->setCurrentRow(0);
    QTest::mouseClick(list->findChild<MultiButton *>(QStringLiteral("Command3_0")), Qt::LeftButton);
    FrmTxt *view = views.activeView();
    QVERIFY(view);
    QCOMPARE(view->translationSlot(), 1);
    QCOMPARE(view->textControl()->textCursor().selectionStart(), 40);
    QTRY_VERIFY(listFrame->isMinimized());
}

// "Schliessen" closes the whole child window; opening the list again gives a full window.
void TestAnnotationWindows::readingListCloseButtonClosesItsFrame()
{
    ViewFixture::Harness harness(*m_state, m_table);
    AnnotationWindows windows(harness.area, m_fixture->context);
    using Window = AnnotationWindows::Window;
    // QPointer becomes null when the widget is destroyed, which tells a deleted list from one that
    // is merely hidden.
    QPointer<QWidget> list = windows.open(Window::ReadingList);
    QCOMPARE(harness.area->subWindowList().size(), 1);
    auto *close = list->findChild<MultiButton *>(QStringLiteral("Command1_2"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Schliessen"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Three things are awaited in turn: the frame leaves the area, the window is forgotten by its
    // manager, and the widget itself is deleted.
    QTRY_COMPARE(harness.area->subWindowList().size(), 0);
    QTRY_VERIFY(!windows.window(Window::ReadingList));
    QTRY_VERIFY(list.isNull()); // the list went with its frame

    // Opening after the close must build a fresh list in a frame of its own. A kept pointer to the
    // old list, or a frame left without visible content, would fail the checks below.
    QWidget *again = windows.open(Window::ReadingList);
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(harness.area->subWindowList().value(0)->widget(), again);
    QCOMPARE(harness.area->subWindowList().size(), 1);
}

QTEST_MAIN(TestAnnotationWindows)
#include "tst_annotationwindows.moc"
