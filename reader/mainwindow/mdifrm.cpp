/*
 * Assembles the main window and routes user input to the rest of the program. Menu items and
 * toolbox buttons do not act themselves: they run a command by its id in the registry, which
 * reports back when a command becomes available so that both can be enabled together. After
 * construction the navigator is set, then load() applies the stored options and opens the start-up
 * windows. Some values live both in the persisted state and in a widget, and the setters here keep
 * the two in step. Leaving runs the exit sequence, which writes everything back.
 */
#include "mdifrm.h"

#include "aftershowmode.h"
#include "childwindows.h"
#include "commandids.h"
#include "infobar.h"
#include "mainmenu.h"
#include "mainwindowoptions.h"
#include "mainwindowrules.h"
#include "navigator.h"
#include "toolbox.h"
#include "toolboxbuttons.h"
#include "toolboxpictures.h"
#include "windowlistmenu.h"

#include "alarmclock.h"
#include "commondialogs.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "persistedstateio.h"
#include "settingsstore.h"
#include "programpaths.h"
#include "skinfile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

MDIFrm::MDIFrm(PersistedState &state, SettingsStore &store, const QString &programFolder,
               QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_store(store)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("MDIFrm"));
    setWindowTitle(QStringLiteral("Lesepult"));
    ToolboxPictures::ensureIconTheme();
    setWindowIcon(ToolboxPictures::programPicture());

    auto *client = new QWidget(this);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_workLayout = new QHBoxLayout;
    m_workLayout->setSpacing(0);
    m_toolbox = new Toolbox(client);
    m_area = new QMdiArea(client);
    // A closed window hands the front to the one used before it; in the order of creation
    // the book view, made first, came up uninvited.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setAccessibleName(QStringLiteral("Fenster"));
    // The application-workspace colour of the platform's palette.
    m_area->setBackground(m_area->palette().brush(QPalette::Dark));
    m_workLayout->addWidget(m_toolbox);
    // The stretch of 1 gives the area all the width the toolbox leaves over; the toolbox has a
    // fixed width.
    m_workLayout->addWidget(m_area, 1);
    column->addLayout(m_workLayout, 1);
    m_infoBar = new InfoBar(client);
    column->addWidget(m_infoBar);
    setCentralWidget(client);

    // Connected before any command is registered, so that the registrations at the end of the
    // constructor already reach the menu and the toolbox.
    connect(&m_commands, &CommandRegistry::availabilityChanged, this, &MDIFrm::showAvailability);
    m_menu = std::make_unique<MainMenu>(this);
    m_windowList = new WindowListMenu(m_menu->menu(QStringLiteral("MnuFenster")), m_area);
    // This order matters: connectMenus() disables everything, and registerOwnCommands() then
    // brings back the items that have a command. The other way round, the window's own commands
    // would end up disabled.
    connectMenus();
    registerOwnCommands();

    connect(m_toolbox, &Toolbox::buttonClicked, this,
            [this](int index) { m_commands.run(ToolboxButtons::at(index).command); });
    connect(m_infoBar, &InfoBar::alarmCheckDue, this, [this] { checkAlarm(QTime::currentTime()); });
}

MDIFrm::~MDIFrm()
{
    // The members still exist in the destructor's body, so the sequence can read the menu's check
    // marks. It also covers a window that is destroyed without ever having been closed.
    runExitSequence();
}

void MDIFrm::connectMenus()
{
    for (const QString &name : m_menu->commandItems()) {
        QAction *item = m_menu->action(name);
        // The name is looked up in the registry at each click, so a command set or replaced later
        // needs no new connection.
        connect(item, &QAction::triggered, this, [this, name] { m_commands.run(name); });
        item->setEnabled(false);
    }
    for (int i = 0; i < ToolboxButtons::Count; ++i)
        m_toolbox->setButtonAvailable(i, false);

    const QList<QAction *> sizes = m_menu->bookFontItems();
    for (int i = 0; i < sizes.size(); ++i) {
        connect(sizes[i], &QAction::triggered, this,
                [this, i] { chooseBookFontSize(MainWindowRules::bookFontCode(i)); });
    }
    for (const auto &[item, book] : m_menu->bookPairItems()) {
        // The book number is copied into the lambda, since the loop variable is gone by the time
        // of the click. The navigator is tested at the click because it is set only after
        // construction.
        connect(item, &QAction::triggered, this, [this, book = book] {
            if (m_navigator)
                m_navigator->showBookInBookView(book);
        });
    }
}

