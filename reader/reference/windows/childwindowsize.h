#pragma once

#include <QSize>

// The reference and extras windows are laid out for the sizes their design gives in twips
// for the whole window, caption and border included.
namespace ChildWindowSize {

constexpr int TwipsPerPixel = 15;
// What the caption and border of a fixed single-border window took of those sizes.
constexpr int CaptionAllowance = 30;
constexpr int BorderAllowance = 8;

constexpr QSize content(int widthTwips, int heightTwips)
{
    return QSize(widthTwips / TwipsPerPixel - BorderAllowance,
                 heightTwips / TwipsPerPixel - CaptionAllowance);
}

} // namespace ChildWindowSize

class QWidget;

namespace ChildWindowSize {
// Closes the window, or the child-window frame that holds it.
void close(QWidget *window);
} // namespace ChildWindowSize
