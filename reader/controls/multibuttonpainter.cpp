/*
 * Paints one button from a ButtonFace, which carries the look, state, palette, caption and
 * pictures. paint() fills the face unless the type lets the background through, draws the look
 * chosen by type, asks layout() where picture and caption go, then draws the picture, the caption
 * over it and lastly the dotted focus rectangle. Later steps cover earlier ones, so the order
 * matters. The looks share small line helpers that use fillRect and so don't depend on the pen.
 * The painter's font, pen and brush are left changed for the caller.
 */
#include "multibuttonpainter.h"

#include "buttonpicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace ButtonColours;

namespace {

// Shared by measuring in layout() and drawing in paintCaption(), so that both wrap alike.
// Qt::TextShowMnemonic turns a single "&" into an underline instead of giving it width.
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// Both ends are included. A reversed range draws nothing, which tiny buttons rely on: at width 4
// the rounded outline asks for 2..1.
void hline(QPainter &p, int x1, int x2, int y, const QColor &c)
{
    if (x2 >= x1)
        p.fillRect(x1, y, x2 - x1 + 1, 1, c);
}

void vline(QPainter &p, int x, int y1, int y2, const QColor &c)
{
    if (y2 >= y1)
        p.fillRect(x, y1, 1, y2 - y1 + 1, c);
}

// Bottom and right are drawn last, so bottomRight owns the top right and bottom left corner
// pixels. Swapping the two colours turns a raised edge into a sunken one.
void edge(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    hline(p, r.left(), r.right(), r.top(), topLeft);
    vline(p, r.left(), r.top(), r.bottom(), topLeft);
    hline(p, r.left(), r.right(), r.bottom(), bottomRight);
    vline(p, r.right(), r.top(), r.bottom(), bottomRight);
}

// These types get no face fill in paint(), so whatever lies behind the button stays visible.
bool isTransparentType(int type)
{
    return type == 11 || type == 15 || type == 16;
}

// The rounded look of types 3 and 4: its colours, so that both share one drawing.
struct RoundedColours
{
    QColor outline;
    QColor corner;
    // fill, bottom line, two top lines, side lines of the inner frame
    QColor hot[5];
    // Same order as hot, because innerFrame() reads either array by index.
    QColor focus[5];
};

// Fixed colours, built on the first call and reused. The palette still affects type 3 through
// xpFace, from which paintRounded() takes its body.
const RoundedColours &xpColours()
{
    static const RoundedColours c{fromNumber(7552000),
                                  fromNumber(8080656),
                                  {fromNumber(3257087), fromNumber(38631), fromNumber(13562879),
                                   fromNumber(9231359), fromNumber(7064575)},
                                  {fromNumber(15183500), fromNumber(15696491), fromNumber(16771022),
                                   fromNumber(16242621), fromNumber(15782325)}};
    return c;
}

// Derives the frames from the palette's hotFrame, so type 4 follows the colour scheme where type 3
// keeps its fixed frames.
RoundedColours ownRoundedColours(const ButtonPalette &pal)
{
    const QColor f = pal.hotFrame;
    const QColor l = lighten(f, 128);
    return RoundedColours{pal.darkShadow,
                          pal.shadow,
                          {l, f, lighten(f, 200), lighten(f, 160), f},
                          {lighten(f, 176), f, lighten(f, 220), lighten(f, 190), lighten(f, 96)}};
}

// The sides stop two pixels short of each corner and a single diagonal pixel joins them. At width
// 20 the top line runs from 2 to 17 and the corner pixels sit at 1 and 18. The pixels outside that
// diagonal keep what was painted before.
void roundedOutline(QPainter &p, int w, int h, const QColor &line, const QColor &corner)
{
    hline(p, 2, w - 3, 0, line);
    hline(p, 2, w - 3, h - 1, line);
    vline(p, 0, 2, h - 3, line);
    vline(p, w - 1, 2, h - 3, line);
    for (const QPoint &c : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        p.fillRect(c.x(), c.y(), 1, 1, corner);
}

// The two-pixel frame just inside the outline: orange while hot, blue for focus.
void innerFrame(QPainter &p, int w, int h, const QColor (&c)[5])
{
    // The names fix the meaning of each index. At height 20 the rows used are 1 and 2 on top, 17
    // (fill) and 18 (bottom) below.
    const QColor &fill = c[0], &bottom = c[1], &top1 = c[2], &top2 = c[3], &side = c[4];
    vline(p, 2, 3, h - 4, fill);
    vline(p, w - 3, 3, h - 4, fill);
    hline(p, 2, w - 3, h - 3, fill);
    hline(p, 2, w - 3, 1, top1);
    hline(p, 2, w - 3, 2, top2);
    hline(p, 2, w - 3, h - 2, bottom);
    vline(p, 1, 2, h - 3, side);
    vline(p, w - 2, 2, h - 3, side);
}

// Works from width and height with coordinates starting at 0, so the bounds must begin at the
// origin.
void paintRounded(QPainter &p, const ButtonFace &f, const RoundedColours &colours)
{
    const int w = f.bounds.width(), h = f.bounds.height();
    const auto sh = [&f](const QColor &c, int amount) {
        return shade(c, amount, true, f.softBevel);
    };
    const QColor xp = f.palette.xpFace;
    // Disabled comes first and returns, so hot, pressed, focus and default have no influence on
    // it.
    if (!f.enabled) {
        p.fillRect(f.bounds, sh(xp, -24));
        roundedOutline(p, w, h, sh(xp, -84), sh(xp, -72));
        return;
    }
    const bool pressed = f.pressed;
    const QColor base = pressed ? sh(xp, -32) : xp;
    // One line per row, with the shade growing down to -25. At height 25 the top row gets -1 and
    // the bottom row -25; pressed counts backwards, giving -25 on top and -1 at the bottom.
    for (int i = 1; i <= h; ++i) {
        const int step = pressed ? h + 1 - i : i;
        hline(p, 0, w - 1, i - 1, sh(base, -qRound(25.0 * step / h)));
    }
    // Must follow the gradient, whose rows span the full width and would cover the outline.
    roundedOutline(p, w, h, colours.outline, colours.corner);
    // Hot wins over focus, and focus over the pressed bevel. A button pressed under the mouse
    // therefore shows its press through the reversed gradient, not through the bevel lines.
    if (f.hot) {
        innerFrame(p, w, h, colours.hot);
    } else if (f.showFocusRect && (f.focused || f.isDefault)) {
        // A default button gets this frame even without the focus.
        innerFrame(p, w, h, colours.focus);
    } else if (pressed) {
        hline(p, 2, w - 3, h - 2, sh(base, 16));
        vline(p, w - 2, 2, h - 3, sh(base, 10));
        hline(p, 2, w - 3, 1, sh(base, -48));
        vline(p, 1, 2, h - 3, sh(base, -32));
    } else {
        hline(p, 2, w - 3, 1, sh(xp, 16));
        hline(p, 2, w - 3, 2, sh(xp, 10));
        hline(p, 2, w - 3, h - 2, sh(xp, -48));
        hline(p, 2, w - 3, h - 3, sh(xp, -32));
        vline(p, w - 2, 2, h - 3, sh(xp, -36));
        vline(p, w - 3, 3, h - 4, sh(xp, -24));
        vline(p, 1, 2, h - 3, sh(xp, -5));
        vline(p, 2, 3, h - 4, sh(xp, -10));
    }
}

// Shared by types 9 and 12; gradient is set for type 12 and affects just the idle and disabled
// states.
void paintOffice(QPainter &p, const ButtonFace &f, bool gradient)
{
    const ButtonPalette &pal = f.palette;
    // Without the gradient nothing is drawn here, and the face filled by paint() is the whole
    // look.
    if (!(f.enabled && (f.hot || f.pressed))) {
        if (gradient) {
            QLinearGradient g(0, 0, 0, f.bounds.height());
            g.setColorAt(0, pal.highlight);
            g.setColorAt(1, pal.face);
            p.fillRect(f.bounds, g);
        }
        return;
    }
    QColor fill = pal.hotFill;
    // With own colours the pressed fill is a shade of hotFill; other schemes take a lightened
    // hotFrame.
    if (f.pressed)
        fill = f.scheme == ButtonPalette::OwnColours ? shade(pal.hotFill, -32, false, f.softBevel)
                                                     : lighten(pal.hotFrame, 128);
    p.fillRect(f.bounds.adjusted(1, 1, -1, -1), fill);
    edge(p, f.bounds, pal.hotFrame, pal.hotFrame);
}

// The look of types 1, 2, 5 and 14, which have no case in paintLook(): a two-pixel bevel whose
// colours change sides when pressed.
void paintClassic(QPainter &p, const ButtonFace &f)
{
    const ButtonPalette &pal = f.palette;
    const QRect outer = f.bounds;
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (f.pressed) {
        edge(p, outer, pal.darkShadow, pal.highlight);
        edge(p, inner, pal.shadow, pal.light);
    } else {
        edge(p, outer, pal.highlight, pal.darkShadow);
        edge(p, inner, pal.light, pal.shadow);
    }
    // A third ring, two pixels in from the bounds, so the bevel stays intact around it.
    if (f.type == 14 && f.hot && f.enabled)
        edge(p, inner.adjusted(1, 1, -1, -1), pal.hotFrame, pal.hotFrame);
}

void paintLook(QPainter &p, const ButtonFace &f)
{
    const ButtonPalette &pal = f.palette;
    // Keeps a disabled button from reacting to hot or, in the cases that test it, to pressed.
    const bool live = f.enabled;
    switch (f.type) {
    case 3:
        paintRounded(p, f, xpColours());
        return;
    case 4:
        paintRounded(p, f, ownRoundedColours(pal));
        return;
    case 8:
        // Pressed is tested before hot because a button under the mouse is usually both. Idle
        // draws no edge.
        if (live && f.pressed)
            edge(p, f.bounds, pal.shadow, pal.highlight);
        else if (live && f.hot)
            edge(p, f.bounds, pal.highlight, pal.shadow);
        return;
    case 9:
        paintOffice(p, f, false);
        return;
    case 12:
        paintOffice(p, f, true);
        return;
    case 6:
        // The frame is permanent and hot changes its colour; pressing adds a sunken edge inside
        // it.
        edge(p, f.bounds, live && f.hot ? pal.hotFrame : pal.shadow,
             live && f.hot ? pal.hotFrame : pal.shadow);
        if (live && f.pressed)
            edge(p, f.bounds.adjusted(1, 1, -1, -1), pal.shadow, pal.highlight);
        return;
    case 7:
        if (live && (f.hot || f.pressed))
            p.fillRect(f.bounds, f.pressed ? pal.shadow : pal.light);
        return;
    case 10:
        if (live && f.pressed)
            edge(p, f.bounds, pal.shadow, pal.highlight);
        else
            edge(p, f.bounds, pal.highlight, live && f.hot ? pal.darkShadow : pal.shadow);
        return;
    case 13: {
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres a one-pixel pen on the outermost pixels: bounds of 0..20
        // become 0.5..19.5, and the stroke reaches exactly 0 and 20.
        const QRectF r = QRectF(f.bounds).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(0, 0, 0, f.bounds.height());
        g.setColorAt(0, f.pressed ? pal.shadow : pal.highlight);
        g.setColorAt(1, f.pressed ? pal.light : pal.shadow);
        p.setBrush(g);
        p.setPen(QPen(live && f.hot ? pal.hotFrame : pal.darkShadow, live && f.hot ? 2 : 1));
        p.drawEllipse(r);
        // Switched off again so that the picture and the dotted focus rectangle drawn later keep
        // hard edges.
        p.setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    case 11:
    case 15:
    case 16:
        if (live && (f.hot || f.pressed)) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(pal.hotFrame, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(f.bounds).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        return;
    default:
        paintClassic(p, f);
        return;
    }
}

// Picks the colour from which paintCaption() shades its relief copies, so that they suit the
// ground the caption stands on.
QColor reliefBase(const ButtonFace &f)
{
    if (f.type == 3 || f.type == 4 || f.type == 14)
        return f.palette.xpFace;
    if (f.type == 9 && f.hot && f.scheme == ButtonPalette::System)
        return f.palette.hotFill;
    return f.palette.face;
}

void paintCaption(QPainter &p, const ButtonFace &f, QRect r)
{
    if (f.caption.isEmpty())
        return;
    p.setFont(f.font);
    const ButtonPalette &pal = f.palette;
    // paintPicture() makes the same one-pixel shift, so caption and picture move together.
    if (f.pressed && f.enabled)
        r.translate(1, 1);
    const auto text = [&](const QRect &at, const QColor &c) {
        p.setPen(c);
        p.drawText(at, TextFlags, f.caption);
    };
    // The relief copies go down before the caption itself, which covers their middle. Effect 1
    // puts dark at the lower right and bright at the upper left, 2 swaps them, and 3 draws just
    // the dark lower right copy; 0 draws none.
    if (f.specialEffect >= 1 && f.specialEffect <= 3) {
        const QColor base = reliefBase(f);
        const QColor dark = shade(base, -40, false, f.softBevel);
        const QColor bright = shade(base, 40, false, f.softBevel);
        text(r.translated(1, 1), f.specialEffect == 2 ? bright : dark);
        if (f.specialEffect != 3)
            text(r.translated(-1, -1), f.specialEffect == 2 ? dark : bright);
    }
    if (!f.enabled) {
        if (f.type == 3)
            text(r, shade(pal.xpFace, -104, true, f.softBevel));
        else if (f.type == 9)
            text(r, pal.shadow);
        else {
            // The bright copy comes first, so the shadow-coloured text lies on top and looks
            // etched.
            text(r.translated(1, 1), pal.highlight);
            text(r, pal.shadow);
        }
        return;
    }
    text(r, f.hot || f.pressed ? pal.hotText : pal.text);
}

void paintPicture(QPainter &p, const ButtonFace &f, QRect at)
{
    // Type 9 keeps the normal picture while hot because it shows that state by lifting the picture
    // instead.
    const bool over = f.hot && f.enabled && !f.pictureOver.isNull() && f.type != 9;
    const QImage &source = over ? f.pictureOver : f.picture;
    if (source.isNull())
        return;
    const ButtonPalette &pal = f.palette;
    if (f.pressed && f.enabled)
        at.translate(1, 1);
    const auto draw = [&](const QPoint &to, ButtonPicture::Mode mode, const QColor &colour) {
        // The image is scaled to the rectangle that layout() sized from the normal picture: with a
        // 16x16 normal picture, a 32x32 hot one is drawn at 16x16.
        p.drawImage(QRect(to, at.size()),
                    ButtonPicture::render(source, mode, f.useMask, pal.mask, pal.face, colour));
    };
    using Mode = ButtonPicture::Mode;
    if (!f.enabled) {
        if (f.useGreyscale) {
            draw(at.topLeft(), Mode::Greyscale, {});
        } else {
            // Same etched effect as the disabled caption: a highlight silhouette one pixel down
            // and right, then the shadow one over it.
            draw(at.topLeft() + QPoint(1, 1), Mode::DarkSilhouette, pal.highlight);
            draw(at.topLeft(), Mode::DarkSilhouette, pal.shadow);
        }
        return;
    }
    if (f.type == 9 && f.hot && !f.pressed) {
        // The silhouette moves down and right and the picture up and left, so they lie two pixels
        // apart and the picture seems to float. Pressing ends the lift.
        draw(at.topLeft() + QPoint(1, 1), Mode::Silhouette, pal.shadow);
        draw(at.topLeft() - QPoint(1, 1), Mode::Plain, {});
        return;
    }
    draw(at.topLeft(), f.type == 9 && !f.hot ? Mode::Washed : Mode::Plain, {});
}

} // namespace

namespace MultiButtonPainter {

// The area for content and the dotted focus rectangle, inside the look's edges. For bounds of
// 100x30 at the origin, type 8 gives 94x24 at (3,3), type 14 gives 90x20 at (6,6) and type 2 gives
// 92x22 at (4,4).
QRect drawingRect(int type, const QRect &bounds)
{
    if (type >= 7 && type <= 13)
        return bounds.adjusted(3, 3, -3, -3);
    if (type == 14)
        return bounds.adjusted(5, 5, -5, -5).translated(1, 1);
    return bounds.adjusted(4, 4, -4, -4);
}

Layout layout(const ButtonFace &f)
{
    const QRect area = drawingRect(f.type, f.bounds);
    QSize pic;
    // Converts device pixels to logical ones: a 32x32 picture with a ratio of 2 takes up 16x16.
    if (!f.picture.isNull())
        pic = f.picture.size() / f.picture.devicePixelRatio();
    const QFontMetrics metrics(f.font);
    // Without a picture the position is treated as 4, so the caption is centred with no gap
    // reserved.
    const int pos = pic.isEmpty() ? 4 : f.picturePosition;
    // The space the caption may wrap in once picture and gap are taken off. The minimum of 1 keeps
    // the rectangle valid when the picture is larger than the area.
    QRect room = area;
    if (pos == 0 || pos == 1)
        room.setWidth(qMax(1, area.width() - pic.width() - 4));
    else if (pos == 2 || pos == 3)
        room.setHeight(qMax(1, area.height() - pic.height() - 2));
    const QSize text =
        f.caption.isEmpty() ? QSize() : metrics.boundingRect(room, TextFlags, f.caption).size();
    Layout out;
    // Content larger than the area gets a negative offset and spills over on both sides.
    const auto centred = [&area](const QSize &size) {
        return QRect(area.left() + (area.width() - size.width()) / 2,
                     area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
    };
    // Both rectangles are centred on the same point; since paint() draws the picture first, the
    // caption lies over it.
    if (pos == 4 || f.caption.isEmpty()) {
        out.caption = centred(text);
        out.picture = centred(pic);
        return out;
    }
    if (pos == 0 || pos == 1) {
        // Picture and caption are centred as one block. In a 94x24 area at (3,3), a 40x14 text and
        // a 16x16 picture make a 60x16 block at (20,7); position 0 puts the picture at x 20 and
        // the caption at x 40, y 8.
        const QRect block =
            centred(QSize(text.width() + 4 + pic.width(), qMax(text.height(), pic.height())));
        const int picTop = block.top() + (block.height() - pic.height()) / 2;
        const int textTop = block.top() + (block.height() - text.height()) / 2;
        if (pos == 0) {
            out.picture = QRect(QPoint(block.left(), picTop), pic);
            out.caption = QRect(QPoint(block.left() + pic.width() + 4, textTop), text);
        } else {
            out.caption = QRect(QPoint(block.left(), textTop), text);
            out.picture = QRect(QPoint(block.left() + text.width() + 4, picTop), pic);
        }
        return out;
    }
    // The stacked form, with a gap of 2. The same text and picture make a 40x32 block; position 2
    // puts the picture 12 in from its left and the caption 18 below its top.
    const QRect block =
        centred(QSize(qMax(text.width(), pic.width()), text.height() + 2 + pic.height()));
    const int picLeft = block.left() + (block.width() - pic.width()) / 2;
    const int textLeft = block.left() + (block.width() - text.width()) / 2;
    if (pos == 2) {
        out.picture = QRect(QPoint(picLeft, block.top()), pic);
        out.caption = QRect(QPoint(textLeft, block.top() + pic.height() + 2), text);
    } else {
        out.caption = QRect(QPoint(textLeft, block.top()), text);
        out.picture = QRect(QPoint(picLeft, block.top() + text.height() + 2), pic);
    }
    return out;
}

void paint(QPainter &p, const ButtonFace &f)
{
    if (!isTransparentType(f.type))
        p.fillRect(f.bounds, f.palette.face);
    paintLook(p, f);
    const Layout at = layout(f);
    paintPicture(p, f, at.picture);
    paintCaption(p, f, at.caption);
    // Tests the real focus only, so a default button without it gets no dotted rectangle.
    if (f.showFocusRect && f.focused && f.enabled) {
        p.setPen(QPen(f.palette.text, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the reduction by 1.
        p.drawRect(drawingRect(f.type, f.bounds).adjusted(0, 0, -1, -1));
    }
}

} // namespace MultiButtonPainter
