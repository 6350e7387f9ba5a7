#pragma once

class QMdiArea;
class QMdiSubWindow;

// The arrangements of the "Fenster" menu, applied to the child windows of an area.
namespace ChildWindows {

// The open windows over the full width of the area, one below the other; the active first.
void tileOneBelowOther(QMdiArea *area);
// The open windows over the full height of the area, side by side.
void tileSideBySide(QMdiArea *area);
// The minimised windows in rows along the bottom of the area.
void arrangeIcons(QMdiArea *area);

// Moves a window back into the area where it sticks out, so that its caption and buttons
// stay reachable: now, and again whenever the window grows.
void keepInside(QMdiArea *area, QMdiSubWindow *window);

} // namespace ChildWindows
