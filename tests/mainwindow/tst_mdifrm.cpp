/*
 * Runs a real MDIFrm against a temporary settings store and compares menus, toolbox, info bar,
 * child windows and stored values after user actions. init() builds directory, store, state,
 * message sink and frame in that order, and cleanup() takes the frame down first. Tests of the
 * start-up options set them before calling load(), which reads them, shows the window and runs the
 * start-up steps. Message boxes end up in a RecordingSink, which also supplies the answers, and
 * calls to other windows end up in a RecordingNavigator that lives in the test.
 */
#include "aftershowmode.h"
#include "commandids.h"
#include "infobar.h"
#include "mainwindowrules.h"
#include "mdifrm.h"
#include "toolbox.h"
#include "toolboxbuttons.h"

#include "handcursor.h"
#include "multibutton.h"

#include "persistedstate.h"
#include "recordingnavigator.h"
#include "recordingsink.h"
#include "settingsstore.h"
#include "skinfile.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The main window driven as the user drives it: menus, toolbox, closing, options and alarm.
class TestMDIFrm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frameAndInfoBar();
    void menuItems_data();
    void menuItems();
    void menuOrder_data();
    void menuOrder();
    void hiddenMenus_data();
    void hiddenMenus();

    void itemWithoutCommandIsDisabled_data();
    void itemWithoutCommandIsDisabled();
    void commandIdsAreTheMenuItems();
    void registeredCommandRunsFromMenuAndToolbox();
    void toolboxButtons22And23DoNothing();

    void closeAnsweredNoSavesNothing();
    void closeAnsweredYesSaves();
    void exitSequenceRunsAgainAtDestruction();
    void beendenAsksToo();

    void loadFillsScreen();
    void loadSteps_data();
    void loadSteps();
    void toolsPanelAtLoad_data();
    void toolsPanelAtLoad();
    void toolboxToggleAndSides();
    void externalProgramCaption_data();
    void externalProgramCaption();

    void alarmArming_data();
    void alarmArming();
    void alarmFiresOnceAndDisarms();

    void windowState_data();
    void windowState();
    void windowModeItemsAreExclusive();
    void afterShowMode_data();
    void afterShowMode();

    void bookFontSizeAtLoad_data();
    void bookFontSizeAtLoad();
    void bookFontSizeChange();
    void bookPairMenus();

    void windowMenuListsChildWindows();
    void tiling();
    void arrangeIcons();
    void musicPlayerWithoutMidi();

