// A keyboard user must always see which control has the focus: every control a window lets
// Tab reach looks different with the focus than without it.
#include "viewfixture.h"

#include "appnavigator.h"
#include "bookviews.h"
#include "commandids.h"
#include "focusstyle.h"
#include "fontchooser.h"
#include "frmnotetextinput.h"
#include "mdifrm.h"
#include "settingsstore.h"

#include <fensterkit.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// Several rounds, because handling one event can post others, such as the repaint that follows a
// focus change.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The controls Tab reaches in the window, in chain order.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    // The focus chain is a ring through the whole top-level window, so for an MDI child it also
    // passes widgets outside that child, which isAncestorOf() filters out. A window is not its own
    // ancestor either, so the return to the start takes the continue; in a do-while that still
    // tests the condition, and the walk ends.
    QWidget *w = window;
    do {
        w = w->nextInFocusChain();
        if (!window->isAncestorOf(w) || chain.contains(w))
            continue;
        // A widget with a focus proxy hands its focus to another widget, so it is no stop of its
        // own. The mask accepts StrongFocus and WheelFocus too, as both contain the TabFocus bit.
        if (w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            chain.append(w);
    } while (w != window);
    return chain;
}

QString describe(const QWidget *w)
{
    // The first non-empty source wins: the object name, then a button's text, then the nearest
    // named ancestor. An unnamed QLineEdit inside "Frame1" becomes "in Frame1 (QLineEdit)".
    QString name = w->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && name.isEmpty())
        name = button->text();
    for (const QObject *up = w->parent(); name.isEmpty() && up; up = up->parent())
        if (!up->objectName().isEmpty())
            name = QStringLiteral("in ") + up->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

// Must return void, because QVERIFY leaves the function with a plain return when it fails.
void activate(QWidget *window)
{
    // An MDI child is the widget inside a QMdiSubWindow. That frame has to be made active within
    // its area, as activating the top-level window does not choose between the children.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()); frame)
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    QWidget *top = window->window();
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
}

// The controls of the window whose look does not change with the focus, where the chain of
// the window has any; each is compared with itself focused and with no focus in the window.
struct FocusReport
{
    QString window;
    QStringList controls;
    // Also takes controls that refused the focus, marked with "takes no focus".
    QStringList unseen;
};

// Focuses the controls one after another and compares two pictures of the same spot, one with the
// focus and one without. An empty unseen list means that each control in the report changed at
// least one pixel.
FocusReport checkWindow(QWidget *window)
{
    FocusReport report;
    report.window = describe(window);
    activate(window);
    QList<QWidget *> controls = tabChain(window);
    // Where the focus is when the window opens counts as well, whatever its policy.
    QWidget *opened = QApplication::focusWidget();
    // Focus that lies outside the window is ignored, and a control already found through Tab is
    // not checked twice.
    if (opened && (opened == window || window->isAncestorOf(opened)) && !controls.contains(opened))
        controls.prepend(opened);
    for (QWidget *w : controls) {
        report.controls.append(describe(w));
        w->setFocus(Qt::TabFocusReason);
        settle();
        // Without the focus there is nothing to compare, so the control is reported here and no
        // pictures are taken.
        if (!w->hasFocus()) {
            report.unseen.append(describe(w) + QStringLiteral(" takes no focus"));
            continue;
        }
        // The margin of 3 pixels catches a focus frame drawn just outside the control. A control
        // of 100 by 20 at (10, 10) gives an area of 106 by 26 at (7, 7); at (0, 0) the window's
        // edge cuts it to 103 by 23.
        const QRect area = QRect(w->mapTo(window, QPoint(0, 0)), w->size())
                               .adjusted(-3, -3, 3, 3)
                               .intersected(window->rect());
        const QImage focused = window->grab(area).toImage();
        // The area stays the same for the second picture, so the images have equal size and differ
        // only where the painting does.
        w->clearFocus();
        settle();
        const QImage unfocused = window->grab(area).toImage();
        if (focused == unfocused)
            report.unseen.append(describe(w));
    }
    return report;
}

} // namespace

class TestVisibleFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlShowsFocus_data();
    void everyControlShowsFocus();

