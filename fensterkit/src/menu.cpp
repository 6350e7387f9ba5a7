/*
 * Converts a form's menu items into OwnerDrawnMenu records so they can be drawn in the library's
 * look. The setters build a Conversion and pass it to convertNamed, which installs the hooks,
 * searches the menu bar by caption and lets convertItem do the work; convertPopup runs convertItem
 * on a whole pop-up without matching. A converted action carries the index of its record in a
 * dynamic property, so records must not be removed or reordered. The close button takes its own
 * path, through the window menu or a CloseGuard.
 */
#include "menu.h"

#include "closeguard.h"
#include "menu_p.h"
#include "menuhooks.h"
#include "menustyle.h"
#include "window.h"
#include "window_p.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace Fensterkit {

namespace {

const char *const RecordProperty = "FensterkitItem";

// A pop-up is represented by the action that opens it; null or an object of another type gives
// null.
QAction *menuAction(QObject *formMenu)
{
    if (auto *popup = qobject_cast<QMenu *>(formMenu))
        return popup->menuAction();
    return qobject_cast<QAction *>(formMenu);
}

// QMainWindow::menuBar() creates an empty bar when there is none. On other forms just direct
// children count, so a nested widget's bar is not taken and the result may be null.
QMenuBar *menuBarOf(QWidget *form)
{
    if (auto *main = qobject_cast<QMainWindow *>(form))
        return main->menuBar();
    return form->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// The command of a window-menu item by its place in the child window's system menu.
Internal::WindowCommand windowCommandAt(int index)
{
    using C = Internal::WindowCommand;
    // Position 7 is Close, and position 6, the separator before it, has no command. The -1 of an
    // item that was not found also gives None.
    static const C order[] = {C::Restore,  C::Move,      C::Size, C::Minimize,
                              C::Maximize, C::StayOnTop, C::None, C::Close};
    return index >= 0 && index < int(std::size(order)) ? order[index] : C::None;
}

} // namespace

MenuPrivate::MenuPrivate(Menu *q, Window *window)
    : q(q)
    , window(window)
{
}

// Defined here, where the types held by unique_ptr are complete.
MenuPrivate::~MenuPrivate() = default;

OwnerDrawnMenu *MenuPrivate::record(const QAction *item)
{
    if (!item)
        return nullptr;
    bool ok = false;
    const int number = item->property(RecordProperty).toInt(&ok);
    // The number must lie within records and the record must point back to this item, so an action
    // carrying 3 from another Menu is not mistaken for record 3 here.
    if (!ok || number < 0 || number >= int(records.size()))
        return nullptr;
    OwnerDrawnMenu *found = records[number].get();
    return found->item == item ? found : nullptr;
}

OwnerDrawnMenu *MenuPrivate::recordFor(const QMenu *popup, const QStyleOptionMenuItem *option)
{
    // Measure requests carry no item: the first visible item with the same text and kind.
    const bool separator = option->menuItemType == QStyleOptionMenuItem::Separator;
    // Compares the part before the tab, so "Open\tCtrl+O" counts as "Open".
    const QString text = option->text.section(QLatin1Char('\t'), 0, 0);
    for (QAction *item : popup->actions()) {
        if (!item->isVisible() || item->isSeparator() != separator)
            continue;
        if (item->text().section(QLatin1Char('\t'), 0, 0) == text)
            return record(item);
    }
    return nullptr;
}

// The result is stored back, so AUTO is resolved once: -1 becomes 0, while 5 becomes 1.
int MenuPrivate::resolvedTheme()
{
    // No flat-menu setting exists here: it counts as off, so AUTO gives the classic look;
    // UNKNOWN counts as newer than any named system, so other values give the light look.
    if (theme != Menu::MENU_THEME_WIN2K && theme != Menu::MENU_THEME_WINXP)
        theme = theme == Menu::MENU_THEME_AUTO ? Menu::MENU_THEME_WIN2K : Menu::MENU_THEME_WINXP;
    return theme;
}

// Climbs from the form itself to the nearest enclosing QMdiSubWindow; a form outside one gives
// null.
QMenu *MenuPrivate::windowMenu() const
{
    QWidget *form = window ? window->form() : nullptr;
    for (QWidget *w = form; w; w = w->parentWidget()) {
        if (auto *child = qobject_cast<QMdiSubWindow *>(w))
            return child->systemMenu();
    }
    return nullptr;
}

// Having the sub-window as parent is not enough, since other pop-ups may have the same one.
bool MenuPrivate::isWindowMenu(const QMenu *popup) const
{
    return qobject_cast<QMdiSubWindow *>(popup->parentWidget()) &&
           static_cast<QMdiSubWindow *>(popup->parentWidget())->systemMenu() == popup;
}

void MenuPrivate::installHooks()
{
    QWidget *form = window ? window->form() : nullptr;
    // The property marks the form as already served, so repeated calls do nothing until
    // removeHooks clears it.
    if (!form || form->property("MenuHookID").isValid())
        return;
    // Made before the hooks, which receive a bare pointer to it, and kept for a later install.
    if (!style)
        style = std::make_unique<Internal::MenuStyle>(this);
    hooks = std::make_unique<Internal::MenuHooks>(this, form, style.get());
    const auto id = QVariant::fromValue(quintptr(hooks.get()));
    form->setProperty("MenuHookID", id);
    form->setProperty("MsgFilterHookID", id);
    form->setProperty("MouseFilterHookID", id);
    window->d->installFormSubclassing();
}

void MenuPrivate::removeHooks()
{
    // The hooks go even when the form no longer exists. Setting an invalid QVariant removes a
    // dynamic property, which lets installHooks run again.
    hooks.reset();
    if (QWidget *form = window ? window->form() : nullptr) {
        form->setProperty("MenuHookID", QVariant());
        form->setProperty("MsgFilterHookID", QVariant());
        form->setProperty("MouseFilterHookID", QVariant());
    }
}

bool MenuPrivate::convertItem(QMenu *popup, QAction *item, Mode mode, const Conversion &conversion,
                              QAction *control)
{
    // An item is converted once. In a search, a repeated call therefore passes over it to a later
    // item with the same caption.
    if (record(item))
        return false;
    QString caption;
    QString shortcut;
    Internal::splitItemText(item->text(), &caption, &shortcut);
    // The item's own key sequence fills in when its text names no shortcut.
    if (shortcut.isEmpty() && !item->shortcut().isEmpty())
        shortcut = item->shortcut().toString(QKeySequence::NativeText);
    // Matching goes by caption, not by object: a control text of "Save \tCtrl+S" is cut to "Save"
    // and matches the caption "SAVE". In this mode control must not be null.
    if (mode == Mode::Matching &&
        caption.compare(control->text().section(QLatin1Char('\t'), 0, 0).trimmed(),
                        Qt::CaseInsensitive) != 0)
        return false;

    auto converted = std::make_unique<OwnerDrawnMenu>();
    // The index push_back gives the record below; record() relies on the two agreeing.
    converted->number = int(records.size());
    converted->item = item;
    converted->control = mode == Mode::Matching ? control : nullptr;
    converted->picture = conversion.picture;
    converted->caption = caption;
    converted->shortcut = shortcut;
    // An automatic conversion keeps the item's kind, a named one takes the caller's choice.
    converted->isSeparator = mode == Mode::Automatic ? item->isSeparator() : conversion.separator;
    converted->isDefault = popup && popup->defaultAction() == item;
    converted->isWindowMenu = popup && isWindowMenu(popup);
    converted->hasSubmenu = item->menu() != nullptr;
    converted->isSideBar = conversion.sideBar;
    converted->automatic = mode == Mode::Automatic;
    converted->windowHandle = window ? window->handle() : 0;
    if (converted->isWindowMenu)
        converted->windowCommand = windowCommandAt(int(popup->actions().indexOf(item)));

    if (conversion.separator)
        item->setSeparator(true); // a separator cannot be chosen
    // Just the first item of a pop-up can become the bar, and it is disabled so that it cannot be
    // chosen. value(0) gives null for an empty list.
    if (conversion.sideBar && popup && popup->actions().value(0) == item) {
        item->setEnabled(false);
        if (hooks)
            hooks->setSideBar(popup, item);
    }
    item->setProperty(RecordProperty, converted->number);
    records.push_back(std::move(converted));
    return true;
}

void MenuPrivate::convertPopup(QMenu *popup)
{
    // Items a setter has already converted are skipped and keep their picture and kind.
    for (QAction *item : popup->actions())
        convertItem(popup, item, Mode::Automatic, {}, nullptr);
}

bool MenuPrivate::convertNamed(QObject *formMenu, const Conversion &conversion)
{
    QAction *control = menuAction(formMenu);
    QWidget *form = window ? window->form() : nullptr;
    if (!control || !form)
        return false;
    // Comes before the search because convertItem registers a side bar with the hooks. They stay
    // installed even when nothing matches.
    installHooks();
    QMenuBar *bar = menuBarOf(form);
    if (!bar)
        return false;
    // Depth first through every pop-up of the menu bar; the first match is converted.
    std::function<bool(QMenu *)> walk = [&](QMenu *popup) {
        for (QAction *item : popup->actions()) {
            if (convertItem(popup, item, Mode::Matching, conversion, control))
                return true;
            if (item->menu() && walk(item->menu()))
                return true;
        }
        return false;
    };
    // The bar's own entries are entered but not converted.
    for (QAction *top : bar->actions()) {
        if (top->menu() && walk(top->menu()))
            return true;
    }
    return false;
}

Menu::Menu(Window *window)
    : QObject(window)
    , d(std::make_unique<MenuPrivate>(this, window))
{
}

Menu::~Menu()
{
    // The hooks were given pointers to d and its style, so they go while both still exist.
    d->removeHooks();
    d->closeGuard.reset();
}

void Menu::MenuSeperator(QObject *FormSeperatorMenu, bool value)
{
    if (value)
        d->convertNamed(FormSeperatorMenu, {QIcon(), true, false});
}

void Menu::BitmapImage(QObject *FormMenu, const QIcon &picture)
{
    d->convertNamed(FormMenu, {picture, false, false});
}

void Menu::Checked(QObject *FormMenu, const QIcon &CheckedBitmap, bool value)
{
    QAction *item = menuAction(FormMenu);
    if (!item)
        return;
    // The state goes straight to the client's action, so a repeated call still updates it although
    // a converted item keeps its first picture.
    item->setCheckable(true);
    item->setChecked(value);
    d->convertNamed(FormMenu, {CheckedBitmap, false, false});
}

bool Menu::Include(QObject *FormMenu, bool value)
{
    // False stops here, before any hooks are installed.
    return value && d->convertNamed(FormMenu, {});
}

void Menu::SystemCloseButtonEnabled(bool value)
{
    QWidget *form = d->window ? d->window->form() : nullptr;
    if (!form)
        return;
    QMenu *popup = d->windowMenu();
    if (!popup) {
        // A frame or a top-level form: its close button is the window manager's, so while
        // disabled the close it asks for is refused.
        if (value)
            d->closeGuard.reset();
        else if (!d->closeGuard)
            d->closeGuard = std::make_unique<Internal::CloseGuard>(form->window());
        return;
    }
    // constLast() below needs a non-empty list.
    if (popup->actions().isEmpty())
        return;
    // Close is taken to be the last entry of the system menu.
    QAction *close = popup->actions().constLast();
    close->setEnabled(value);
    // Disabling also takes the item away; enabling cannot bring it back.
    if (!value)
        close->setVisible(false);
}

void Menu::SideBar(QObject *FormMenu, bool value)
{
    if (value)
        d->convertNamed(FormMenu, {QIcon(), false, true});
}

int Menu::theme()
{
    return d->resolvedTheme();
}

void Menu::setTheme(int theme)
{
    d->theme = theme;
    // Resolved before the refresh, so the stored theme is already 0 or 1 by then.
    d->resolvedTheme();
    if (d->hooks)
        d->hooks->refreshAll();
}

QObject *Menu::system() const
{
    return d->window ? d->window->system() : nullptr;
}

bool Menu::monochromeDisable() const
{
    return d->monochromeDisable;
}

void Menu::setMonochromeDisable(bool on)
{
    // Just stored: unlike setTheme, this refreshes nothing.
    d->monochromeDisable = on;
}

} // namespace Fensterkit
