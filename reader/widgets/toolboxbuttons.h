#pragma once

#include <QColor>
#include <QString>

// What each of the toolbox's picture buttons stands for.
struct ToolboxButton
{
    QString tooltip;
    QString command;  // the menu item whose command the button runs; empty: none
    QString iconName; // freedesktop icon name; empty: no picture
    QString glyph;    // painted in place of a missing theme icon
    QColor colour;    // background of the painted picture
};

namespace ToolboxButtons {

constexpr int Count = 24;
// index 0..Count-1; any other index gives a button without command.
const ToolboxButton &at(int index);

} // namespace ToolboxButtons