private:
    QMdiSubWindow *addChild(const QString &title);
    QString storeValue(const QString &section, const QString &key) const;
    // init() and storeValue() both take the path from here, so a second store opens the very file
    // that the frame's store writes.
    QString storePath() const { return m_dir->filePath(QStringLiteral("store.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    // Shared with the frame: tests change it from outside and read back what the frame has put
    // there.
    std::unique_ptr<PersistedState> m_state;
    // Not handed to the frame, yet the frame's messages are found here. Answers to questions are
    // queued in it beforehand; with none queued the answer is No.
    std::unique_ptr<RecordingSink> m_sink;
    // Deleted by hand in cleanup(). A test that deletes it earlier has to set it to null, or
    // cleanup() would use and delete it a second time.
    MDIFrm *m_frm = nullptr;
};

void TestMDIFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(storePath());
    m_state = std::make_unique<PersistedState>();
    m_sink = std::make_unique<RecordingSink>();
    // A command under an id the menus do not know would never run.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("unknown command id")));
    // The frame works on the test's own state, store and directory. What it saves or removes at
    // exit, the store file and the skin picture, lies under m_dir, where the tests can look for
    // it.
    m_frm = new MDIFrm(*m_state, *m_store, m_dir->path());
}

void TestMDIFrm::cleanup()
{
    // A failed test may leave its navigator set; it is gone by now.
    if (m_frm)
        m_frm->setNavigator(nullptr);
    // The destructor runs the exit sequence again, which writes the store and removes the skin
    // picture. Store, state and directory must still exist at this point, so the frame goes before
    // them.
    delete m_frm;
    m_frm = nullptr;
    m_sink.reset();
    m_state.reset();
    m_store.reset();
    m_dir.reset();
}

QMdiSubWindow *TestMDIFrm::addChild(const QString &title)
{
    // The title is set on the content, and the sub window around it takes it over. The MDI area
    // owns both, so a test need not delete the returned window; the pointer is good until the
    // window is deleted or cleanup() deletes the frame.
    auto *content = new QWidget;
    content->setWindowTitle(title);
    QMdiSubWindow *w = m_frm->mdiArea()->addSubWindow(content);
    w->resize(200, 150);
    w->show();
    return w;
}

// A missing key comes back as a marker text, so a value that was never written can be told from
// one written as empty text.
QString TestMDIFrm::storeValue(const QString &section, const QString &key) const
{
    // A fresh store sees only what reached the file.
    return SettingsStore(storePath()).get(section, key, QStringLiteral("<absent>"));
}

// load() is not called here, so this is the state right after construction: the clock is already
// ticking, while the alarm timer and its image are off.
void TestMDIFrm::frameAndInfoBar()
{
    QCOMPARE(m_frm->objectName(), QStringLiteral("MDIFrm"));
    QCOMPARE(m_frm->windowTitle(), QStringLiteral("Lesepult"));
    QVERIFY(m_frm->mdiArea());

    auto *bar = m_frm->findChild<InfoBar *>(QStringLiteral("MdiInfo"));
    QVERIFY(bar);
    QCOMPARE(bar->height(), 25);
    auto *grey = bar->findChild<QLabel *>(QStringLiteral("InfoLabel_2"));
    auto *light = bar->findChild<QLabel *>(QStringLiteral("InfoLabel_0"));
    QVERIFY(grey && light);
    QCOMPARE(grey->text(), QStringLiteral("Lesepult"));
    QCOMPARE(light->text(), QStringLiteral("Lesepult"));
    // The light copy lies one pixel below and right of the grey name.
    QCOMPARE(light->pos() - grey->pos(), QPoint(1, 1));
    QCOMPARE(light->font().family(), QStringLiteral("Arial Black"));
    QCOMPARE(light->font().pointSizeF(), 14.25);
    QVERIFY(light->font().bold());
    // The grey name lies on top, the light copy shows only at its lower right edges.
    QVERIFY(bar->children().indexOf(grey) > bar->children().indexOf(light));

    auto *clock = bar->findChild<QLabel *>(QStringLiteral("InfoLabel_1"));
    QVERIFY(clock);
    QVERIFY(clock->text().startsWith(MainWindowRules::clockNotice()));
    QVERIFY(clock->text().size() > MainWindowRules::ClockNoticeLength);
    auto *clockTimer = bar->findChild<QTimer *>(QStringLiteral("Clocktimer"));
    QVERIFY(clockTimer && clockTimer->isActive());
    // About three updates a second, which keeps the displayed time no more than roughly a third of
    // a second behind.
    QCOMPARE(clockTimer->interval(), 333);

    auto *alarmTimer = bar->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(alarmTimer && !alarmTimer->isActive());
    QCOMPARE(alarmTimer->interval(), 5000);
    auto *image = bar->findChild<QLabel *>(QStringLiteral("TimerImage"));
    // The frame has not been shown yet, so isVisible() would be false for every child. isHidden()
    // tells whether the image itself was hidden, and works without a visible window.
    QVERIFY(image && image->isHidden());
    QCOMPARE(image->toolTip(), QStringLiteral("Wecker aktiviert"));
    QCOMPARE(image->size(), QSize(32, 32));
    QVERIFY(image->x() >= 432);
    QVERIFY(!image->geometry().intersects(clock->geometry()));

    QVERIFY(m_frm->findChild<MultiButton *>(QStringLiteral("ToolboxUp")));
    QVERIFY(m_frm->findChild<MultiButton *>(QStringLiteral("ToolboxDown"))->isHidden());
    QVERIFY(m_frm->findChild<MultiButton *>(QStringLiteral("ToolButton_23")));
    // Button indexes start at 0, so 23 is the last one and a button 24 must not exist.
    QVERIFY(!m_frm->findChild<MultiButton *>(QStringLiteral("ToolButton_24")));
}

// A row names an item, the menu that holds it, its caption and its shortcut. A submenu such as
// MnuAddIns exists under one name both as a QAction and as a QMenu; the type given to findChild()
// in menuItems() picks the right one.
void TestMDIFrm::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");

    // Names and captions contain umlauts, so the literals are read as UTF-8 through fromUtf8()
    // below. MnuZProg has an empty caption at this stage, because load() fills it with the name of
    // the external program.
    const char *const rows[][4] = {
        {"MnuBuchöffnen", "mnuDatei", "Buch öffnen", "F2"},
        {"MnuTextöffnen", "mnuDatei", "Text öffnen", "F3"},
        {"mnuPrinterSetup", "mnuDatei", "Druckereinrichtung...", ""},
        {"MnuAddIns", "mnuDatei", "Add-Ins", ""},
        {"MnuAddInsKLoad", "MnuAddIns", "Grafiken/Karten hinzu/entfernen", "Ctrl+F11"},
        {"MnuImpExp", "mnuDatei", "Import/Export...", ""},
        {"MnuBeenden", "mnuDatei", "Beenden", ""},
        {"MnuMultisuche", "MnuBearbeiten", "Multisuche", "F5"},
        {"MnuÜberschrift", "MnuBearbeiten", "Überschrifenliste", "F6"},
        {"MnuNotizblock", "MnuBearbeiten", "Notizblock", "F7"},
        {"MnuMarktxt", "MnuBearbeiten", "Makierte Texte-Liste", "Ctrl+M"},
        {"mnuLesezeichen", "MnuBearbeiten", "Lesezeichen-Liste", "Ctrl+L"},
        {"mnuNotetextlist", "MnuBearbeiten", "Notiz/Anmerkungs-Liste", "Ctrl+N"},
        {"mnuReadlist", "MnuBearbeiten", "Leseliste", "F8"},
        {"MnuZProgPath", "MnuBearbeiten", "Zusatzprogramm-Path festlegen", "Ctrl+Z"},
        {"mnuBookSkins", "MnuBearbeiten", "Buchansicht ändern", "Ctrl+F2"},
        {"mnuBackground", "MnuBearbeiten", "Hintergrund ändern", ""},
        {"mnuBGFileopen", "mnuBackground", "Öffnen aus Datei", "Ctrl+F3"},
        {"mnuBGIntern", "mnuBackground", "Standard Hintergrund", "Ctrl+F4"},
        {"mnuBGEmpty", "mnuBackground", "Kein Hintergrund", "Ctrl+F5"},
        {"MnuGoodWord", "MnuExtras", "&Das Gute Wort", "Ctrl+G"},
        {"mnuWSE", "MnuExtras", "Wort und Sacherklärung", "F9"},
        {"MnuGrafic", "MnuExtras", "Grafiken/Karten", "F11"},
        {"MnuRegister", "MnuExtras", "Bibelregister", "Ctrl+B"},
        {"MnuKurzel", "MnuExtras", "Abkürzungen", "Ctrl+A"},
        {"MnuMidiPlayer", "MnuExtras", "Musik-Player", "Ctrl+Y"},
        {"MnuWecker", "MnuExtras", "Wecker", "Ctrl+W"},
        {"mnuCalendar", "MnuExtras", "Kalender", ""},
        {"MnuZProg", "MnuExtras", "", ""},
        {"mnuIconliste", "MnuFenster", "Toolbox anzeigen", "Ctrl+F12"},
        {"mnuToolboxAlign", "MnuFenster", "Toolbox ausrichten", ""},
        {"mnuToolboxAlignleft", "mnuToolboxAlign", "links", ""},
        {"mnuToolboxAlignright", "mnuToolboxAlign", "rechts", ""},
        {"mnuMintop", "MnuFenster", "nach Anzeigen im Buch/Text", ""},
        {"mnuSetWindowMin", "mnuMintop", "minimieren", ""},
        {"mnuSetWindowTop", "mnuMintop", "im vordergrund", ""},
        {"mnuSetWindowNo", "mnuMintop", "Normal", ""},
        {"Mnuuntereinander", "MnuFenster", "Untereinander", ""},
        {"Mnunebeneinander", "MnuFenster", "Nebeneinander", ""},
        {"Mnuüberlappend", "MnuFenster", "Überlappend", ""},
        {"MnuSymbol", "MnuFenster", "Symbol anordnen", ""},
        {"MnuHilfe1", "MnuHelp", "Hilfe", "F1"},
        {"MnuWeb", "MnuHelp", "Downloadseite im Web", "Ctrl+D"},
        {"MnuKontakt", "MnuHelp", "Kontakt", "Ctrl+K"},
        {"MnuTipTrick", "MnuHelp", "Tips und Tricks", "Ctrl+T"},
        {"MnuUebersetzungen", "MnuHelp", "Übersetzungen verwalten ...", ""},
        {"mnuInfo1", "MnuHelp", "Info zum Lesepult", "Ctrl+I"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                              << QString::fromUtf8(row[2]) << QString::fromUtf8(row[3]);
    }
}

void TestMDIFrm::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);

    auto *item = m_frm->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    // An empty text gives an empty key sequence, which equals that of an item without a shortcut.
    // The rows with no shortcut therefore fail if an item gains one.
    QCOMPARE(item->shortcut(), QKeySequence::fromString(shortcut));
    auto *menu = m_frm->findChild<QMenu *>(parent);
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(item));
}

