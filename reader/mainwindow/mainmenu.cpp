/*
 * Builds the main window's menu bar and some menus outside it. Menus and items go through
 * addMenu() and addItem(), which name each object and record it for lookup by that name.
 * m_commandItems receives the items from addItem(), not the submenus. The book and font size items
 * of the hidden menus bypass addItem() and go into lists of their own. No action is connected to a
 * handler here; that is left to the users of these tables.
 */
#include "mainmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// m_window has to be set before the first addMenu(), which uses it as the parent of menus that
// have none. The order of the calls below is the order of the menus in the bar.
MainMenu::MainMenu(QMainWindow *window)
    : m_window(window)
{
    QMenuBar *bar = window->menuBar();
    // Passes no parent menu, since the menu bar takes its place. QMenuBar::addMenu() does not take
    // ownership, so the menu stays a child of the window.
    auto top = [&](const QString &name, const QString &caption) {
        QMenu *menu = addMenu(nullptr, name, caption);
        bar->addMenu(menu);
        return menu;
    };
    // The ampersand marks the letter for the Alt key: "E&xtras" opens with Alt+X.
    buildFile(top(QStringLiteral("mnuDatei"), QStringLiteral("&Datei")));
    buildEdit(top(QStringLiteral("MnuBearbeiten"), QStringLiteral("&Bearbeiten")));
    buildExtras(top(QStringLiteral("MnuExtras"), QStringLiteral("E&xtras")));
    buildWindow(top(QStringLiteral("MnuFenster"), QStringLiteral("&Fenster")));
    buildHelp(top(QStringLiteral("MnuHelp"), QStringLiteral("&?")));
    buildHiddenMenus();
}

QMenu *MainMenu::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    // A submenu belongs to its parent menu, any other menu to the window, and is deleted with it.
    // The cast gives both branches of the condition one common type.
    auto *menu = new QMenu(caption, parent ? static_cast<QWidget *>(parent) : m_window);
    menu->setObjectName(name);
    // Menu and menu action share the name, so a search by object name has to ask for the right
    // type.
    menu->menuAction()->setObjectName(name);
    // Without a parent the menu is created and recorded but attached nowhere; the caller has to
    // place it or pop it up.
    if (parent)
        parent->addMenu(menu);
    m_menus.insert(name, menu);
    // Recording the menu's action lets a whole submenu be found, disabled or hidden by name like a
    // single item.
    m_actions.insert(name, menu->menuAction());
    return menu;
}

// Appends at the end of the menu, so the order of calls is the order the user sees. The name is
// the key in m_actions and must be unique across all menus; an empty shortcut means none.
QAction *MainMenu::addItem(QMenu *menu, const QString &name, const QString &caption,
                           const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    m_actions.insert(name, action);
    // Filled in build order, which makes the list follow the menus from top to bottom.
    m_commandItems.append(name);
    return action;
}

