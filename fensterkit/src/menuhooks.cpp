#include "menuhooks.h"

#include "menu.h"
#include "menu_p.h"
#include "menushadow.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>

namespace Fensterkit::Internal {

namespace {

// A pop-up belongs to the form when the form is among its parents, or when it opens from an
// item of the form's menu bar or of another pop-up of the form (menus added without parent).
bool belongsTo(const QMenu *popup, const QWidget *form, int depth = 0)
{
    if (!form || depth > 16)
        return false;
    for (const QWidget *w = popup; w; w = w->parentWidget()) {
        if (w == form)
            return true;
    }
    const QList<QObject *> places = popup->menuAction()->associatedObjects();
    for (const QObject *place : places) {
        if (auto *bar = qobject_cast<const QMenuBar *>(place)) {
            for (const QWidget *w = bar; w; w = w->parentWidget()) {
                if (w == form)
                    return true;
            }
        } else if (auto *parentMenu = qobject_cast<const QMenu *>(place)) {
            if (parentMenu != popup && belongsTo(parentMenu, form, depth + 1))
                return true;
        }
    }
    return false;
}

void collectMenus(QMenu *popup, QList<QMenu *> &into, int depth = 0)
{
    if (!popup || into.contains(popup) || depth > 16)
        return;
    into.append(popup);
    for (QAction *item : popup->actions())
        collectMenus(item->menu(), into, depth + 1);
}

} // namespace

MenuHooks::MenuHooks(MenuPrivate *menu, QWidget *form, QStyle *style)
    : m_menu(menu)
    , m_form(form)
    , m_style(style)
{
    // Every pop-up the form owns: the menu bar's, the hidden ones it pops up itself and the
    // system menus of its child windows.
    QList<QMenu *> popups = form->findChildren<QMenu *>();
    const QList<QMenuBar *> bars = form->findChildren<QMenuBar *>();
    for (QMenuBar *bar : bars) {
        for (QAction *top : bar->actions())
            collectMenus(top->menu(), popups);
    }
    for (QMenu *popup : std::as_const(popups))
        hookPopup(popup);
    if (QMenu *own = menu->windowMenu())
        hookPopup(own);
    // The system menus of the frame's child windows, also of those opened later.
    const QList<QMdiArea *> areas = form->findChildren<QMdiArea *>();
    for (QMdiArea *area : areas) {
        for (QMdiSubWindow *child : area->subWindowList())
            hookPopup(child->systemMenu());
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *child) {
            if (child && child->systemMenu())
                hookPopup(child->systemMenu());
        });
    }
    // Pop-ups made later are hooked when they are about to show: what the menu hooks are to a
    // thread, the application's event filter is here.
    qApp->installEventFilter(this);
}

MenuHooks::~MenuHooks()
{
    qApp->removeEventFilter(this);
    for (const QPointer<QMenu> &popup : std::as_const(m_popups)) {
        if (popup)
            unhookPopup(popup);
    }
}

void MenuHooks::hookPopup(QMenu *popup)
{
    m_popups.removeAll(nullptr);
    if (!popup || m_popups.contains(popup))
        return;
    m_popups.append(popup);
    popup->setProperty("MenuSubClassProcedure", QVariant::fromValue(quintptr(this)));
    popup->setProperty("MenuOldStyle1", QVariant::fromValue(quintptr(popup->style())));
    popup->setProperty("MenuOldStyleExtended1", int(popup->windowFlags()));
    m_oldMargins.insert(popup, popup->contentsMargins());
    popup->setProperty("FensterkitCollapsible", popup->separatorsCollapsible());
    // Every separator shows, captioned ones above all.
    popup->setSeparatorsCollapsible(false);
    popup->setStyle(m_style);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] {
        m_menu->convertPopup(popup);
        refresh(popup);
    });
    connect(popup, &QObject::destroyed, this, [this, popup] {
        // The list itself is tidied on the next hook: while the menu is being destroyed its
        // guarded pointer still holds it.
        m_oldMargins.remove(popup);
        m_sideBars.remove(popup);
        m_shadows.remove(popup);
    });
    refresh(popup);
}