void TestMDIFrm::menuOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("items"); // object names in order, "-" for a separator

    QTest::newRow("menu bar") << ""
                              << "mnuDatei MnuBearbeiten MnuExtras MnuFenster MnuHelp";
    // MnuZuletztGelesen, and MnuSpringen further down, are checked here for their place alone;
    // they have no row in menuItems_data().
    QTest::newRow("mnuDatei")
        << "mnuDatei"
        << "MnuBuchöffnen MnuTextöffnen MnuZuletztGelesen - mnuPrinterSetup - MnuAddIns "
           "MnuImpExp - MnuBeenden";
    QTest::newRow("MnuAddIns") << "MnuAddIns"
                               << "MnuAddInsKLoad";
    QTest::newRow("MnuBearbeiten")
        << "MnuBearbeiten"
        << "MnuSpringen - MnuMultisuche MnuÜberschrift MnuNotizblock MnuMarktxt "
           "mnuLesezeichen mnuNotetextlist - mnuReadlist MnuZProgPath "
           "- mnuBookSkins mnuBackground";
    QTest::newRow("mnuBackground") << "mnuBackground"
                                   << "mnuBGFileopen mnuBGIntern mnuBGEmpty";
    QTest::newRow("MnuExtras") << "MnuExtras"
                               << "MnuGoodWord mnuWSE MnuGrafic MnuRegister MnuKurzel - "
                                  "MnuMidiPlayer MnuWecker mnuCalendar - MnuZProg";
    QTest::newRow("MnuFenster") << "MnuFenster"
                                << "mnuIconliste mnuToolboxAlign - mnuMintop - Mnuuntereinander "
                                   "Mnunebeneinander Mnuüberlappend MnuSymbol";
    QTest::newRow("mnuToolboxAlign") << "mnuToolboxAlign"
                                     << "mnuToolboxAlignleft mnuToolboxAlignright";
    QTest::newRow("mnuMintop") << "mnuMintop"
                               << "mnuSetWindowMin mnuSetWindowTop mnuSetWindowNo";
    QTest::newRow("MnuHelp") << "MnuHelp"
                             << "MnuHilfe1 - MnuWeb MnuKontakt - MnuTipTrick MnuUebersetzungen "
                                "mnuInfo1";
}

void TestMDIFrm::menuOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, items);
    // An empty menu name stands for the menu bar itself. Its entries are the menus' own actions,
    // which carry the same object names as the menus, so both cases can be compared by name.
    const QList<QAction *> actions =
        menu.isEmpty() ? m_frm->menuBar()->actions() : m_frm->menu(menu)->actions();
    QStringList names;
    for (const QAction *a : actions)
        names.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // Comparing the whole list also catches an extra or missing item or separator. The space
    // divides the expected names, so an object name must not contain one.
    QCOMPARE(names, items.split(u' '));
}

void TestMDIFrm::hiddenMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    // MnuMenu has to exist even though it has no entries; the empty list states that.
    QTest::newRow("MnuMenu") << "MnuMenu" << QStringList{};
    QTest::newRow("mnuThes") << "mnuThes" << QStringList{"1.Thessalonicher", "2.Thessalonicher"};
    QTest::newRow("mnuTim") << "mnuTim" << QStringList{"1.Timotheus", "2.Timotheus"};
    QTest::newRow("mnuJoh") << "mnuJoh" << QStringList{"1.Johannes", "2.Johannes", "3.Johannes"};
    QTest::newRow("mnuBookFontSize")
        << "mnuBookFontSize" << QStringList{"Schrift klein", "Schrift mittel", "Schrift gross"};
}

void TestMDIFrm::hiddenMenus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);
    QMenu *m = m_frm->findChild<QMenu *>(menu);
    QVERIFY(m);
    QStringList seen;
    for (const QAction *a : m->actions())
        seen.append(a->text());
    QCOMPARE(seen, captions);
    // Popped up by other windows, never reachable from the menu bar.
    std::function<bool(const QList<QAction *> &)> reachable = [&](const QList<QAction *> &as) {
        for (QAction *a : as) {
            // Looks at the entry itself first and then goes down into its submenu, so a menu
            // nested at any depth is found. The lambda calls itself, which is why it is held in a
            // std::function with a spelled-out type.
            if (a == m->menuAction() || (a->menu() && reachable(a->menu()->actions())))
                return true;
        }
        return false;
    };
    QVERIFY(!reachable(m_frm->menuBar()->actions()));
}

void TestMDIFrm::itemWithoutCommandIsDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    // These have a command as soon as the frame is constructed, with no call to load() or
    // commands().set() from the test.
    const char *const own[] = {"MnuBeenden",       "mnuPrinterSetup",     "MnuMidiPlayer",
                               "mnuIconliste",     "mnuToolboxAlignleft", "mnuToolboxAlignright",
                               "mnuSetWindowMin",  "mnuSetWindowTop",     "mnuSetWindowNo",
                               "Mnuuntereinander", "Mnunebeneinander",    "Mnuüberlappend",
                               "MnuSymbol"};
    for (const char *name : own)
        QTest::newRow(name) << QString::fromUtf8(name) << true;
    // These stay disabled until a command is registered under their name with commands().set().
    const char *const later[] = {
        "MnuBuchöffnen",  "MnuTextöffnen", "MnuAddInsKLoad", "MnuImpExp",      "MnuMultisuche",
        "MnuÜberschrift", "MnuNotizblock", "MnuMarktxt",     "mnuLesezeichen", "mnuNotetextlist",
        "mnuReadlist",    "MnuZProgPath",  "mnuBookSkins",   "mnuBGFileopen",  "mnuBGIntern",
        "mnuBGEmpty",     "MnuGoodWord",   "mnuWSE",         "MnuGrafic",      "MnuRegister",
        "MnuKurzel",      "MnuWecker",     "mnuCalendar",    "MnuZProg",       "MnuHilfe1",
        "MnuWeb",         "MnuKontakt",    "MnuTipTrick",    "mnuInfo1",       "MnuUebersetzungen"};
    for (const char *name : later)
        QTest::newRow(name) << QString::fromUtf8(name) << false;
}

void TestMDIFrm::itemWithoutCommandIsDisabled()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QAction *item = m_frm->action(name);
    QVERIFY(item);
    QCOMPARE(item->isEnabled(), enabled);
    // Both answers must agree: an enabled item without a command would do nothing when chosen, and
    // a disabled one with a command could not be reached.
    QCOMPARE(m_frm->commands().has(name), enabled);
}

void TestMDIFrm::commandIdsAreTheMenuItems()
{
    for (const QString &id : CommandId::all()) {
        QAction *item = m_frm->action(id);
        // A submenu opens instead of running something, so a command id has to name an item
        // without one.
        QVERIFY2(item && !item->menu(), qPrintable(id));
    }
    // And every toolbox button names one of them.
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        const QString command = ToolboxButtons::at(i).command;
        // An empty command is allowed, for a button may be there without doing anything. Any other
        // text must be a known id, otherwise no registration could ever bring the button to life.
        QVERIFY2(command.isEmpty() || CommandId::all().contains(command), qPrintable(command));
    }
}

