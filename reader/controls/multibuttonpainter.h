#pragma once

#include "buttonpalette.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// Everything one drawing of a multi-style button depends on.
struct ButtonFace
{
    int type = 2;
    int scheme = ButtonPalette::System;
    ButtonPalette palette;
    QRect bounds; // the whole button
    QString caption;
    QFont font;
    QImage picture;     // PictureNormal, or empty
    QImage pictureOver; // PictureOver, or empty
    int picturePosition = 0;
    bool useMask = true;
    bool useGreyscale = false;
    bool softBevel = false;
    int specialEffect = 0;
    bool showFocusRect = true;
    bool hot = false;
    bool pressed = false;
    bool enabled = true;
    bool focused = false;
    bool isDefault = false;
};

// Draws the looks of the multi-style button: 8 flat with an edge while hot, 9 with a
// highlighted frame and tinted fill while hot, 3 a rounded gradient with an orange hot frame;
// the other types get classic, flat, rounded or transparent forms of their own.
namespace MultiButtonPainter {

// The drawing rectangle: the bounds inset by 3 (types 7 to 13), by 5 and moved by (1, 1)
// (type 14) or by 4.
QRect drawingRect(int type, const QRect &bounds);
// Caption block and picture position for the given layout (0 left, 1 right, 2 above,
// 3 below, 4 centred behind the caption).
struct Layout
{
    QRect caption;
    QRect picture;
};
Layout layout(const ButtonFace &face);
void paint(QPainter &painter, const ButtonFace &face);

} // namespace MultiButtonPainter
