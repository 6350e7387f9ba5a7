#pragma once

#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Child windows of one fixed size: the book view, the reference, search, list and extras
// windows.
namespace FixedFrame {

// The area maximises a window activated while the active one is maximised; a window of one
// size keeps it instead, and the maximised window stays as it is.
void keepSizeOnActivation(QMdiSubWindow *frame);
// Adds window to the area in a frame of its own with flags, which keeps its size so.
QMdiSubWindow *add(QMdiArea *area, QWidget *window, Qt::WindowFlags flags);

} // namespace FixedFrame