void TestMDIFrm::registeredCommandRunsFromMenuAndToolbox()
{
    int runs = 0;
    // Button 2 carries the same command as MnuMultisuche, so one registration has to enable both
    // of them.
    MultiButton *search = m_frm->toolbox()->button(2);
    QVERIFY(!search->isEnabled());

    QVERIFY(m_frm->commands().set(CommandId::MultiSearch, [&runs] { ++runs; }));
    QVERIFY(m_frm->action(QStringLiteral("MnuMultisuche"))->isEnabled());
    QVERIFY(search->isEnabled());
    m_frm->action(QStringLiteral("MnuMultisuche"))->trigger();
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(runs, 2);

    // Setting an empty function takes the command away again, and item and button go back to
    // disabled. Triggering a disabled action does nothing, so the count below stays at 2.
    QVERIFY(m_frm->commands().set(CommandId::MultiSearch, {}));
    QVERIFY(!m_frm->action(QStringLiteral("MnuMultisuche"))->isEnabled());
    QVERIFY(!search->isEnabled());
    m_frm->action(QStringLiteral("MnuMultisuche"))->trigger();
    QCOMPARE(runs, 2);
}

void TestMDIFrm::toolboxButtons22And23DoNothing()
{
    // Every item that a button could name gets a command that counts.
    QStringList ran;
    for (const QString &name : CommandId::all()) {
        // Quit keeps its own command. The other ids, even those for which the frame brings a
        // command itself, get one that just notes the name.
        if (name != CommandId::Quit)
            QVERIFY(m_frm->commands().set(name, [&ran, name] { ran.append(name); }));
    }
    // Button 21 is the counter-check: it proves that a click reaches a registered command, so the
    // empty list after buttons 22 and 23 means something.
    QTest::mouseClick(m_frm->toolbox()->button(21), Qt::LeftButton);
    QCOMPARE(ran, QStringList{QStringLiteral("mnuNotetextlist")});
    ran.clear();
    for (const int i : {22, 23}) {
        MultiButton *b = m_frm->toolbox()->button(i);
        QVERIFY(!b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        // A click made from code is tried as well as one with the mouse, and neither may run a
        // command.
        b->click();
    }
    QVERIFY(ran.isEmpty());
    QVERIFY(m_sink->messages.isEmpty());
}

void TestMDIFrm::closeAnsweredNoSavesNothing()
{
    m_frm->load();
    // A child window, a new font size and a skin picture are in place before the question comes.
    // After a No the window must still be open, the size unsaved and the picture still on disk.
    addChild(QStringLiteral("Lesezeichen"));
    m_state->setBookFontSize(PersistedState::LargeBookFont);
    QFile skin(SkinFile::pictureFile(m_dir->path()));
    QVERIFY(skin.open(QIODevice::WriteOnly));
    skin.close();
    // One queued answer serves one question; false stands for No.
    m_sink->answers = {false};

    QVERIFY(!m_frm->close());

    QCOMPARE(m_sink->messages.size(), 1);
    const RecordingSink::Message &question = m_sink->messages.first();
    QCOMPARE(question.text, QStringLiteral("Wollen Sie wirklich beenden ?"));
    QCOMPARE(question.title, QStringLiteral("Bibelprogramm beenden"));
    QCOMPARE(question.icon, MessageSink::Icon::Question);
    QVERIFY(m_frm->isVisible());
    QCOMPARE(m_frm->windowTitle(), QStringLiteral("Lesepult"));
    QCOMPARE(m_frm->mdiArea()->subWindowList().size(), 1);
    // File and store are both checked. A value put into the store but not yet written out would
    // leave the file absent and be seen in the store alone.
    QVERIFY(!QFile::exists(storePath()));
    QVERIFY(!m_store->contains(QStringLiteral("Options"), QStringLiteral("ToolsPanel")));
    QVERIFY(!m_store->contains(QStringLiteral("BibleBook"), QStringLiteral("FontSize")));
    QVERIFY(QFile::exists(SkinFile::pictureFile(m_dir->path())));
}

void TestMDIFrm::closeAnsweredYesSaves()
{
    m_frm->load();
    m_state->setBookFontSize(PersistedState::LargeBookFont);
    m_frm->action(QStringLiteral("mnuIconliste"))->trigger(); // hides the toolbox
    QFile skin(SkinFile::pictureFile(m_dir->path()));
    QVERIFY(skin.open(QIODevice::WriteOnly));
    skin.close();
    // The exit has to get rid of the picture even when it is read-only. On Windows such a file
    // cannot be deleted until that attribute is cleared.
    skin.setPermissions(QFile::ReadOwner);
    m_sink->answers = {true};

    // Closing hides the frame but does not destroy it, so its title and the stored values can
    // still be examined.
    QVERIFY(m_frm->close());

    QCOMPARE(m_frm->windowTitle(),
             QStringLiteral("Lesepult Einstellungen werden gespeichert. Bitte warten !!!"));
    QVERIFY(!m_frm->isVisible());
    QCOMPARE(storeValue(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("False"));
    // The size is stored as its code in decimal, not as a menu position: LargeBookFont is 65536,
    // while its menu item has index 2.
    QCOMPARE(storeValue(QStringLiteral("BibleBook"), QStringLiteral("FontSize")),
             QStringLiteral("65536"));
    // The test never touches the read list, yet the exit writes it. If it did not, storeValue()
    // would return its marker for a missing key instead of 0.
    QCOMPARE(storeValue(QStringLiteral("Readlist"), QStringLiteral("1207")), QStringLiteral("0"));
    QVERIFY(!QFile::exists(SkinFile::pictureFile(m_dir->path())));
}

void TestMDIFrm::exitSequenceRunsAgainAtDestruction()
{
    m_frm->load();
    m_sink->answers = {true};
    QVERIFY(m_frm->close());
    QCOMPARE(storeValue(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("True"));

    // Whatever changed after the confirmation is caught by the second run.
    m_state->setBookFontSize(PersistedState::SmallBookFont);
    QFile skin(SkinFile::pictureFile(m_dir->path()));
    QVERIFY(skin.open(QIODevice::WriteOnly));
    skin.close();
    // Deleted here rather than in cleanup(), so that the file can be read after the destructor has
    // run. The pointer is cleared because cleanup() tests it.
    delete m_frm;
    m_frm = nullptr;

    QCOMPARE(m_sink->messages.size(), 1); // asked once, not at destruction
    QCOMPARE(storeValue(QStringLiteral("BibleBook"), QStringLiteral("FontSize")),
             QStringLiteral("16384"));
    // The frame was already hidden when it was destroyed, so the toolbox was not visible on screen
    // either. The value must still be True, which means it cannot be taken from isVisible() at
    // that moment.
    QCOMPARE(storeValue(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("True"));
    QVERIFY(!QFile::exists(SkinFile::pictureFile(m_dir->path())));
}

void TestMDIFrm::beendenAsksToo()
{
    m_frm->load();
    m_frm->action(QStringLiteral("MnuBeenden"))->trigger(); // no answer given: No
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Wollen Sie wirklich beenden ?")});
    QVERIFY(m_frm->isVisible());

    // A refused exit leaves the frame fully usable: the same menu item asks again, and this time
    // the Yes closes and saves.
    m_sink->answers = {true};
    m_frm->action(QStringLiteral("MnuBeenden"))->trigger();
    QVERIFY(!m_frm->isVisible());
    QCOMPARE(storeValue(QStringLiteral("Options"), QStringLiteral("ToolsPanel")),
             QStringLiteral("True"));
}

void TestMDIFrm::loadFillsScreen()
{
    m_frm->load();
    QVERIFY(m_frm->isVisible());
    QVERIFY(m_frm->windowState() & Qt::WindowMaximized);
    // The frame is measured with its borders, and the screen without the space reserved for task
    // bars or docks.
    QCOMPARE(m_frm->frameGeometry(), m_frm->screen()->availableGeometry());
    // The test screen is large enough: no message at a plain start.
    QVERIFY(m_sink->messages.isEmpty());
    QVERIFY(HandCursor::isShownBy(m_frm->toolbox()->button(0)));
    QVERIFY(HandCursor::isShownBy(m_frm->toolbox()->upArrow()));
    QVERIFY(m_frm->toolbox()->button(0)->handPointer());
}

void TestMDIFrm::loadSteps_data()
{
    QTest::addColumn<QString>("goodWord");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("newMenuShow");
    QTest::addColumn<QString>("newMenuXP");
    QTest::addColumn<QStringList>("steps");

    const QString absent = QStringLiteral("<absent>");
    // With nothing stored all steps run, and the order in this list is part of what is tested.
    QTest::newRow("defaults") << absent << absent << absent << absent
                              << QStringList{"background", "goodWord", "tip", "menus:new",
                                             "bookView"};
    QTest::newRow("no-good-word") << "0"
                                  << "1"
                                  << "1"
                                  << "1"
                                  << QStringList{"background", "tip", "menus:new", "bookView"};
    QTest::newRow("no-tip") << "1"
                            << "0"
                            << "1"
                            << "0"
                            << QStringList{"background", "goodWord", "menus:old", "bookView"};
    // NewMenuShow 0 leaves out the menus step altogether, so NewMenuXP 1 has no effect here. In
    // the row above, NewMenuShow is 1 and NewMenuXP 0 turns menus:new into menus:old.
    QTest::newRow("plain-menus") << "0"
                                 << "0"
                                 << "0"
                                 << "1" << QStringList{"background", "bookView"};
    // Words fall back to the default 1, so the good word and the new menus appear. The tip behaves
    // differently: 2 is a readable number and does not become 1, and the tip is left out.
    QTest::newRow("words-give-defaults")
        << "ja"
        << "2"
        << "x"
        << "y" << QStringList{"background", "goodWord", "menus:new", "bookView"};
}

void TestMDIFrm::loadSteps()
{
    QFETCH(QString, goodWord);
    QFETCH(QString, tips);
    QFETCH(QString, newMenuShow);
    QFETCH(QString, newMenuXP);
    QFETCH(QStringList, steps);

    const QString options = QStringLiteral("Options");
    auto put = [&](const QString &key, const QString &value) {
        // Leaves the key out of the store entirely, which is not the same as saving an empty text.
        if (value != u"<absent>")
            m_store->save(options, key, value);
    };
    put(QStringLiteral("Show Good Word at Startup"), goodWord);
    put(QStringLiteral("Show Tips at Startup"), tips);
    put(QStringLiteral("NewMenuShow"), newMenuShow);
    put(QStringLiteral("NewMenuXP"), newMenuXP);

    // The window is on screen before the start-up windows come.
    struct StartNavigator : RecordingNavigator
    {
        MDIFrm *frame = nullptr;
        bool shownFirst = false;
        void showGoodWord() override
        {
            // Taken before the base class records the call, at the very moment the start-up window
            // would open.
            shownFirst = frame->isVisible();
            RecordingNavigator::showGoodWord();
        }
    } navigator;
    navigator.frame = m_frm;
    m_frm->setNavigator(&navigator);
    m_frm->load();
    QCOMPARE(navigator.calls, steps);
    // shownFirst stays false if showGoodWord() is never called, so it is expected to be true just
    // in the rows that list goodWord.
    QCOMPARE(navigator.shownFirst, steps.contains(QStringLiteral("goodWord")));
    // The navigator lives on this function's stack, so the frame has to let go of it before the
    // function returns.
    m_frm->setNavigator(nullptr);
}

void TestMDIFrm::toolsPanelAtLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    // A null string means that nothing is saved and the key is missing. toolsPanelAtLoad() tests
    // isNull() and not isEmpty(), so an empty text could still be given as a stored value.
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("minus-one") << "-1" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("broken") << "Tru" << true;
}

void TestMDIFrm::toolsPanelAtLoad()
{
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    if (!stored.isNull())
        m_store->save(QStringLiteral("Options"), QStringLiteral("ToolsPanel"), stored);
    m_frm->load();
    QCOMPARE(m_frm->toolbox()->isVisible(), shown);
    // Panel and check mark must start out in agreement, since the menu item later toggles both
    // together.
    QCOMPARE(m_frm->action(QStringLiteral("mnuIconliste"))->isChecked(), shown);
}

void TestMDIFrm::toolboxToggleAndSides()
{
    m_frm->load();
    QAction *toggle = m_frm->action(QStringLiteral("mnuIconliste"));
    QVERIFY(toggle->isCheckable());
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!m_frm->toolbox()->isVisible());
    toggle->trigger();
    QVERIFY(toggle->isChecked());
    QVERIFY(m_frm->toolbox()->isVisible());

    QWidget *area = m_frm->mdiArea();
    QVERIFY(m_frm->toolbox()->x() < area->x());
    m_frm->action(QStringLiteral("mnuToolboxAlignright"))->trigger();
    // The layout moves the toolbox when the event loop runs, not necessarily inside trigger().
    // QTRY_VERIFY keeps processing events and repeats the check until it holds or time runs out.
    QTRY_VERIFY(m_frm->toolbox()->x() > area->x());
    QCOMPARE(m_frm->toolboxSide(), Qt::RightEdge);
    m_frm->action(QStringLiteral("mnuToolboxAlignleft"))->trigger();
    QTRY_VERIFY(m_frm->toolbox()->x() < area->x());
    // The side is not remembered.
    QCOMPARE(m_store->keys(QStringLiteral("Options")), QStringList{});
}

void TestMDIFrm::externalProgramCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << "Taschenrechner"
                           << "Taschenrechner";
    // In a menu text a single & marks the access key and && shows one plain &. Every & in the name
    // is therefore doubled: one becomes two, and the two in the next row become four.
    QTest::newRow("ampersand-no-access-key") << "Tom & Jerry"
                                             << "Tom && Jerry";
    QTest::newRow("two-ampersands") << "A&&B"
                                    << "A&&&&B";
}

void TestMDIFrm::externalProgramCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The name has to be in the state before load(), which is where the caption is filled in.
    m_state->setAddProg(name, QStringLiteral("/usr/bin/calc"));
    m_frm->load();
    QAction *item = m_frm->action(QStringLiteral("MnuZProg"));
    QCOMPARE(item->text(), caption);
    // mnemonic() returns the Alt shortcut that a lone & would create, so an empty result shows
    // that none was left undoubled.
    QCOMPARE(QKeySequence::mnemonic(item->text()), QKeySequence());
}

