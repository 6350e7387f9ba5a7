// What a reader with a screen reader or only a keyboard meets in each window: every control
// that takes the focus has a spoken German name, and Tab visits every control and Shift+Tab
// walks back.
#include "accessibilitycheck.h"
#include "viewfixture.h"

#include "accessibility.h"
#include "appnavigator.h"
#include "commandids.h"
#include "focusstyle.h"
#include "fontchooser.h"
#include "mdifrm.h"
#include "settingsstore.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// One pass may leave events that were posted while it ran, so three are made before anything is
// inspected.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct WindowReport
{
    QString window;
    QStringList unnamed;
    QStringList unreachable;
    // Doubles as the place for a window that could not be activated, which keeps such a row from
    // passing.
    QString tabFaults;
};

// Brings the window to the front and then gathers the three results. The names in elsewhere are
// passed to the Tab reach check alone: a control listed there must still have a spoken name.
WindowReport checkWindow(QWidget *window, const QStringList &elsewhere)
{
    WindowReport report;
    report.window = AccessibilityCheck::describe(window);
    // For a view in the MDI area, the parent is the sub-window frame; it is activated first so
    // that the focus can go into this view and not a neighbour. Other windows skip this step.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()); frame)
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    QWidget *top = window->window();
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    // Focus checks mean little in an inactive window, so they are not run. The text set here makes
    // the test fail on tabFaults with the reason.
    if (!QTest::qWaitForWindowActive(top)) {
        report.tabFaults = QStringLiteral("window not active");
        return report;
    }
    settle();
    report.unnamed = AccessibilityCheck::unnamedControls(window);
    report.unreachable = AccessibilityCheck::outOfTabReach(window, elsewhere);
    report.tabFaults = AccessibilityCheck::tabOrderFaults(window);
    return report;
}

} // namespace

class TestWindowAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void spokenNames_data();
    void spokenNames();
    void windowsAreNamedAndWalkedByTab_data();
    void windowsAreNamedAndWalkedByTab();

private:
    // Runs the window's opener; a modal window is checked and closed while it runs.
    WindowReport open(const QString &opener, const QStringList &elsewhere);

    QTemporaryDir m_dir;
    // A member because QApplication keeps only a pointer to an installed translator; a local one
    // would be gone before the first window opens.
    QTranslator m_qtGerman;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MDIFrm> m_frame;
    AppNavigator *m_navigator = nullptr;
};

void TestWindowAccessibility::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // As the program starts: its style, its accessible combo boxes and Qt's German texts.
    FocusStyle::install();
    Accessibility::install();
    // If the file is not found, no translator is installed and the tests go on with Qt's own
    // texts.
    if (m_qtGerman.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_qtGerman);
    QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
}

// Runs before each data row, including those of spokenNames, so no row sees windows or state left
// by an earlier one.
void TestWindowAccessibility::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    // One entry in each list, so that the list windows offer their entries.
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

void TestWindowAccessibility::cleanup()
{
    // topLevelWidgets() returns a list of its own, so closing windows does not disturb the loop.
    // The main frame is left out, as it is destroyed by the reset below.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_frame.get() && w->isVisible())
            w->close();
    m_frame.reset();
    m_store.reset();
    m_state.reset();
    m_sink.reset();
}

// The rows mark the border of what counts as spoken. "OK" passes with two letters side by side,
// while "X" and "T B" fail because no two letters touch. Digits and signs alone fail, but may
// stand beside words. "Previous month" has words and still fails, as it is English.
void TestWindowAccessibility::spokenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("spoken");

    QTest::newRow("word") << "Übersetzung" << true;
    QTest::newRow("two-letter-word") << "OK" << true;
    QTest::newRow("words-and-signs") << "20 Seiten zurück" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("arrows") << "◀◀" << false;
    QTest::newRow("triangle") << "▾" << false;
    QTest::newRow("cross") << "✕" << false;
    QTest::newRow("one-letter") << "X" << false;
    QTest::newRow("dots") << "..." << false;
    QTest::newRow("number") << "12" << false;
    QTest::newRow("letters-apart") << "T B" << false;
    QTest::newRow("qt-english") << "Previous month" << false;
}

void TestWindowAccessibility::spokenNames()
{
    QFETCH(QString, name);
    QFETCH(bool, spoken);
    QCOMPARE(AccessibilityCheck::isSpokenName(name), spoken);
}