void MDIFrm::registerOwnCommands()
{
    m_commands.set(CommandId::Quit, [this] { close(); });
    m_commands.set(CommandId::PrinterSetup, [this] { showPrinterSetup(); });
    m_commands.set(CommandId::MusicPlayer, [this] { showMusicPlayer(); });
    // Qt toggles a checkable item before it sends triggered(), so isChecked() already gives the
    // state the user wants.
    m_commands.set(CommandId::ToolboxShown,
                   [this] { setToolboxShown(action(CommandId::ToolboxShown)->isChecked()); });
    m_commands.set(CommandId::ToolboxLeft, [this] { setToolboxSide(Qt::LeftEdge); });
    m_commands.set(CommandId::ToolboxRight, [this] { setToolboxSide(Qt::RightEdge); });
    m_commands.set(CommandId::AfterShowMinimise,
                   [this] { setAfterShowMode(AfterShowMode::Minimise); });
    m_commands.set(CommandId::AfterShowToFront,
                   [this] { setAfterShowMode(AfterShowMode::BringToFront); });
    m_commands.set(CommandId::AfterShowNormal, [this] { setAfterShowMode(AfterShowMode::Normal); });
    m_commands.set(CommandId::TileBelow, [this] { ChildWindows::tileOneBelowOther(m_area); });
    m_commands.set(CommandId::TileBeside, [this] { ChildWindows::tileSideBySide(m_area); });
    m_commands.set(CommandId::Cascade, [this] { m_area->cascadeSubWindows(); });
    m_commands.set(CommandId::ArrangeIcons, [this] { ChildWindows::arrangeIcons(m_area); });
}

void MDIFrm::showAvailability(const QString &id, bool available)
{
    // The menu is tested because the signal is connected before the menu is built. Ids that name
    // no command item, such as a submenu, are passed over.
    if (QAction *item = m_menu ? m_menu->action(id) : nullptr;
        item && m_menu->commandItems().contains(id))
        item->setEnabled(available);
    // The loop runs on after a match, so several buttons may share one command.
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        if (ToolboxButtons::at(i).command == id)
            m_toolbox->setButtonAvailable(i, available);
    }
}

QAction *MDIFrm::action(const QString &name) const
{
    return m_menu->action(name);
}

QMenu *MDIFrm::menu(const QString &name) const
{
    return m_menu->menu(name);
}

QList<QAction *> MDIFrm::windowListItems() const
{
    return m_windowList->windowItems();
}

// Order matters here. The window is filled and painted before the greeting and tip windows open
// over it, and the book view comes after the menus are set up. Steps that need another window are
// skipped while no navigator is set.
void MDIFrm::load()
{
    m_toolbox->refresh();

    const QScreen *screen = this->screen();
    if (screen) {
        const QSize size = screen->size();
        if (MainWindowRules::isScreenTooSmall(size.width(), size.height())) {
            Messages::show(MainWindowRules::screenTooSmallText(),
                           MainWindowRules::screenTooSmallTitle(), MessageSink::Icon::Information);
        }
    }

    const MainWindowOptions options = MainWindowOptions::read(m_store);
    setToolboxShown(options.toolsPanel);
    if (m_navigator)
        m_navigator->paintBackground();

    fillScreen();
    // Lets the pending show and paint events run, so that the main window is on the screen before
    // the start-up windows appear.
    QCoreApplication::processEvents();

    if (options.showGoodWord == 1 && m_navigator)
        m_navigator->showGoodWord();
    if (options.showTips == 1 && m_navigator)
        m_navigator->showTip();

    setAlarmArmed(options.alarmOn);
    // With no program name stored, the item keeps the caption it was built with.
    if (!m_state.addProgName().isEmpty())
        setExternalProgramCaption(m_state.addProgName());
    showBookFontSize(m_state.bookFontSize());
    if (options.newMenuShow == 1 && m_navigator)
        m_navigator->setupMenus(options.newMenuXP == 1);

    QCoreApplication::processEvents();
    if (m_navigator)
        m_navigator->showBookView();

    // The mode comes from the options, where an unknown value has already become the default, so
    // the state and the check marks receive a valid one.
    m_state.setAfterShowMode(options.windowState);
    checkAfterShowMode(options.windowState);
    m_toolbox->showHandCursor();
}

