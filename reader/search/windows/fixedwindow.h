#pragma once

class QWidget;

// The search and list windows have a fixed border and change only their height, which the
// design gives in twips for the whole window, caption and border included.
namespace FixedWindow {

constexpr int TwipsPerPixel = 15;
// What the caption and border of a fixed single-border window took of that height.
constexpr int CaptionAllowance = 30;

// The height left for the window's contents.
constexpr int contentHeight(int windowTwips)
{
    return windowTwips / TwipsPerPixel - CaptionAllowance;
}

// Gives the window a fixed size for its contents, and its child-window frame, if it has one,
// the size that holds them with the frame's own caption and border.
void setContentSize(QWidget *window, int width, int height);
// The same size as the smallest the window takes: the reader may widen it, and make it higher
// where growsHigher. The window and its frame take exactly the given height.
void setMinimumContentSize(QWidget *window, int width, int height, bool growsHigher);

} // namespace FixedWindow