// The timer serves openers that do not return until their window closes: its handler runs inside
// their event loop, fills in the report and closes the window. For the others the handler finds no
// modal window, and the search after the opener decides which window is checked.
WindowReport TestWindowAccessibility::open(const QString &opener, const QStringList &elsewhere)
{
    WindowReport report;
    bool modalSeen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modalSeen)
            return;
        // Set before the check, and kept as the sign for the code below that the report is already
        // filled in.
        modalSeen = true;
        poll.stop();
        settle();
        report = checkWindow(modal, elsewhere);
        modal->close();
    });
    // The main frame is in this list, so it can never be taken for a window the opener brought up.
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    poll.start();
    // Nothing has to be opened here, and the search below would not find the frame. Leaving the
    // function destroys the timer, which also stops it.
    if (opener == QLatin1String("main-window"))
        return checkWindow(m_frame.get(), elsewhere);
    if (opener == QLatin1String("font-chooser")) {
        // exec() returns only when the timer handler has closed the chooser, which is then
        // destroyed at the end of the block.
        FontChooser chooser(m_frame->font(), 8, 48, m_frame.get());
        chooser.exec();
    } else if (opener == QLatin1String("speech"))
        m_navigator->showSpeechWindow(QStringLiteral("Am Anfang schuf Gott Himmel und Erde."));
    else if (!m_frame->commands().run(opener))
        qWarning("no command %s", qPrintable(opener));
    settle();
    poll.stop();
    if (modalSeen)
        return report;
    // Popups and tool tips are top-level widgets too, but not the window the row is about.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible() && w->isWindow() &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return checkWindow(w, elsewhere);
    // Reached when no new top-level window appeared, as for views that open inside the MDI area.
    // The sub-window's inner widget is checked, not its frame.
    if (QMdiSubWindow *active = m_frame->mdiArea()->activeSubWindow())
        return checkWindow(active->widget(), elsewhere);
    // The lists in this report are empty and would look like a faultless window, so the test
    // checks for this name first.
    report.window = QStringLiteral("none");
    return report;
}

void TestWindowAccessibility::windowsAreNamedAndWalkedByTab_data()
{
    QTest::addColumn<QString>("opener");
    // Clickable controls outside Tab, each reached another way.
    QTest::addColumn<QStringList>("elsewhere");

    // The toolbox stays out of Tab as a tool bar does: its commands have menu items and keys.
    QStringList toolbox{QStringLiteral("ToolboxUp"), QStringLiteral("ToolboxDown")};
    // Gives the names ToolButton_0 to ToolButton_39, so the exception covers each button by its
    // exact name.
    for (int i = 0; i < 40; ++i)
        toolbox << QStringLiteral("ToolButton_%1").arg(i);
    // Escape closes the window, as its own button does.
    const QStringList closeLabel{QStringLiteral("LblClose")};

    // The reading views, the multi-search and the heading list are not yet among them.
    QTest::newRow("main-window") << "main-window" << toolbox;
    QTest::newRow("marked-text-list") << CommandId::MarkedTextList << QStringList();
    QTest::newRow("bookmark-list") << CommandId::BookmarkList << QStringList();
    QTest::newRow("note-list") << CommandId::NoteList << QStringList();
    QTest::newRow("reading-list") << CommandId::ReadingList << QStringList();
    QTest::newRow("import-export") << CommandId::ImportExport << QStringList();
    QTest::newRow("word-explanations") << CommandId::WordExplanations << QStringList();
    QTest::newRow("bible-register") << CommandId::BibleRegister << QStringList();
    QTest::newRow("abbreviations") << CommandId::Abbreviations << QStringList();
    QTest::newRow("calendar") << CommandId::Calendar << QStringList();
    QTest::newRow("notepad") << CommandId::NotePad << QStringList();
    // The blank picture between the digits and the intro scan does nothing.
    QTest::newRow("music-player") << CommandId::MusicPlayer
                                  << QStringList{QStringLiteral("Ctrlx_17")};
    QTest::newRow("alarm") << CommandId::Alarm << QStringList();
    QTest::newRow("pictures") << CommandId::Pictures << QStringList();
    QTest::newRow("add-in-list") << CommandId::LoadAddIn << QStringList();
    QTest::newRow("speech") << "speech" << QStringList();
    QTest::newRow("font-chooser") << "font-chooser" << QStringList();
    QTest::newRow("good-word") << CommandId::GoodWord << closeLabel;
    QTest::newRow("tips") << CommandId::Tips << QStringList();
    // The mail address does what "Kontakt" in the menu does.
    QTest::newRow("about") << CommandId::About
                           << (closeLabel + QStringList{QStringLiteral("lbLink")});
    QTest::newRow("help") << CommandId::Help << QStringList();
    QTest::newRow("pattern-chooser") << CommandId::BackgroundBuiltIn << QStringList();
}

void TestWindowAccessibility::windowsAreNamedAndWalkedByTab()
{
    QFETCH(QString, opener);
    QFETCH(QStringList, elsewhere);
    // The window may already be closed by now; the report holds only strings, so it can still be
    // read.
    const WindowReport report = open(opener, elsewhere);
    QVERIFY2(report.window != QLatin1String("none"), qPrintable(opener));
    QVERIFY2(report.unnamed.isEmpty(),
             qPrintable(report.window + QStringLiteral(" unnamed: ") + report.unnamed.join(u", ")));
    QVERIFY2(report.unreachable.isEmpty(),
             qPrintable(report.window + QStringLiteral(" out of Tab: ") +
                        report.unreachable.join(u", ")));
    // The window's description leads each message, since the row name tells only which opener was
    // used.
    QVERIFY2(report.tabFaults.isEmpty(),
             qPrintable(report.window + QStringLiteral(": ") + report.tabFaults));
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_windowaccessibility.moc"