void TestMDIFrm::alarmArming_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("armed");
    // Of these values the text 1 alone arms the alarm, although True and -1 count as on for the
    // tools panel.
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("minus-one") << "-1" << false;
    QTest::newRow("absent") << QString() << false;
}

void TestMDIFrm::alarmArming()
{
    QFETCH(QString, stored);
    QFETCH(bool, armed);
    if (!stored.isNull())
        m_store->save(QStringLiteral("UserTimer"), QStringLiteral("On"), stored);
    // An armed flag left in memory does not outweigh the store.
    AlarmState alarm = m_state->alarm();
    // The opposite of the expected result goes into the state, so the test passes just when load()
    // replaces the flag with what the store says.
    alarm.armed = !armed;
    m_state->setAlarm(alarm);

    m_frm->load();
    auto *timer = m_frm->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *image = m_frm->findChild<QLabel *>(QStringLiteral("TimerImage"));
    QCOMPARE(timer->isActive(), armed);
    // isVisible() is usable here because load() has shown the frame; it is true only if the image
    // and all its parents are visible.
    QCOMPARE(image->isVisible(), armed);
    QCOMPARE(m_state->alarm().armed, armed);
    QCOMPARE(m_frm->isAlarmArmed(), armed);
}

void TestMDIFrm::alarmFiresOnceAndDisarms()
{
    AlarmState alarm;
    alarm.hour = 7;
    alarm.minute = 30;
    alarm.text = QStringLiteral("Andacht lesen");
    m_state->setAlarm(alarm);
    // Time and text of the alarm come from the state, but whether it is armed comes from this
    // entry, which load() reads.
    m_store->save(QStringLiteral("UserTimer"), QStringLiteral("On"), QStringLiteral("1"));
    m_frm->load();
    QVERIFY(m_frm->isAlarmArmed());

    // The time is passed in, so the test need not wait for the timer. 7:29:58 is two seconds early
    // and must change nothing.
    m_frm->checkAlarm(QTime(7, 29, 58));
    QVERIFY(m_sink->messages.isEmpty());
    QVERIFY(m_frm->isAlarmArmed());

    // The first check inside the minute shows the alarm text and switches the alarm off
    // everywhere: in the frame, in the state and, by hiding the image, in the info bar.
    m_frm->checkAlarm(QTime(7, 30, 3));
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages.first().text, QStringLiteral("Andacht lesen"));
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Wecker"));
    QCOMPARE(m_sink->messages.first().icon, MessageSink::Icon::Information);
    QVERIFY(!m_frm->isAlarmArmed());
    QVERIFY(!m_state->alarm().armed);
    QVERIFY(m_frm->findChild<QLabel *>(QStringLiteral("TimerImage"))->isHidden());

    // Later checks in the same minute find it disarmed.
    m_frm->checkAlarm(QTime(7, 30, 8));
    QCOMPARE(m_sink->messages.size(), 1);

    // The time now, through the timer's own check.
    const QTime now = QTime::currentTime();
    // A single reading of the clock serves the alarm and the check, so a minute that turns over in
    // between cannot make them differ. Hours up to 23 and minutes up to 59 fit into quint8.
    alarm.hour = quint8(now.hour());
    alarm.minute = quint8(now.minute());
    m_state->setAlarm(alarm);
    // The alarm went off and was disarmed above, so a new time alone is not relied on; it is armed
    // again explicitly.
    m_frm->setAlarmArmed(true);
    m_frm->checkAlarm(now);
    QCOMPARE(m_sink->messages.size(), 2);
    QVERIFY(!m_frm->isAlarmArmed());
}

