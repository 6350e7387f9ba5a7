#pragma once

#include "menucolours.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

namespace Fensterkit::Internal {

// Everything that decides how one menu item looks.
struct MenuItemPaint
{
    QRect rect;
    int theme = 1; // 0 classic, 1 light
    bool selected = false;
    bool enabled = true;
    bool checked = false;
    QIcon picture; // the item's picture (or a window-menu glyph); null for none
    QString caption;
    QString shortcut;
    bool hasSubmenu = false;
    bool isSeparator = false;
    bool showMnemonic = true;
    bool monochromeDisable = false;
    bool keyboardNavigation = false;
    QFont font;
    MenuColours colours;
};

// Paints one item by the rules of its theme.
void paintMenuItem(QPainter &painter, const MenuItemPaint &item);

// The rectangle from left, top, right, bottom (right and bottom exclusive) within the item:
// never left or above it, cut at its right and bottom edges.
QRect itemRect(const QRect &item, int left, int top, int right, int bottom);

} // namespace Fensterkit::Internal
