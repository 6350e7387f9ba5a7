/*
 * Sizes and paints the pop-ups of one menu object on top of the application's style. An item is
 * looked up as a record in m_menu: its size comes from MenuMetrics, and its look is gathered into
 * a MenuItemPaint and handed to paintMenuItem. Items without a record, and widgets other than
 * pop-ups, fall through to the base style. In the light look the shadow lies inside the pop-up's
 * own rectangle, so the body with its border and side bar is smaller than the window. The theme is
 * resolved afresh on each call, so nothing here has to be told when it changes.
 */
#include "menustyle.h"

#include "menu.h"
#include "menu_p.h"
#include "menucolours.h"
#include "menuglyphs.h"
#include "menuhooks.h"
#include "menumetrics.h"
#include "menupainter.h"
#include "menushadow.h"

#include <QAction>
#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

namespace Fensterkit::Internal {

namespace {

// Gives a null icon for commands without a case here, such as Move and Size, so those items are
// painted without a picture.
QIcon windowCommandPicture(WindowCommand command, const QColor &colour)
{
    Glyph glyph;
    switch (command) {
    case WindowCommand::Close:
        glyph = Glyph::Close;
        break;
    case WindowCommand::Maximize:
        glyph = Glyph::Maximize;
        break;
    case WindowCommand::Minimize:
        glyph = Glyph::Minimize;
        break;
    case WindowCommand::Next:
        glyph = Glyph::Next;
        break;
    case WindowCommand::Previous:
        glyph = Glyph::Previous;
        break;
    case WindowCommand::Restore:
        glyph = Glyph::Restore;
        break;
    default:
        return {};
    }
    // The glyph is rendered once per common screen scale, so that the icon can pick a sharp pixmap
    // instead of stretching one.
    QIcon icon;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        icon.addPixmap(glyphPixmap(glyph, colour, ratio));
    return icon;
}

// The width Qt adds to a pop-up's widest item for the shortcut column; taken off every
// item again so that the pop-up is as wide as its widest measured item.
int shortcutColumn(const QMenu *popup)
{
    const QFontMetrics metrics = popup->fontMetrics();
    int width = 0;
    for (const QAction *item : popup->actions()) {
        if (!item->isVisible() || item->isSeparator())
            continue;
        const QString text = item->text();
        // A text after a tab wins over the action's own shortcut, which counts only if it is set
        // to show in context menus.
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            width = qMax(width, metrics.horizontalAdvance(text.mid(tab + 1)));
        else if (!item->shortcut().isEmpty() && item->isShortcutVisibleInContextMenu())
            width = qMax(width, metrics.horizontalAdvance(
                                    item->shortcut().toString(QKeySequence::NativeText)));
    }
    return width;
}

} // namespace

// The base is a new instance of the application's style, made by name: QProxyStyle takes ownership
// of the style it is given, so passing QApplication::style() itself would hand over the
// application's own object.
MenuStyle::MenuStyle(MenuPrivate *menu)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , m_menu(menu)
{
}

bool MenuStyle::light() const
{
    return m_menu->resolvedTheme() == Menu::MENU_THEME_WINXP;
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    const auto *popup = qobject_cast<const QMenu *>(widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !popup || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    OwnerDrawnMenu *record = m_menu->recordFor(popup, item);
    if (!record)
        return QProxyStyle::sizeFromContents(type, option, size, widget);

    const int theme = m_menu->resolvedTheme();
    const int dpiY = popup->logicalDpiY();
    QSize measured;
    // An item of a window menu is measured from the records of all visible items together, so its
    // size can depend on its neighbours. Separators are measured alone, like the items of other
    // menus.
    if (record->isWindowMenu && !record->isSeparator) {
        QList<const OwnerDrawnMenu *> all;
        for (const QAction *other : popup->actions()) {
            if (const OwnerDrawnMenu *r = m_menu->record(other); r && other->isVisible())
                all.append(r);
        }
        measured = MenuMetrics::windowMenuItemSize(all, theme, popup->font(), dpiY);
    } else {
        measured = MenuMetrics::itemSize(*record, theme, popup->font(), dpiY);
    }
    // The system adds room for a check mark to every owner-drawn item, which the caption's
    // place (left of the measured text's own margin) relies on.
    measured.setWidth(qMax(1, measured.width() + SystemCheckWidth - shortcutColumn(popup)));
    // With 120 measured and a shortcut column of 40 this is 120 + 16 - 40 = 96; QMenu adds the 40
    // again, which brings the item to 136.
    return measured;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *popup = qobject_cast<const QMenu *>(widget);
    if (element == CE_MenuEmptyArea && popup) {
        // The pop-up clips this to what items and its own border left; the border of the
        // light look lies inside the shadow, so it is drawn again here.
        drawPrimitive(PE_PanelMenu, option, painter, widget);
        drawPrimitive(PE_FrameMenu, option, painter, widget);
        return;
    }
    const auto *option_ = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuItem || !popup || !option_) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style option does not name its action, so the action is found by position, from the
    // centre of the rectangle being painted.
    QAction *action = popup->actionAt(option_->rect.center());
    OwnerDrawnMenu *record = m_menu->record(action);
    if (!record) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    MenuItemPaint item;
    item.rect = option_->rect;
    item.theme = m_menu->resolvedTheme();
    item.selected = option_->state & State_Selected;
    item.enabled = option_->state & State_Enabled;
    // The option's checked flag counts only for a checkable item.
    item.checked = option_->checkType != QStyleOptionMenuItem::NotCheckable && option_->checked;
    item.colours = MenuColours::fromPalette(option_->palette);
    // A picture in the record wins. The built-in glyph is only a fallback and is made at each
    // painting, so it follows the palette's current text colour.
    item.picture = record->picture;
    if (item.picture.isNull() && record->isWindowMenu)
        item.picture = windowCommandPicture(record->windowCommand, item.colours.menuText);
    // The caption is read live from the item, so later changes show.
    QString shortcut;
    splitItemText(action->text(), &item.caption, &shortcut);
    // A shortcut in the live text comes before the recorded one.
    item.shortcut = shortcut.isEmpty() ? record->shortcut : shortcut;
    item.hasSubmenu = option_->menuItemType == QStyleOptionMenuItem::SubMenu;
    item.isSeparator = record->isSeparator || action->isSeparator();
    // Asked through proxy(), so that a style wrapped around this one can still decide.
    item.showMnemonic = proxy()->styleHint(SH_UnderlineShortcut, option, widget);
    item.monochromeDisable = m_menu->monochromeDisable;
    item.keyboardNavigation = m_menu->keyboardNavigation;
    item.font = option_->font;
    paintMenuItem(*painter, item);

    // Keyboard mode ends only after an unselected item has been painted and the mouse has moved.
    // The item just painted still had the old value; those painted later get the new one.
    if (!item.selected && m_menu->keyboardNavigation && m_menu->mouseMoved) {
        m_menu->keyboardNavigation = false;
        m_menu->mouseMoved = false;
    }
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    const auto *popup = qobject_cast<const QMenu *>(widget);
    if (!popup || (element != PE_PanelMenu && element != PE_FrameMenu)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const MenuColours colours = MenuColours::fromPalette(option->palette);
    const bool isLight = light();
    const QImage shadow = isLight && m_menu->hooks ? m_menu->hooks->shadowOf(popup) : QImage();
    // The body is what remains of the pop-up without the shadow strip at its right and bottom; in
    // the classic look it is the whole rectangle.
    QRect body = option->rect;
    if (isLight)
        body.adjust(0, 0, -MenuHooks::ShadowWidth, -MenuHooks::ShadowWidth);

    if (element == PE_PanelMenu) {
        // The order matters: background, then the shadow image over the whole rectangle, then the
        // body filled again, so that the body ends up plain whatever the image holds there. A
        // stored shadow is used only if its size matches the rectangle exactly.
        painter->fillRect(option->rect, isLight ? MenuColours::lightBackground() : colours.menu);
        if (isLight) {
            // Without what lay beneath, the shadow falls on the menu colour.
            if (!shadow.isNull() && shadow.size() == option->rect.size()) {
                painter->drawImage(option->rect.topLeft(), shadow);
            } else {
                QImage plain(option->rect.size(), QImage::Format_RGB32);
                plain.fill(colours.menu);
                painter->drawImage(option->rect.topLeft(), menuShadow(plain));
            }
            painter->fillRect(body, MenuColours::lightBackground());
        }
        // Painted with the panel, so that the items and the frame come on top. The strip lies
        // inside the border: a light body 200 high, with a border of 1, gets a strip 198 high.
        if (QAction *bar = m_menu->hooks ? m_menu->hooks->sideBarOf(popup) : nullptr) {
            const int frame = pixelMetric(PM_MenuPanelWidth, option, widget);
            const int width = isLight ? 22 : 20;
            drawSideBar(
                painter,
                QRect(body.left() + frame, body.top() + frame, width, body.height() - 2 * frame),
                bar->text().section(QLatin1Char('\t'), 0, 0).trimmed(), option->palette);
        }
        return;
    }
    if (isLight) {
        painter->setPen(colours.buttonShadow);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom lines just outside the rectangle, so it is
        // made one smaller to stay within the body.
        painter->drawRect(body.adjusted(0, 0, -1, -1));
    } else {
        // The raised panel takes the two outer pixels and the rectangle in the menu colour the
        // third, which adds up to the classic PM_MenuPanelWidth of 3.
        qDrawWinPanel(painter, body, option->palette, false);
        painter->setPen(colours.menu);
        painter->drawRect(body.adjusted(2, 2, -3, -3));
    }
}

void MenuStyle::drawSideBar(QPainter *painter, const QRect &strip, const QString &caption,
                            const QPalette &palette) const
{
    // A small active caption bar, turned a quarter so that the text runs upwards.
    painter->save();
    painter->fillRect(strip, palette.color(QPalette::Window));
    // The origin moves to just below the strip's lower left corner; after the turn x runs upwards
    // and y to the right. A strip of 22 by 198 at (1, 1) moves the origin to (1, 199) and is
    // painted as a bar 198 long and 22 high.
    painter->translate(strip.left(), strip.bottom() + 1);
    painter->rotate(-90);
    const QRect bar(0, 0, strip.height(), strip.width());
    // Along the bar means from bottom to top on screen, so the plain highlight colour is at the
    // foot and the lighter one at the head.
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, palette.color(QPalette::Highlight));
    gradient.setColorAt(1, palette.color(QPalette::Highlight).lighter(160));
    painter->fillRect(bar, gradient);
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(palette.color(QPalette::HighlightedText));
    painter->drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter->restore();
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    // The panel width must equal the border that drawPrimitive paints, and it also places the side
    // bar. The other margins are zero so that items reach right up to the border.
    if (qobject_cast<const QMenu *>(widget)) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return light() ? 1 : 3;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
            return 0;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    // Disabled items take the selection as the keyboard passes them.
    if (hint == SH_Menu_AllowActiveAndDisabled && qobject_cast<const QMenu *>(widget))
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Fensterkit::Internal