void TestMDIFrm::windowState_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("checked");
    QTest::newRow("normal") << "0" << 0 << "mnuSetWindowNo";
    QTest::newRow("minimise") << "1" << 1 << "mnuSetWindowMin";
    QTest::newRow("to-front") << "2" << 2 << "mnuSetWindowTop";
    // Modes the menu does not offer are reset, as the load resets them.
    QTest::newRow("three") << "3" << 1 << "mnuSetWindowMin";
    QTest::newRow("negative") << "-1" << 1 << "mnuSetWindowMin";
    QTest::newRow("absent") << QString() << 1 << "mnuSetWindowMin";
    QTest::newRow("word") << "oben" << 1 << "mnuSetWindowMin";
}

void TestMDIFrm::windowState()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    QFETCH(QString, checked);
    if (!stored.isNull())
        m_store->save(QStringLiteral("Options"), QStringLiteral("WindowState"), stored);
    m_frm->load();
    QCOMPARE(m_state->afterShowMode(), mode);
    // Going over all three items finds two marks at once as well as a missing one.
    for (const char *name : {"mnuSetWindowMin", "mnuSetWindowTop", "mnuSetWindowNo"}) {
        const QString item = QString::fromLatin1(name);
        QCOMPARE(m_frm->action(item)->isChecked(), item == checked);
    }
    if (checked.isEmpty()) {
        // List windows then leave themselves alone.
        QMdiSubWindow *list = addChild(QStringLiteral("Lesezeichen"));
        m_frm->mdiArea()->setActiveSubWindow(list);
        AfterShowMode::apply(list->widget(), m_state->afterShowMode());
        QVERIFY(!list->isMinimized());
        QCOMPARE(list->windowTitle(), QStringLiteral("Lesezeichen"));
    }
}