void MenuHooks::unhookPopup(QMenu *popup)
{
    if (popup->style() == m_style)
        popup->setStyle(nullptr);
    popup->setContentsMargins(m_oldMargins.value(popup));
    popup->setSeparatorsCollapsible(popup->property("FensterkitCollapsible").toBool());
    popup->setProperty("FensterkitCollapsible", QVariant());
    if (QAction *bar = sideBarOf(popup))
        bar->setVisible(true);
    for (const char *name : {"MenuSubClassProcedure", "MenuOldStyle1", "MenuOldStyleExtended1"})
        popup->setProperty(name, QVariant());
    setShownProperties(popup, false);
}

void MenuHooks::setSideBar(QMenu *popup, QAction *item)
{
    m_sideBars.insert(popup, item);
    // The item becomes the strip along the pop-up's left edge instead of a row.
    item->setVisible(false);
    refresh(popup);
}

QAction *MenuHooks::sideBarOf(const QMenu *popup) const
{
    return m_sideBars.value(popup);
}

void MenuHooks::refresh(QMenu *popup)
{
    const bool light = m_menu->resolvedTheme() == Menu::MENU_THEME_WINXP;
    QMargins margins = m_oldMargins.value(popup);
    if (light) {
        margins.setRight(margins.right() + ShadowWidth);
        margins.setBottom(margins.bottom() + ShadowWidth);
    }
    if (sideBarOf(popup))
        margins.setLeft(margins.left() + (light ? 22 : 20));
    popup->setContentsMargins(margins);
    // A style change makes the pop-up measure its items anew.
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(popup, &changed);
    popup->update();
}

void MenuHooks::refreshAll()
{
    for (const QPointer<QMenu> &popup : std::as_const(m_popups)) {
        if (popup)
            refresh(popup);
    }
}

void MenuHooks::grabShadow(QMenu *popup)
{
    m_shadows.remove(popup);
    if (m_menu->resolvedTheme() != Menu::MENU_THEME_WINXP)
        return;
    const QRect area = popup->geometry();
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = popup->screen();
    if (!screen)
        return;
    const QRect screenArea = screen->geometry();
    const QPixmap below = screen->grabWindow(
        0, area.x() - screenArea.x(), area.y() - screenArea.y(), area.width(), area.height());
    QImage image = below.toImage();
    if (image.isNull() || image.size() != area.size() * below.devicePixelRatio())
        return;
    m_shadows.insert(popup, menuShadow(image.scaled(area.size())));
}

void MenuHooks::setShownProperties(QMenu *popup, bool shown)
{
    // The light look's border and shadow are in force while the pop-up shows.
    if (shown) {
        popup->setProperty("MenuSubClassProcedureEx", QVariant::fromValue(quintptr(this)));
        popup->setProperty("MenuOldStyle", QVariant::fromValue(quintptr(m_style)));
        popup->setProperty("MenuOldStyleExtended", int(popup->windowFlags()));
    } else {
        for (const char *name : {"MenuSubClassProcedureEx", "MenuOldStyle", "MenuOldStyleExtended"})
            popup->setProperty(name, QVariant());
    }
}

bool MenuHooks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::KeyPress:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    auto *popup = qobject_cast<QMenu *>(watched);
    if (!popup)
        return false;
    if (!m_popups.contains(popup)) {
        if ((event->type() != QEvent::Polish && event->type() != QEvent::Show) ||
            !belongsTo(popup, m_form))
            return false;
        hookPopup(popup);
        // Shown without a polish first: its about-to-open signal has passed already.
        if (event->type() == QEvent::Show) {
            m_menu->convertPopup(popup);
            refresh(popup);
        }
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        m_menu->keyboardNavigation = true;
        m_menu->mouseMoved = false;
        break;
    case QEvent::MouseMove:
        m_menu->mouseMoved = true;
        break;
    case QEvent::Show:
        // Sent before the pop-up appears: the screen still shows what lies beneath.
        grabShadow(popup);
        setShownProperties(popup, m_menu->resolvedTheme() == Menu::MENU_THEME_WINXP);
        break;
    case QEvent::Hide:
        m_shadows.remove(popup);
        setShownProperties(popup, false);
        m_menu->keyboardNavigation = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace Fensterkit::Internal