private:
    // Runs the window's opener; a modal window is checked and closed while it runs.
    FocusReport open(const QString &opener);

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MDIFrm> m_frame;
    AppNavigator *m_navigator = nullptr;
};

void TestVisibleFocus::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FocusStyle::install(); // as the program does
    QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
    // The window-effects library registered, so that the combos get their flat look.
    const QString data = m_dir.path() + QStringLiteral("/data");
    // Set before the first MDIFrm is built, so that whatever looks under XDG_DATA_HOME finds the
    // temporary directory and not the data of the user running the test.
    qputenv("XDG_DATA_HOME", data.toUtf8());
    QSettings registry(data + QStringLiteral("/" FK_REGISTRY_FILE), QSettings::IniFormat);
    registry.setValue(QStringLiteral(FK_CLSID_SYSTEM "/Library"),
                      QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    // Writes the entry to disk now instead of at some later point; status() then tells whether the
    // writing worked.
    registry.sync();
    QCOMPARE(registry.status(), QSettings::NoError);
}

// Qt Test calls this before each data row, so each window is opened from a new main frame with new
// state. Only m_dir, and with it the path of store.conf, is shared by the rows.
void TestVisibleFocus::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    // One entry in each list, so that the list windows offer their entry buttons.
    BookmarkEntry bookmark;
    bookmark.description = QStringLiteral("Anfang");
    m_state->bookmarks().add(bookmark);
    MarkedTextEntry marked;
    marked.length = 10;
    marked.description = QStringLiteral("Schöpfung");
    m_state->markedTexts().add(marked);
    NoteEntry note;
    note.note = QStringLiteral("Notiz");
    m_state->notes().add(note);
    m_store = std::make_unique<SettingsStore>(m_dir.path() + QStringLiteral("/store.conf"));
    m_frame = std::make_unique<MDIFrm>(*m_state, *m_store, m_dir.path());
    m_navigator = new AppNavigator(*m_frame, *m_state, m_table, *m_store, m_dir.path());
    m_frame->resize(1200, 900);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void TestVisibleFocus::cleanup()
{
    // Windows that a row left open are closed while the frame, state and store still exist. The
    // frame is then released before the store and the state it was built from.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_frame.get() && w->isVisible())
            w->close();
    m_frame.reset();
    m_store.reset();
    m_state.reset();
    m_sink.reset();
}

// Handles both kinds of window. An opener that blocks in a modal loop still lets the timer fire,
// so the window is checked and closed from the timeout handler and the opener can return. An
// opener that returns at once leaves its window to be looked up afterwards, first among the new
// top-level widgets and then as the active MDI child.
FocusReport TestVisibleFocus::open(const QString &opener)
{
    FocusReport report;
    bool modalSeen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modalSeen)
            return;
        // Only the first modal window found is checked in one call; its report is the one
        // returned.
        modalSeen = true;
        poll.stop();
        settle();
        report = checkWindow(modal);
        // Ends the modal loop the opener is waiting in; without it the test would hang there.
        modal->close();
    });
    // Taken before the opener runs, so that a new window can be told from the main frame and
    // others already there.
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    poll.start();
    if (opener == QLatin1String("book-page"))
        m_navigator->openInBookView(Passage::at(0, 0, 1));
    else if (opener.startsWith(QLatin1String("Quickmenu"))) {
        // The quick menu of a text view's selector bar.
        m_frame->commands().run(CommandId::OpenTextView);
        // The view is looked up once pending events have run, so that its activation has been
        // handled.
        settle();
        QMdiSubWindow *view = m_frame->mdiArea()->activeSubWindow();
        if (auto *button = view ? view->findChild<QAbstractButton *>(opener) : nullptr)
            button->click();
    } else if (opener == QLatin1String("note-editor")) {
        FrmNotetextInput::edit(m_frame.get(), QStringLiteral("Notiz"));
    } else if (opener == QLatin1String("font-chooser")) {
        // The chooser exists only in this block, so the timer handler is the one place where it
        // can be checked.
        FontChooser chooser(m_frame->font(), 8, 48, m_frame.get());
        chooser.exec();
    } else if (opener == QLatin1String("speech"))
        m_navigator->showSpeechWindow(QStringLiteral("Am Anfang schuf Gott Himmel und Erde."));
    else if (!m_frame->commands().run(opener))
        qWarning("no command %s", qPrintable(opener));
    // The timer is stopped only after this, so a modal window shown from the event loop can still
    // be noticed.
    settle();
    poll.stop();
    if (modalSeen)
        return report;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible() && w->isWindow() &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return checkWindow(w);
    if (QMdiSubWindow *active = m_frame->mdiArea()->activeSubWindow())
        return checkWindow(active->widget());
    // This report lists no controls, so the row fails on the empty list instead of passing
    // unchecked.
    report.window = QStringLiteral("none");
    return report;
}