void TestMDIFrm::windowModeItemsAreExclusive()
{
    m_frm->load();
    m_frm->action(QStringLiteral("mnuSetWindowTop"))->trigger();
    QCOMPARE(m_state->afterShowMode(), 2);
    QVERIFY(m_frm->action(QStringLiteral("mnuSetWindowTop"))->isChecked());
    QVERIFY(!m_frm->action(QStringLiteral("mnuSetWindowMin"))->isChecked());
    m_frm->action(QStringLiteral("mnuSetWindowNo"))->trigger();
    QCOMPARE(m_state->afterShowMode(), 0);
    QVERIFY(!m_frm->action(QStringLiteral("mnuSetWindowTop"))->isChecked());
    // Choosing the checked one again keeps it.
    m_frm->action(QStringLiteral("mnuSetWindowNo"))->trigger();
    // A checkable action on its own would lose its mark at the second trigger; as the checked
    // member of an exclusive group it keeps it.
    QVERIFY(m_frm->action(QStringLiteral("mnuSetWindowNo"))->isChecked());
    QCOMPARE(m_state->afterShowMode(), 0);
}

void TestMDIFrm::afterShowMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << 0;
    QTest::newRow("minimise") << 1;
    QTest::newRow("to-front") << 2;
}

void TestMDIFrm::afterShowMode()
{
    QFETCH(int, mode);
    m_frm->load();
    // Set after load(), because load() puts the stored or default mode into the state and would
    // overwrite it.
    m_frm->setAfterShowMode(mode);
    QMdiSubWindow *list = addChild(QStringLiteral("Lesezeichen"));
    QMdiSubWindow *view = addChild(QStringLiteral("Text"));
    const QRect listGeometry(10, 10, 220, 160);
    list->setGeometry(listGeometry);
    // Activating the view puts it on top, with the list window beneath it. From here a raised, a
    // minimised and an untouched list window can be told apart.
    m_frm->mdiArea()->setActiveSubWindow(view);
    QCOMPARE(m_frm->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), view);

    // apply() is given the content widget, not the sub window around it, yet the effects checked
    // below are those of the sub window.
    AfterShowMode::apply(list->widget(), m_state->afterShowMode());

    const QList<QMdiSubWindow *> stack = m_frm->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    switch (mode) {
    case 0:
        QCOMPARE(stack.last(), view);
        QVERIFY(!list->isMinimized());
        QCOMPARE(list->windowTitle(), QStringLiteral("Lesezeichen"));
        break;
    case 1:
        // The minimised window carries marks around its title for a while and then gets its plain
        // title back. The 4000 ms are the longest time the test waits, not the length of the
        // effect.
        QVERIFY(list->isMinimized());
        QCOMPARE(list->windowTitle(), QStringLiteral("» Lesezeichen «"));
        QTRY_COMPARE_WITH_TIMEOUT(list->windowTitle(), QStringLiteral("Lesezeichen"), 4000);
        break;
    case 2:
        // In StackingOrder the last window is the topmost. The list is raised above the view
        // without being moved or resized, and the check after the switch shows that it is not
        // activated either.
        QCOMPARE(stack.last(), list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->geometry(), listGeometry);
        break;
    }
    // No mode takes the focus from the view the passage went to.
    QCOMPARE(m_frm->mdiArea()->activeSubWindow(), view);
}

void TestMDIFrm::bookFontSizeAtLoad_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<QString>("checked");
    QTest::newRow("small") << PersistedState::SmallBookFont << "Schrift klein";
    QTest::newRow("medium") << PersistedState::MediumBookFont << "Schrift mittel";
    QTest::newRow("large") << PersistedState::LargeBookFont << "Schrift gross";
    // A code that matches none of the three sizes is shown as medium, so the menu has a mark in
    // any of these cases.
    QTest::newRow("positive-32768") << qint32(32768) << "Schrift mittel";
    QTest::newRow("zero") << qint32(0) << "Schrift mittel";
}

void TestMDIFrm::bookFontSizeAtLoad()
{
    QFETCH(qint32, code);
    QFETCH(QString, checked);
    m_state->setBookFontSize(code);
    m_frm->load();
    // Collecting the checked captions in a list makes a missing mark and a second mark fail alike.
    QStringList checkedItems;
    for (const QAction *a : m_frm->menu(QStringLiteral("mnuBookFontSize"))->actions()) {
        if (a->isChecked())
            checkedItems.append(a->text());
    }
    QCOMPARE(checkedItems, QStringList{checked});
    QCOMPARE(m_state->bookFontSize(), code); // showing it changes nothing
}

void TestMDIFrm::bookFontSizeChange()
{
    // The view reopens with the new size already in place.
    struct SizeNavigator : RecordingNavigator
    {
        PersistedState *state = nullptr;
        QList<qint32> sizesSeen;
        void reopenBookView() override
        {
            // Notes the size at the moment of the call. If the frame reopened the view before
            // storing the new size, the old one would be recorded here.
            sizesSeen.append(state->bookFontSize());
            RecordingNavigator::reopenBookView();
        }
    } navigator;
    navigator.state = m_state.get();
    m_frm->setNavigator(&navigator);
    // A reference, so the checks below read the navigator's current count and not a copy taken
    // now.
    const int &reopened = navigator.reopened;
    m_frm->load();
    const QList<QAction *> items = m_frm->menu(QStringLiteral("mnuBookFontSize"))->actions();

    items[1]->trigger(); // medium, as already set
    QCOMPARE(reopened, 0);
    QCOMPARE(m_state->bookFontSize(), PersistedState::MediumBookFont);
    QVERIFY(items[1]->isChecked());

    items[2]->trigger();
    QCOMPARE(reopened, 1);
    QCOMPARE(m_state->bookFontSize(), PersistedState::LargeBookFont);
    QVERIFY(!items[1]->isChecked());
    QVERIFY(items[2]->isChecked());

    // Choosing the size already in force reopens nothing. This holds for the size present at the
    // start, tested above, and for one chosen a moment ago.
    items[2]->trigger();
    QCOMPARE(reopened, 1);
    QCOMPARE(navigator.sizesSeen, QList<qint32>{PersistedState::LargeBookFont});

    // Without a navigator the size is still taken.
    m_frm->setNavigator(nullptr);
    items[0]->trigger();
    QCOMPARE(m_state->bookFontSize(), PersistedState::SmallBookFont);
    QVERIFY(items[0]->isChecked());
}

void TestMDIFrm::bookPairMenus()
{
    // Without a navigator nothing happens.
    m_frm->menu(QStringLiteral("mnuThes"))->actions().first()->trigger();

    // load() is not needed: the menus and their actions work from construction on.
    RecordingNavigator navigator;
    m_frm->setNavigator(&navigator);
    for (const char *name : {"mnuThes", "mnuTim", "mnuJoh"}) {
        for (QAction *a : m_frm->menu(QString::fromLatin1(name))->actions())
            a->trigger();
    }
    // The items pass on fixed book numbers: 51 and 52 from mnuThes, 53 and 54 from mnuTim, 61 to
    // 63 from mnuJoh. The list keeps the order of the calls, so two swapped items would fail.
    QCOMPARE(navigator.booksInBookView, (QList<int>{51, 52, 53, 54, 61, 62, 63}));
    m_frm->setNavigator(nullptr);
}