// Goes through addItem(), so a radio item is a command item as well. A QActionGroup is exclusive
// by default: checking one of its actions unchecks the others.
QAction *MainMenu::addRadio(QMenu *menu, QActionGroup *group, const QString &name,
                            const QString &caption)
{
    QAction *action = addItem(menu, name, caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

void MainMenu::buildFile(QMenu *menu)
{
    // A shortcut may be given to one item only in all these menus. Qt treats a key shared by two
    // enabled actions of a window as ambiguous and triggers neither.
    addItem(menu, QStringLiteral("MnuBuchöffnen"), QStringLiteral("Buch öffnen"), Qt::Key_F2);
    addItem(menu, QStringLiteral("MnuTextöffnen"), QStringLiteral("Text öffnen"), Qt::Key_F3);
    addItem(menu, QStringLiteral("MnuZuletztGelesen"), QStringLiteral("Zuletzt gelesen"),
            Qt::SHIFT | Qt::Key_F3);
    menu->addSeparator();
    addItem(menu, QStringLiteral("mnuPrinterSetup"), QStringLiteral("Druckereinrichtung..."));
    menu->addSeparator();
    // The submenu takes its place at this call, so "Add-Ins" stands above "Import/Export..."
    // although its own item is added in between.
    QMenu *addIns = addMenu(menu, QStringLiteral("MnuAddIns"), QStringLiteral("Add-Ins"));
    addItem(addIns, QStringLiteral("MnuAddInsKLoad"),
            QStringLiteral("Grafiken/Karten hinzu/entfernen"), Qt::CTRL | Qt::Key_F11);
    addItem(menu, QStringLiteral("MnuImpExp"), QStringLiteral("Import/Export..."));
    menu->addSeparator();
    addItem(menu, QStringLiteral("MnuBeenden"), QStringLiteral("Beenden"));
}

// The names are plain strings that other code must match exactly, with umlauts and with the mixed
// "Mnu" and "mnu" at the start.
void MainMenu::buildEdit(QMenu *menu)
{
    addItem(menu, QStringLiteral("MnuSpringen"), QStringLiteral("Zu Bibelstelle springen..."),
            Qt::CTRL | Qt::Key_J);
    menu->addSeparator();
    addItem(menu, QStringLiteral("MnuMultisuche"), QStringLiteral("Multisuche"), Qt::Key_F5);
    addItem(menu, QStringLiteral("MnuÜberschrift"), QStringLiteral("Überschrifenliste"),
            Qt::Key_F6);
    addItem(menu, QStringLiteral("MnuNotizblock"), QStringLiteral("Notizblock"), Qt::Key_F7);
    addItem(menu, QStringLiteral("MnuMarktxt"), QStringLiteral("Makierte Texte-Liste"),
            Qt::CTRL | Qt::Key_M);
    addItem(menu, QStringLiteral("mnuLesezeichen"), QStringLiteral("Lesezeichen-Liste"),
            Qt::CTRL | Qt::Key_L);
    addItem(menu, QStringLiteral("mnuNotetextlist"), QStringLiteral("Notiz/Anmerkungs-Liste"),
            Qt::CTRL | Qt::Key_N);
    menu->addSeparator();
    addItem(menu, QStringLiteral("mnuReadlist"), QStringLiteral("Leseliste"), Qt::Key_F8);
    addItem(menu, QStringLiteral("MnuZProgPath"), QStringLiteral("Zusatzprogramm-Path festlegen"),
            Qt::CTRL | Qt::Key_Z);
    menu->addSeparator();
    addItem(menu, QStringLiteral("mnuBookSkins"), QStringLiteral("Buchansicht ändern"),
            Qt::CTRL | Qt::Key_F2);
    // The three items below go into the submenu, so they are addressed through background and not
    // through menu.
    QMenu *background =
        addMenu(menu, QStringLiteral("mnuBackground"), QStringLiteral("Hintergrund ändern"));
    addItem(background, QStringLiteral("mnuBGFileopen"), QStringLiteral("Öffnen aus Datei"),
            Qt::CTRL | Qt::Key_F3);
    addItem(background, QStringLiteral("mnuBGIntern"), QStringLiteral("Standard Hintergrund"),
            Qt::CTRL | Qt::Key_F4);
    addItem(background, QStringLiteral("mnuBGEmpty"), QStringLiteral("Kein Hintergrund"),
            Qt::CTRL | Qt::Key_F5);
}

void MainMenu::buildExtras(QMenu *menu)
{
    addItem(menu, QStringLiteral("MnuGoodWord"), QStringLiteral("&Das Gute Wort"),
            Qt::CTRL | Qt::Key_G);
    addItem(menu, QStringLiteral("mnuWSE"), QStringLiteral("Wort und Sacherklärung"), Qt::Key_F9);
    addItem(menu, QStringLiteral("MnuGrafic"), QStringLiteral("Grafiken/Karten"), Qt::Key_F11);
    addItem(menu, QStringLiteral("MnuRegister"), QStringLiteral("Bibelregister"),
            Qt::CTRL | Qt::Key_B);
    // Ctrl+A, like Ctrl+Z in the edit menu, is also a common editing key; a focused Qt edit field
    // claims it before the menu does.
    addItem(menu, QStringLiteral("MnuKurzel"), QStringLiteral("Abkürzungen"), Qt::CTRL | Qt::Key_A);
    menu->addSeparator();
    addItem(menu, QStringLiteral("MnuMidiPlayer"), QStringLiteral("Musik-Player"),
            Qt::CTRL | Qt::Key_Y);
    addItem(menu, QStringLiteral("MnuWecker"), QStringLiteral("Wecker"), Qt::CTRL | Qt::Key_W);
    addItem(menu, QStringLiteral("mnuCalendar"), QStringLiteral("Kalender"));
    menu->addSeparator();
    // The caption is the external program's name, empty until the user chooses one.
    addItem(menu, QStringLiteral("MnuZProg"), QString());
}

void MainMenu::buildWindow(QMenu *menu)
{
    QAction *toolbox = addItem(menu, QStringLiteral("mnuIconliste"),
                               QStringLiteral("Toolbox anzeigen"), Qt::CTRL | Qt::Key_F12);
    // A checkable action flips its own tick when triggered, so a handler reads the new state. The
    // tick set here reaches no handler, as none is connected yet; the toolbox has to start visible
    // to agree with it.
    toolbox->setCheckable(true);
    toolbox->setChecked(true);
    QMenu *align =
        addMenu(menu, QStringLiteral("mnuToolboxAlign"), QStringLiteral("Toolbox ausrichten"));
    addItem(align, QStringLiteral("mnuToolboxAlignleft"), QStringLiteral("links"));
    addItem(align, QStringLiteral("mnuToolboxAlignright"), QStringLiteral("rechts"));
    menu->addSeparator();
    QMenu *mode =
        addMenu(menu, QStringLiteral("mnuMintop"), QStringLiteral("nach Anzeigen im Buch/Text"));
    // The group is a child of the submenu and is deleted with it. None of the three modes is
    // checked here, so the current one must be ticked from outside.
    auto *modes = new QActionGroup(mode);
    addRadio(mode, modes, QStringLiteral("mnuSetWindowMin"), QStringLiteral("minimieren"));
    addRadio(mode, modes, QStringLiteral("mnuSetWindowTop"), QStringLiteral("im vordergrund"));
    addRadio(mode, modes, QStringLiteral("mnuSetWindowNo"), QStringLiteral("Normal"));
    menu->addSeparator();
    addItem(menu, QStringLiteral("Mnuuntereinander"), QStringLiteral("Untereinander"));
    addItem(menu, QStringLiteral("Mnunebeneinander"), QStringLiteral("Nebeneinander"));
    addItem(menu, QStringLiteral("Mnuüberlappend"), QStringLiteral("Überlappend"));
    addItem(menu, QStringLiteral("MnuSymbol"), QStringLiteral("Symbol anordnen"));
}

void MainMenu::buildHelp(QMenu *menu)
{
    addItem(menu, QStringLiteral("MnuHilfe1"), QStringLiteral("Hilfe"), Qt::Key_F1);
    menu->addSeparator();
    addItem(menu, QStringLiteral("MnuWeb"), QStringLiteral("Downloadseite im Web"),
            Qt::CTRL | Qt::Key_D);
    addItem(menu, QStringLiteral("MnuKontakt"), QStringLiteral("Kontakt"), Qt::CTRL | Qt::Key_K);
    menu->addSeparator();
    addItem(menu, QStringLiteral("MnuTipTrick"), QStringLiteral("Tips und Tricks"),
            Qt::CTRL | Qt::Key_T);
    addItem(menu, QStringLiteral("MnuUebersetzungen"),
            QStringLiteral("Übersetzungen verwalten ..."));
    addItem(menu, QStringLiteral("mnuInfo1"), QStringLiteral("Info zum Lesepult"),
            Qt::CTRL | Qt::Key_I);
}

// Without parent and caption the menu appears in no bar, yet it can be found by name in m_menus
// and opened as a popup.
QMenu *MainMenu::hiddenMenu(const QString &name)
{
    return addMenu(nullptr, name, QString());
}

void MainMenu::buildHiddenMenus()
{
    // Created without items; its content has to be added elsewhere.
    hiddenMenu(QStringLiteral("MnuMenu"));

    // One row for each popup: the menu's name, then its entries as caption and book number in the
    // order they are shown.
    const struct
    {
        const char *menu;
        QList<QPair<QString, int>> books;
    } pairs[] = {
        {"mnuThes",
         {{QStringLiteral("1.Thessalonicher"), 51}, {QStringLiteral("2.Thessalonicher"), 52}}},
        {"mnuTim", {{QStringLiteral("1.Timotheus"), 53}, {QStringLiteral("2.Timotheus"), 54}}},
        {"mnuJoh",
         {{QStringLiteral("1.Johannes"), 61},
          {QStringLiteral("2.Johannes"), 62},
          {QStringLiteral("3.Johannes"), 63}}},
    };
    for (const auto &pair : pairs) {
        // The names in the table are plain ASCII, so the Latin-1 conversion loses nothing.
        const QString menuName = QString::fromLatin1(pair.menu);
        QMenu *menu = hiddenMenu(menuName);
        for (int i = 0; i < pair.books.size(); ++i) {
            // Added directly and not through addItem(), which keeps these entries out of m_actions
            // and m_commandItems.
            QAction *item = menu->addAction(pair.books[i].first);
            // The suffix counts from 0 while the captions count from 1: "mnuJoh_0" is "1.Johannes"
            // with number 61, and "mnuJoh_2" is "3.Johannes" with 63.
            item->setObjectName(menuName + u'_' + QString::number(i));
            // Keeps the action together with its book number, so a handler need not work it out
            // from caption or name.
            m_bookPairItems.append({item, pair.books[i].second});
        }
    }

    QMenu *fontSize = hiddenMenu(QStringLiteral("mnuBookFontSize"));
    // Exclusive like the window modes, and again with nothing checked at first.
    auto *sizes = new QActionGroup(fontSize);
    const QString captions[] = {QStringLiteral("Schrift klein"), QStringLiteral("Schrift mittel"),
                                QStringLiteral("Schrift gross")};
    // The count must match the captions above.
    for (int i = 0; i < 3; ++i) {
        QAction *item = fontSize->addAction(captions[i]);
        item->setObjectName(QStringLiteral("mnuBookFontSize_%1").arg(i));
        item->setCheckable(true);
        sizes->addAction(item);
        // The position in this list equals the number in the object name: 0 for small, 1 for
        // medium, 2 for large.
        m_bookFontItems.append(item);
    }
}