void MDIFrm::fillScreen()
{
    // Without a window manager nobody maximises; the geometry alone then fills the screen.
    if (const QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MDIFrm::setAfterShowMode(int mode)
{
    m_state.setAfterShowMode(mode);
    checkAfterShowMode(mode);
}

void MDIFrm::checkAfterShowMode(int mode)
{
    // Indexed by mode; a mode outside 0..2 leaves all three unchecked.
    QAction *const items[] = {action(QStringLiteral("mnuSetWindowNo")),
                              action(QStringLiteral("mnuSetWindowMin")),
                              action(QStringLiteral("mnuSetWindowTop"))};
    // Sets all three marks each time, so the previous one is cleared: mode 1 checks
    // mnuSetWindowMin and unchecks the other two.
    for (int m = 0; m < 3; ++m)
        items[m]->setChecked(m == mode);
}

// The check mark must follow the visibility, because the exit sequence saves the mark and not the
// widget's state.
void MDIFrm::setToolboxShown(bool shown)
{
    m_toolbox->setVisible(shown);
    action(QStringLiteral("mnuIconliste"))->setChecked(shown);
}

void MDIFrm::setToolboxSide(Qt::Edge side)
{
    m_toolboxSide = side == Qt::RightEdge ? Qt::RightEdge : Qt::LeftEdge;
    m_workLayout->removeWidget(m_toolbox);
    // Index 0 puts the toolbox before the area; -1 appends it, which places it after the area. Any
    // edge other than the right one counts as left.
    m_workLayout->insertWidget(m_toolboxSide == Qt::LeftEdge ? 0 : -1, m_toolbox);
}

void MDIFrm::setExternalProgramCaption(const QString &name)
{
    // A single "&" would make the next letter an access key and vanish from the caption.
    action(CommandId::ExtraProgram)->setText(QString(name).replace(u'&', QStringLiteral("&&")));
}

void MDIFrm::setAlarmArmed(bool armed)
{
    // The alarm is changed as a copy and written back whole, so its time and text are kept. The
    // information bar holds its own flag, which checkAlarm() goes by.
    AlarmState alarm = m_state.alarm();
    alarm.armed = armed;
    m_state.setAlarm(alarm);
    m_infoBar->setAlarmArmed(armed);
}

bool MDIFrm::isAlarmArmed() const
{
    return m_infoBar->isAlarmArmed();
}

void MDIFrm::checkAlarm(const QTime &now)
{
    AlarmState alarm = m_state.alarm();
    alarm.armed = m_infoBar->isAlarmArmed();
    AlarmClock::check(alarm, now, [this](const AlarmState &rung) {
        // Disarmed before the message opens: the clock may ask again within the same minute while
        // the message stands, and the alarm would otherwise ring a second time.
        setAlarmArmed(false);
        QApplication::beep();
        Q_EMIT alarmRang();
        // The message comes to the front, over whatever the user is doing.
        if (isMinimized())
            showMaximized();
        raise();
        activateWindow();
        Messages::show(rung.text, QStringLiteral("Wecker"), MessageSink::Icon::Information);
    });
}

void MDIFrm::chooseBookFontSize(qint32 code)
{
    // Choosing the current size again would only close and reopen the book view for nothing.
    if (code == m_state.bookFontSize())
        return;
    showBookFontSize(code);
    // Stored before the book view opens again, so that the new size is already in the state by
    // then.
    m_state.setBookFontSize(code);
    if (m_navigator)
        m_navigator->reopenBookView();
}

void MDIFrm::showBookFontSize(qint32 code)
{
    const int checked = MainWindowRules::bookFontItem(code);
    const QList<QAction *> items = m_menu->bookFontItems();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i == checked);
}

void MDIFrm::showMusicPlayer()
{
    // A missing navigator is treated like a missing MIDI output: the user gets the message instead
    // of the player.
    if (m_navigator && m_navigator->midiOutputAvailable()) {
        m_navigator->openMusicPlayer();
        return;
    }
    // Yes and No both only close the message.
    Messages::ask(QStringLiteral("Es ist keine Soundkarte/Treiber vorhanden !\n"
                                 "Midi ist nicht möglich ."),
                  QStringLiteral("Midiausgabe"), MessageSink::Icon::Question);
}

void MDIFrm::showPrinterSetup()
{
    // Printing goes to the default printer; the choice here is not kept.
    CommonDialogs::PrintSetupDialog(this);
}

void MDIFrm::closeEvent(QCloseEvent *event)
{
    // Anything but a yes keeps the window open and nothing is saved. After a yes the values are
    // saved before the close is accepted.
    if (!Messages::ask(QStringLiteral("Wollen Sie wirklich beenden ?"),
                       QStringLiteral("Bibelprogramm beenden"), MessageSink::Icon::Question)) {
        event->ignore();
        return;
    }
    runExitSequence();
    event->accept();
}

void MDIFrm::runExitSequence()
{
    setWindowTitle(QStringLiteral("Lesepult Einstellungen werden gespeichert. Bitte warten !!!"));
    // The check mark is read when this is called, not when it is created. A custom save receives
    // it as a function and so decides at which point the window's own value is written.
    const auto toolsPanel = [this] {
        m_store.save(
            QStringLiteral("Options"), QStringLiteral("ToolsPanel"),
            MainWindowOptions::booleanText(action(QStringLiteral("mnuIconliste"))->isChecked()));
    };
    if (m_exitSave) {
        m_exitSave(toolsPanel);
    } else {
        toolsPanel();
        // The result is not looked at, so a failed save does not hold up the exit.
        SavePersistedState(m_store, m_state);
    }
    SkinFile::removePicture(ProgramPaths(m_programFolder).writeFolder());
    if (m_navigator)
        m_navigator->releaseWindowEffects();
    QCoreApplication::processEvents();
}
