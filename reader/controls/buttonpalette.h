#pragma once

#include <QColor>

// The colours a multi-style button draws with, derived from its scheme and its own colours.
// Colour numbers of the property set keep red in the low byte (R + 256 G + 65536 B).
struct ButtonPalette
{
    enum Scheme { System = 1, OwnColours = 2, Fixed = 3, Container = 4 };

    QColor face;
    QColor hotFace;
    QColor text;
    QColor hotText;
    QColor shadow;
    QColor light;
    QColor highlight;
    QColor darkShadow;
    QColor hotFrame;
    QColor hotFill;
    QColor mask;
    QColor xpFace;

    // What the palette is computed from. containerFace/containerText stand for the parent's
    // colours (scheme 4); the system colours come from the application palette.
    struct Source
    {
        int scheme = System;
        int buttonType = 2;
        bool softBevel = false;
        QColor backColor;
        QColor backOver;
        QColor foreColor;
        QColor foreOver;
        QColor maskColor;
        QColor containerFace;
        QColor containerText;
    };
    static ButtonPalette derive(const Source &source);
};

namespace ButtonColours {

QColor fromNumber(int bgr);
int toNumber(const QColor &colour);
// Adds amount to red, green and blue (blue in proportion to itself when relative), clamped
// on the side the amount points to; softBevel halves the amount first.
QColor shade(const QColor &colour, int amount, bool relative = false, bool softBevel = false);
// Moves every channel towards white: level + (255 - level) * c / 255.
QColor lighten(const QColor &colour, int level);

} // namespace ButtonColours
