#pragma once

#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Child windows of one fixed size: the book view, the reference, search, list and extras
// windows.
namespace FixedFrame {

// A fixed single border: caption, system menu, minimise and close, no maximise button.
inline constexpr Qt::WindowFlags SingleBorder =
    Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowCloseButtonHint;

// Some windows change only their height, which the design gives in twips for the whole
// window, caption and border included.
inline constexpr int TwipsPerPixel = 15;
// What the caption and border of a fixed single-border window took of that height.
inline constexpr int CaptionAllowance = 30;

// The height left for the window's contents.
constexpr int contentHeight(int windowTwips)
{
    return windowTwips / TwipsPerPixel - CaptionAllowance;
}

// The area maximises a window activated while the active one is maximised; a window of one
// size keeps it instead, and the maximised window stays as it is.
void keepSizeOnActivation(QMdiSubWindow *frame);
// Adds window to the area in a frame of its own with flags, which keeps its size so.
QMdiSubWindow *add(QMdiArea *area, QWidget *window, Qt::WindowFlags flags);
// Adds window as add() does and shows it active with the program's picture, closing deletes
// it; the frame holds the window's present size, cannot be resized and stays inside the area.
QMdiSubWindow *open(QMdiArea *area, QWidget *window, Qt::WindowFlags flags = SingleBorder);

// Gives the frame of window, if it has one, the size that holds window with the frame's own
// caption and border, and keeps it at that.
void fitToWindow(QWidget *window);
// Gives the window a fixed size for its contents, and its frame the size that holds them.
void setContentSize(QWidget *window, int width, int height);
// The same size as the smallest the window takes: the reader may widen it, and make it higher
// where growsHigher. The window and its frame take exactly the given height.
void setMinimumContentSize(QWidget *window, int width, int height, bool growsHigher);

} // namespace FixedFrame