void TestVisibleFocus::everyControlShowsFocus_data()
{
    // An opener is either a command id for commands().run() or one of the fixed words that open()
    // compares first. For the "Quickmenu" rows it is also the object name of the button to click.
    QTest::addColumn<QString>("opener");

    // The main window's own toolbox buttons stay out of Tab like any tool bar's; their
    // commands have menu items and keys.
    QTest::newRow("text-view") << CommandId::OpenTextView;
    QTest::newRow("text-view-reference-field") << CommandId::GoToReference;
    QTest::newRow("book-quick-menu") << "Quickmenu1";
    QTest::newRow("heading-quick-menu") << "Quickmenu2";
    QTest::newRow("book-view-front") << CommandId::OpenBookView;
    QTest::newRow("book-view-pages") << "book-page";
    QTest::newRow("multi-search") << CommandId::MultiSearch;
    QTest::newRow("heading-list") << CommandId::HeadingList;
    QTest::newRow("marked-text-list") << CommandId::MarkedTextList;
    QTest::newRow("bookmark-list") << CommandId::BookmarkList;
    QTest::newRow("note-list") << CommandId::NoteList;
    QTest::newRow("reading-list") << CommandId::ReadingList;
    QTest::newRow("import-export") << CommandId::ImportExport;
    QTest::newRow("word-explanations") << CommandId::WordExplanations;
    QTest::newRow("bible-register") << CommandId::BibleRegister;
    QTest::newRow("abbreviations") << CommandId::Abbreviations;
    QTest::newRow("calendar") << CommandId::Calendar;
    QTest::newRow("notepad") << CommandId::NotePad;
    QTest::newRow("music-player") << CommandId::MusicPlayer;
    QTest::newRow("alarm") << CommandId::Alarm;
    QTest::newRow("pictures") << CommandId::Pictures;
    QTest::newRow("add-in-list") << CommandId::LoadAddIn;
    QTest::newRow("speech") << "speech";
    QTest::newRow("note-editor") << "note-editor";
    QTest::newRow("font-chooser") << "font-chooser";
    QTest::newRow("good-word") << CommandId::GoodWord;
    QTest::newRow("tips") << CommandId::Tips;
    QTest::newRow("about") << CommandId::About;
    QTest::newRow("help") << CommandId::Help;
    QTest::newRow("pattern-chooser") << CommandId::BackgroundBuiltIn;
    QTest::newRow("skin-chooser") << CommandId::BookSkins;
}

void TestVisibleFocus::everyControlShowsFocus()
{
    QFETCH(QString, opener);
    const FocusReport report = open(opener);
    if (opener == CommandId::OpenTextView) {
        // The text view's combos are checked in their flat look, painted by the program.
        int flat = 0;
        // Compares the class name as text, so the type itself need not be known here. QByteArray
        // makes this a comparison of contents and not of pointers, and each match adds 1.
        for (QObject *o : m_frame->findChildren<QObject *>())
            flat += QByteArray(o->metaObject()->className()) == "cFlatControl";
        QVERIFY(flat > 0);
    }
    // Logged before the checks, so the list of controls is in the output of a failing row too.
    qInfo("%s: %s", qPrintable(report.window), qPrintable(report.controls.join(u", ")));
    QVERIFY2(!report.controls.isEmpty(), qPrintable(report.window));
    QVERIFY2(report.unseen.isEmpty(),
             qPrintable(QStringLiteral("no visible focus: ") + report.unseen.join(u", ")));
}

QTEST_MAIN(TestVisibleFocus)
#include "tst_visiblefocus.moc"
