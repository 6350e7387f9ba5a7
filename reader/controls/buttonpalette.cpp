/*
 * Computes a button's full set of colours from its scheme. The base colours come from the button,
 * its container, fixed numbers or the application palette; for the first two, bevel colours are
 * then shaded from the face. Each call reads the application palette afresh and keeps nothing, so
 * a result does not follow later palette changes.
 */
#include "buttonpalette.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace ButtonColours {

QColor fromNumber(int bgr)
{
    // Red is the lowest byte: 8388608 is 0x800000, which gives red 0, green 0 and blue 128, a dark
    // blue.
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

int toNumber(const QColor &colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

QColor shade(const QColor &colour, int amount, bool relative, bool softBevel)
{
    // Integer halving drops the fraction towards zero: 47 becomes 23, and -64 becomes -32.
    if (softBevel)
        amount /= 2;
    const auto clamp = [amount](int c) { return amount >= 0 ? std::min(c, 255) : std::max(c, 0); };
    const int blue = colour.blue();
    // With amount 48, a blue of 96 becomes 144 in the plain form, but 96 + 48 * 96 / 192 = 120 in
    // the relative one.
    const int newBlue = relative ? blue + amount * blue / 192 : blue + amount;
    return QColor(clamp(colour.red() + amount), clamp(colour.green() + amount), clamp(newBlue));
}

QColor lighten(const QColor &colour, int level)
{
    // At level 176, 0 becomes 176, 100 becomes 176 + 79 * 100 / 255 = 206, and 255 stays 255.
    const auto channel = [level](int c) { return std::min(255, level + (255 - level) * c / 255); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

} // namespace ButtonColours

using namespace ButtonColours;

ButtonPalette ButtonPalette::derive(const Source &s)
{
    const QPalette system = QGuiApplication::palette();
    const auto shaded = [&s](const QColor &c, int amount) {
        return shade(c, amount, false, s.softBevel);
    };
    ButtonPalette p;
    switch (s.scheme) {
    case OwnColours:
    case Container:
        if (s.scheme == OwnColours) {
            p.face = s.backColor;
            p.hotFace = s.backOver.isValid() ? s.backOver : s.backColor;
            p.text = s.foreColor;
            p.hotText = s.foreOver.isValid() ? s.foreOver : s.foreColor;
        } else {
            p.face = p.hotFace = s.containerFace;
            p.text = p.hotText = s.containerText;
        }
        // The face must be set before this point. A face channel of 192 gives 128 for the shadow,
        // 223 for the light and 0 for the dark shadow, without the soft bevel.
        p.shadow = shaded(p.face, -64);
        p.light = shaded(p.face, 31);
        p.highlight = shaded(p.face, 47);
        p.darkShadow = shaded(p.face, -192);
        if (s.scheme == OwnColours) {
            p.hotFrame = shaded(p.face, -128);
            p.hotFill = p.face;
        } else {
            p.hotFrame = system.color(QPalette::Highlight);
            p.hotFill = lighten(p.hotFrame, 176);
        }
        break;
    case Fixed:
        p.face = p.hotFace = fromNumber(12632256);
        p.shadow = fromNumber(8421504);
        p.light = fromNumber(14671839);
        p.darkShadow = Qt::black;
        p.highlight = Qt::white;
        p.text = p.hotText = Qt::black;
        p.hotFrame = fromNumber(8388608);
        p.hotFill = fromNumber(13741485);
        break;
    // Takes System and also any scheme number that has no case of its own.
    default:
        p.face = p.hotFace = system.color(QPalette::Button);
        p.shadow = system.color(QPalette::Mid);
        p.light = system.color(QPalette::Midlight);
        p.darkShadow = system.color(QPalette::Shadow);
        p.highlight = system.color(QPalette::Light);
        p.text = p.hotText = system.color(QPalette::ButtonText);
        p.hotFrame = system.color(QPalette::Highlight);
        p.hotFill = lighten(p.hotFrame, 176);
        break;
    }
    p.mask = s.maskColor;
    p.xpFace = shade(p.face, 48, s.buttonType == 3, s.softBevel);
    return p;
}
