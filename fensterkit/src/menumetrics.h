#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QFont;

namespace Fensterkit::Internal {

struct OwnerDrawnMenu;

// Item sizes of the two themes. Theme is 0 (the classic look) or 1 (the light look).
namespace MenuMetrics {

enum Theme { Classic = 0, Light = 1 };

// Four spaces, the caption, a gap of six (classic) or nine (light) spaces and the shortcut
// when there is one, four spaces.
QString measuredText(const QString &caption, const QString &shortcut, int theme);
// The form font's family at 8 point for dpiY (or the form font's size when larger), bold
// for the default item.
QFont measuringFont(const QFont &formFont, int dpiY, bool isDefault);
// The separator caption font: 11 pixels high, medium weight.
QFont separatorFont(const QFont &formFont);

// The size of one item that is not part of the window menu.
QSize itemSize(const OwnerDrawnMenu &record, int theme, const QFont &formFont, int dpiY);
// The size of every non-separator item of a window menu: the largest text width plus 32 and
// the largest text height plus 4 over all of them; an empty text counts as "Close  Alt+F4".
QSize windowMenuItemSize(const QList<const OwnerDrawnMenu *> &items, int theme,
                         const QFont &formFont, int dpiY);

} // namespace MenuMetrics
} // namespace Fensterkit::Internal
