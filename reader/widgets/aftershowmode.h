#pragma once

class QWidget;

// What a list window does with itself after it has shown a passage in a view.
namespace AfterShowMode {

enum Mode { Normal = 0, Minimise = 1, BringToFront = 2 };

// Normal: nothing. Minimise: the caption flashes, the window goes to an icon. BringToFront:
// on top of its siblings, shown, neither activated nor moved. Any other mode does nothing.
// A list window inside a child-window frame acts through that frame.
void apply(QWidget *window, int mode);

} // namespace AfterShowMode