void TestMDIFrm::windowMenuListsChildWindows()
{
    m_frm->load();
    QMenu *windowMenu = m_frm->menu(QStringLiteral("MnuFenster"));
    // Counted before any child window exists, so what the window list adds can be measured against
    // it.
    const int ownItems = windowMenu->actions().size();
    QVERIFY(m_frm->windowListItems().isEmpty());

    QMdiSubWindow *first = addChild(QStringLiteral("Multisuche"));
    QMdiSubWindow *second = addChild(QStringLiteral("Leseliste"));
    m_frm->mdiArea()->setActiveSubWindow(second);
    // The list is brought up to date when the menu is about to open. Emitting the signal does that
    // without popping up a real menu.
    Q_EMIT windowMenu->aboutToShow();

    QList<QAction *> items = m_frm->windowListItems();
    QCOMPARE(items.size(), 2);
    // Numbers follow the order in which the windows were added, and the & makes the digit the
    // access key.
    QCOMPARE(items[0]->text(), QStringLiteral("&1 Multisuche"));
    QCOMPARE(items[1]->text(), QStringLiteral("&2 Leseliste"));
    QVERIFY(!items[0]->isChecked());
    QVERIFY(items[1]->isChecked());
    // After the menu's own items and a separator.
    QCOMPARE(windowMenu->actions().size(), ownItems + 3);
    QVERIFY(windowMenu->actions().at(ownItems)->isSeparator());

    items[0]->trigger();
    QCOMPARE(m_frm->mdiArea()->activeSubWindow(), first);
    // Asked for again rather than kept from before. The menu was not reopened in between, so the
    // check mark has to follow the activation by itself.
    items = m_frm->windowListItems();
    QVERIFY(items[0]->isChecked());
    QVERIFY(!items[1]->isChecked());

    delete second;
    Q_EMIT windowMenu->aboutToShow();
    QCOMPARE(m_frm->windowListItems().size(), 1);
    // One separator and one window remain, so opening the menu replaces the old list instead of
    // adding to it.
    QCOMPARE(windowMenu->actions().size(), ownItems + 2);
}

void TestMDIFrm::tiling()
{
    m_frm->load();
    QList<QMdiSubWindow *> windows;
    for (const char *title : {"Eins", "Zwei", "Drei"})
        windows.append(addChild(QString::fromLatin1(title)));
    // A maximised window among the others checks that tiling brings it back to normal size, since
    // covered() rejects one that is still maximised.
    windows[1]->showMaximized();
    const QRect area = m_frm->mdiArea()->viewport()->rect();

    // Accepts a tiling if all windows lie inside the viewport, span it fully in one direction, and
    // their sizes in the other add up to it exactly. In a viewport 600 high, three windows below
    // each other could be 200 each; a pixel lost in the division would make the sum 599 and fail.
    auto covered = [&](bool sideBySide) {
        int total = 0;
        for (QMdiSubWindow *w : std::as_const(windows)) {
            if (w->isMaximized() || !area.contains(w->geometry()))
                return false;
            if (sideBySide ? w->height() != area.height() : w->width() != area.width())
                return false;
            total += sideBySide ? w->width() : w->height();
        }
        return total == (sideBySide ? area.width() : area.height());
    };
    m_frm->action(QStringLiteral("Mnuuntereinander"))->trigger();
    QVERIFY(covered(false));
    m_frm->action(QStringLiteral("Mnunebeneinander"))->trigger();
    QVERIFY(covered(true));

    // A minimised window keeps its icon row free.
    windows[2]->showMinimized();
    // The minimised window takes no part in the next tiling and would spoil the search for the
    // lowest edge, so it leaves the list.
    windows.removeLast();
    m_frm->action(QStringLiteral("Mnuuntereinander"))->trigger();
    int bottom = 0;
    for (QMdiSubWindow *w : std::as_const(windows))
        bottom = std::max(bottom, w->geometry().bottom());
    // More than ten pixels must stay free below the lowest tiled window, where the minimised one
    // has its place.
    QVERIFY(bottom < area.bottom() - 10);

    m_frm->action(QStringLiteral("Mnuüberlappend"))->trigger();
    // Overlapping windows need not fill the viewport; it is enough that they do not lie exactly on
    // each other.
    QVERIFY(windows[0]->geometry() != windows[1]->geometry());
}

void TestMDIFrm::arrangeIcons()
{
    m_frm->load();
    QMdiSubWindow *a = addChild(QStringLiteral("Eins"));
    QMdiSubWindow *b = addChild(QStringLiteral("Zwei"));
    a->showMinimized();
    b->showMinimized();
    // Both are moved away from the bottom, with b further left than a. That b still ends up to the
    // right of a below shows that the order does not come from their positions.
    a->move(300, 40);
    b->move(20, 90);
    m_frm->action(QStringLiteral("MnuSymbol"))->trigger();
    const QRect area = m_frm->mdiArea()->viewport()->rect();
    QCOMPARE(a->geometry().bottom(), area.bottom());
    QCOMPARE(b->geometry().bottom(), area.bottom());
    QCOMPARE(a->x(), 0);
    // right() is the last column inside the window, so a b placed directly beside a starts at
    // right() + 1 and passes.
    QVERIFY(b->x() >= a->geometry().right());
}

void TestMDIFrm::musicPlayerWithoutMidi()
{
    // No navigator is set, so there is nothing that could report MIDI, and the frame shows the
    // message as if there were none.
    m_frm->action(QStringLiteral("MnuMidiPlayer"))->trigger();
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(
        m_sink->messages.first().text,
        QStringLiteral("Es ist keine Soundkarte/Treiber vorhanden !\nMidi ist nicht möglich ."));
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Midiausgabe"));
    QCOMPARE(m_sink->messages.first().icon, MessageSink::Icon::Question);

    RecordingNavigator navigator;
    navigator.hasMidi = true;
    m_frm->setNavigator(&navigator);
    // Button 12 leads to the same command as the menu item. With MIDI present the player is
    // called, and the number of messages stays at 1.
    QTest::mouseClick(m_frm->toolbox()->button(12), Qt::LeftButton);
    QCOMPARE(navigator.calls, QStringList{QStringLiteral("musicPlayer")});
    QCOMPARE(m_sink->messages.size(), 1);

    // The navigator is asked at each choice and the answer is not remembered: the same command now
    // shows the message again, and the player is not called a second time.
    navigator.hasMidi = false;
    m_frm->action(QStringLiteral("MnuMidiPlayer"))->trigger();
    QCOMPARE(navigator.calls.size(), 1);
    QCOMPARE(m_sink->messages.size(), 2);
    m_frm->setNavigator(nullptr);
}

// Sets up a QApplication before the tests run, which the real widgets, timers and events used here
// depend on.
QTEST_MAIN(TestMDIFrm)
#include "tst_mdifrm.moc"
