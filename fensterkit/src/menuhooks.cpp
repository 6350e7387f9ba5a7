#include "menuhooks.h"

#include "menu.h"
#include "menu_p.h"
#include "menushadow.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QMenu>
#include <QScreen>
#include <QStyle>

namespace Fensterkit::Internal {

MenuHooks::MenuHooks(MenuPrivate *menu, QWidget *form, QStyle *style)
    : m_menu(menu)
    , m_form(form)
    , m_style(style)
{
    // Every pop-up the form owns: the menu bar's, the hidden ones it pops up itself and the
    // system menus of its child windows.
    const QList<QMenu *> popups = form->findChildren<QMenu *>();
    for (QMenu *popup : popups)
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
}

MenuHooks::~MenuHooks()
{
    for (const QPointer<QMenu> &popup : std::as_const(m_popups)) {
        if (popup)
            unhookPopup(popup);
    }
}

void MenuHooks::hookPopup(QMenu *popup)
{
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
    popup->installEventFilter(this);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] {
        m_menu->convertPopup(popup);
        refresh(popup);
    });
    connect(popup, &QObject::destroyed, this, [this, popup] {
        // The list is tidied once the menu is gone: while it is being destroyed its guarded
        // pointer still holds it, and reading it as a menu would be undefined.
        QTimer::singleShot(0, this, [this] { m_popups.removeAll(nullptr); });
        m_oldMargins.remove(popup);
        m_sideBars.remove(popup);
        m_shadows.remove(popup);
    });
    refresh(popup);
}

void MenuHooks::unhookPopup(QMenu *popup)
{
    popup->removeEventFilter(this);
    if (popup->style() == m_style)
        popup->setStyle(nullptr);
    popup->setContentsMargins(m_oldMargins.value(popup));
    popup->setSeparatorsCollapsible(popup->property("FensterkitCollapsible").toBool());
    popup->setProperty("FensterkitCollapsible", QVariant());
    if (QAction *bar = sideBarOf(popup))
        bar->setVisible(true);
    for (const char *name : {"MenuSubClassProcedure", "MenuOldStyle1", "MenuOldStyleExtended1"})
        popup->setProperty(name, QVariant());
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

bool MenuHooks::eventFilter(QObject *watched, QEvent *event)
{
    auto *popup = qobject_cast<QMenu *>(watched);
    if (!popup)
        return false;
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
        break;
    case QEvent::Hide:
        m_shadows.remove(popup);
        m_menu->keyboardNavigation = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace Fensterkit::Internal
