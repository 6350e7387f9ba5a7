/*
 * Paints one menu item in the classic or the light look from the colours, font, picture and flags
 * handed in with it. paintMenuItem brackets the work with a save and restore of the painter and
 * uses a temporary ItemPainter, which sends the item to the separator, enabled or disabled
 * routine. These routines build the item up from its ground, so the order of steps matters: later
 * ones cover earlier ones. Coordinates are offsets from the item's edges; fill and frame clip to
 * the item, while texts, pictures and glyphs are not clipped here.
 */
#include "menupainter.h"

#include "menuglyphs.h"
#include "menumetrics.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace Fensterkit::Internal {

// Right and bottom are exclusive, but the corner QRect takes is inclusive, hence the minus one:
// left 0 and right 20 give columns 0 to 19. Whatever lies outside the item is cut off.
QRect itemRect(const QRect &item, int left, int top, int right, int bottom)
{
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    return r.intersected(item);
}

namespace {

constexpr int Picture = 16;

// Paints the rules for one item; L, T, R, B are the item's edges (R and B exclusive).
class ItemPainter
{
public:
    // Keeps references to the painter and the item, so it must not outlive either.
    ItemPainter(QPainter &p, const MenuItemPaint &item)
        : p(p)
        , it(item)
        , c(item.colours)
        , L(item.rect.left())
        , T(item.rect.top())
        , R(item.rect.left() + item.rect.width())
        , B(item.rect.top() + item.rect.height())
        , dpr(p.device() ? p.device()->devicePixelRatioF() : 1.0)
    {
    }

    void paint();

private:
    bool light() const { return it.theme == MenuMetrics::Light; }
    void fill(int l, int t, int r, int b, const QColor &colour)
    {
        p.fillRect(itemRect(it.rect, l, t, r, b), colour);
    }
    void frame(int l, int t, int r, int b, const QColor &colour);
    void ditherBox(const QColor &background, const QColor &foreground);
    void sunkenOuter(const QRect &r);
    void raisedInner(const QRect &r);
    void text(int l, int t, int r, int b, const QString &s, const QColor &colour, int flags);
    void caption(int l, int t, int r, int b, int shortcutLeft, int shortcutRight, int shortcutB,
                 const QColor &colour);
    void picture(int x, int y, QIcon::Mode mode = QIcon::Normal);
    void silhouette(int x, int y, const QColor &colour);
    void glyph(Glyph g, int x, int y, const QColor &colour);
    void embossedGlyph(Glyph g, int x, int y);
    void arrow(const QColor &colour, int bottom);

    void paintEnabled();
    void paintDisabled();
    void paintSeparator();

    QPainter &p;
    const MenuItemPaint &it;
    const MenuColours &c;
    // R and B are computed from width and height because QRect's own right() and bottom() are one
    // less.
    const int L, T, R, B;
    // Glyphs and silhouettes are rendered at this ratio so that they match the target's device
    // pixels.
    const qreal dpr;
};

void ItemPainter::frame(int l, int t, int r, int b, const QColor &colour)
{
    const QRect f = itemRect(it.rect, l, t, r, b);
    // The edges are a fixed pixel thick, so without this test a rectangle of no height would still
    // leave lines behind.
    if (f.isEmpty())
        return;
    p.fillRect(f.left(), f.top(), f.width(), 1, colour);
    p.fillRect(f.left(), f.bottom(), f.width(), 1, colour);
    p.fillRect(f.left(), f.top(), 1, f.height(), colour);
    p.fillRect(f.right(), f.top(), 1, f.height(), colour);
}

// Shadow on top and left, white on bottom and right. The white strips come last and take the two
// corners they share with the shadow.
void ItemPainter::sunkenOuter(const QRect &r)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, c.buttonShadow);
    p.fillRect(r.left(), r.top(), 1, r.height(), c.buttonShadow);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::white);
    p.fillRect(r.right(), r.top(), 1, r.height(), Qt::white);
}

void ItemPainter::raisedInner(const QRect &r)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, Qt::white);
    p.fillRect(r.left(), r.top(), 1, r.height(), Qt::white);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, c.buttonShadow);
    p.fillRect(r.right(), r.top(), 1, r.height(), c.buttonShadow);
}

void ItemPainter::ditherBox(const QColor &background, const QColor &foreground)
{
    // Every second column of the 8x8 pattern set; the box has a sunken outer edge.
    const QRect box = itemRect(it.rect, L, T, L + 20, T + 20);
    p.fillRect(box, background);
    // Equal colours ask for a plain box, which a selected or disabled classic item uses.
    if (foreground != background) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // Counted from the box's left edge, so the pattern looks the same wherever the
                // item stands.
                if ((x - box.left()) % 2 == 0)
                    p.fillRect(x, y, 1, 1, foreground);
            }
        }
    }
    sunkenOuter(box);
}

void ItemPainter::text(int l, int t, int r, int b, const QString &s, const QColor &colour,
                       int flags)
{
    p.setPen(colour);
    // Draws in the painter's current font. A text wider than the rectangle runs on past it instead
    // of being cut.
    p.drawText(QRect(QPoint(l, t), QPoint(r - 1, b - 1)),
               flags | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, s);
}

void ItemPainter::caption(int l, int t, int r, int b, int shortcutLeft, int shortcutRight,
                          int shortcutB, const QColor &colour)
{
    text(l, t, r, b, it.caption, colour,
         Qt::AlignLeft | (it.showMnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic));
    // The shortcut gets no mnemonic flag, so an ampersand in it is drawn as it stands.
    if (!it.shortcut.isEmpty())
        text(shortcutLeft, t, shortcutRight, shortcutB, it.shortcut, colour, Qt::AlignRight);
}

void ItemPainter::picture(int x, int y, QIcon::Mode mode)
{
    it.picture.paint(&p, QRect(x, y, Picture, Picture), Qt::AlignCenter, mode);
}

void ItemPainter::silhouette(int x, int y, const QColor &colour)
{
    // Every pixel that differs from white after drawing onto white takes the colour.
    QImage image(QSize(Picture, Picture) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    {
        // The inner block ends this painter before the pixels are read and rewritten directly.
        QPainter ip(&image);
        it.picture.paint(&ip, QRect(0, 0, Picture, Picture));
    }
    // White parts of the picture itself vanish with the ground, while a half-transparent edge
    // pixel takes the full colour. The colour is written without premultiplying, so it has to be
    // opaque.
    const QRgb white = qRgb(255, 255, 255);
    for (int py = 0; py < image.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px)
            line[px] = line[px] == white ? qRgba(0, 0, 0, 0) : colour.rgba();
    }
    p.drawImage(QPoint(x, y), image);
}

void ItemPainter::glyph(Glyph g, int x, int y, const QColor &colour)
{
    p.drawPixmap(QPoint(x, y), glyphPixmap(g, colour, dpr));
}

void ItemPainter::embossedGlyph(Glyph g, int x, int y)
{
    // The light copy goes first, one pixel down and right, so that the dark glyph covers all but
    // its rim.
    glyph(g, x + 1, y + 1, c.highlightText);
    glyph(g, x, y, c.buttonShadow);
}

void ItemPainter::arrow(const QColor &colour, int bottom)
{
    const QRect area = itemRect(it.rect, R - 18, T + 1, R, bottom);
    // Centres the glyph vertically: a classic item 20 high leaves an area of 18, so the arrow
    // starts at T + 1 + 1; a light one of 22 leaves 20 and it starts at T + 3.
    glyph(Glyph::Arrow, area.left(), area.top() + (area.height() - Picture) / 2, colour);
}

void ItemPainter::paint()
{
    if (it.isSeparator)
        paintSeparator();
    else if (it.enabled)
        paintEnabled();
    else
        paintDisabled();
}

void ItemPainter::paintEnabled()
{
    const bool P = !it.picture.isNull();
    const bool C = it.checked;
    const bool sel = it.selected;
    const QColor S = c.selectionBlend();
    if (!light()) {
        // With a picture or check mark, ground and highlight start at L + 21, so the selection
        // stops short of the box painted further down.
        fill(P || C ? L + 21 : L, T, R, B, c.menu);
        if (sel)
            fill(P || C ? L + 21 : L, T, R, B, c.highlight);
        const QColor textColour = sel ? c.highlightText : c.menuText;
        caption(L + 23, T, R, B, L + 23, R - 20, B, textColour);
        // A check mark wins over the picture for the box: dithered normally, plain when selected.
        // A picture, if there is one, is then drawn into it in place of the check mark.
        if (C)
            ditherBox(c.menu, sel ? c.menu : c.highlightText);
        else if (P && !sel)
            fill(L, T, L + 20, B, c.menu);
        else if (P && sel) {
            // An unchecked picture gets a raised edge only while its item is selected.
            fill(L, T, L + 20, T + 20, c.menu);
            raisedInner(itemRect(it.rect, L, T, L + 20, T + 20));
        }
        if (P)
            picture(L + 2, T + 2);
        else if (C)
            glyph(Glyph::CheckMark, L + 2, T + 2, c.menuText);
        if (it.hasSubmenu)
            arrow(textColour, B - 1);
        return;
    }

    // With a picture or check mark the left column is painted later, after the selection;
    // otherwise it is laid now and the selection tint may cover it.
    if (P || C) {
        fill(L + 24, T, R, B, MenuColours::lightBackground());
    } else {
        fill(L, T, R, B, MenuColours::lightBackground());
        fill(L, T, L + 24, T + 22, MenuColours::lightColumn());
    }
    if (sel)
        fill(P || C ? L + 24 : L, T + 1, R, B - 1, S);
    caption(L + 33, T + 1, R, B - 1, L + 29, R - 20, B - 1, c.menuText);
    if (C) {
        fill(L, T, L + 24, B, MenuColours::lightColumn());
        fill(L + 1, T + 1, L + 25, T + 21,
             sel ? MenuColours::lightCheckedSelected() : MenuColours::lightChecked());
        frame(L + 2, T + 1, L + 24, T + 21, c.highlight);
    } else if (P) {
        // The column is laid and then tinted, so that the selection joins the part that began at L
        // + 24 and spans the whole row.
        fill(L, T, L + 24, B, MenuColours::lightColumn());
        if (sel)
            fill(L, T + 1, L + 24, B - 1, S);
    }
    if (P) {
        // A selected, unchecked picture seems to lift: it moves from (4, 3) to (3, 2) and its
        // silhouette falls at (5, 4) as a shadow.
        if (!sel || C) {
            picture(L + 4, T + 3);
        } else {
            silhouette(L + 5, T + 4, MenuColours::lightPictureShadow());
            picture(L + 3, T + 2);
        }
    } else if (C) {
        glyph(Glyph::CheckMark, L + 5, T + 3, c.menuText);
    }
    // Comes last, because the column and tint fills would otherwise cover its left edge.
    if (sel)
        frame(L + 1, T, R - 1, B, c.highlight);
    if (it.hasSubmenu)
        arrow(c.menuText, B - 1);
}

void ItemPainter::paintDisabled()
{
    const bool P = !it.picture.isNull();
    const bool C = it.checked;
    // Reached by the keyboard, a disabled item still shows where the selection is.
    const bool sel = it.selected && it.keyboardNavigation;
    if (!light()) {
        fill(L, T, R, B, c.menu);
        if (sel)
            fill(P || C ? L + 21 : L, T, R, B, c.highlight);
        if (C)
            ditherBox(c.menu, c.menu);
        if (P) {
            if (it.monochromeDisable) {
                picture(L + 1, T + 1, QIcon::Disabled);
            } else {
                // Two silhouettes one pixel apart, the light one beneath, give the picture the
                // same embossed look as the glyphs.
                silhouette(L + 2, T + 2, c.highlightText);
                silhouette(L + 1, T + 1, c.buttonShadow);
            }
        } else if (C) {
            embossedGlyph(Glyph::CheckMark, L + 2, T + 2);
        }
        // The light copy is the same caption moved one pixel down and right. On a selected item it
        // is left out and the text stands flat.
        if (!sel)
            caption(L + 24, T + 1, R + 1, B + 1, L + 24, R - 19, B + 1, c.highlightText);
        caption(L + 23, T, R, B, L + 23, R - 20, B, c.buttonShadow);
    } else {
        fill(L, T, R, B, MenuColours::lightBackground());
        fill(L, T, L + 24, T + 22, MenuColours::lightColumn());
        if (C)
            frame(L + 2, T + 1, L + 24, T + 21, c.highlight);
        if (P) {
            if (it.monochromeDisable)
                picture(L + 3, T + 2, QIcon::Disabled);
            else
                silhouette(L + 3, T + 2, c.buttonShadow);
        } else if (C) {
            glyph(Glyph::CheckMark, L + 5, T + 3, c.menuText);
        }
        if (!sel)
            caption(L + 34, T + 2, R + 1, B, L + 30, R - 19, B, c.highlightText);
        caption(L + 33, T + 1, R, B - 1, L + 29, R - 20, B - 1, c.buttonShadow);
        // In this look a selected disabled item gets the frame alone, without the tint.
        if (sel)
            frame(L + 1, T, R - 1, B, c.highlight);
    }
    // The area here is one pixel taller than in arrow(), but the halving drops the remainder: at a
    // height of 20, (19 - 16) / 2 = 1, which is the same row.
    if (it.hasSubmenu)
        embossedGlyph(Glyph::Arrow, R - 18,
                      T + 1 + (itemRect(it.rect, R - 18, T + 1, R, B).height() - Picture) / 2);
}

void ItemPainter::paintSeparator()
{
    const QFont separatorFont = MenuMetrics::separatorFont(it.font);
    // A light separator 3 high has its line at T + 1, one of 13 at T + 6.
    const int mid = T + (B - T) / 2;
    auto opaqueCentred = [&](const QRect &area, const QColor &colour, const QColor &ground) {
        p.setFont(separatorFont);
        const QRect bounds = p.fontMetrics().boundingRect(area, Qt::AlignCenter, it.caption);
        // The ground behind the caption interrupts the separator line, which has to be drawn
        // before.
        p.fillRect(bounds, ground);
        p.setPen(colour);
        p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, it.caption);
    };
    if (!light()) {
        fill(L, T, R, B, c.menu);
        // Etched line: shadow above light, inset by ten and a half pixels, halves to even.
        const int x1 = int(std::nearbyint(L + 10.5));
        // Under the default rounding mode, L = 0 and R = 100 turn 10.5 into 10 and 89.5 into 90, a
        // line of 80 pixels.
        const int x2 = int(std::nearbyint(R - 10.5));
        // For a height of 9 this is T + 3, with the white line at T + 4.
        const int y = (B - T) / 2 + T - 1;
        p.fillRect(x1, y, x2 - x1, 1, c.buttonShadow);
        p.fillRect(x1, y + 1, x2 - x1, 1, Qt::white);
        if (!it.caption.isEmpty()) {
            opaqueCentred(QRect(QPoint(L + 1, T + 1), QPoint(R, B)), c.highlightText, c.menu);
            // The second copy is drawn without a ground, which would wipe out the light copy
            // beneath it.
            p.setPen(c.buttonShadow);
            p.drawText(QRect(QPoint(L, T), QPoint(R - 1, B - 1)),
                       Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, it.caption);
        }
    } else {
        fill(L, T, R, B, MenuColours::lightBackground());
        fill(L + 33, mid, R, mid + 1, c.buttonShadow);
        // The clipping in fill ends this 22-row column at the bottom of a lower separator.
        fill(L, T, L + 24, T + 22, MenuColours::lightColumn());
        if (!it.caption.isEmpty()) {
            opaqueCentred(QRect(QPoint(L + 21, T + 1), QPoint(R, B)), c.buttonShadow,
                          MenuColours::lightBackground());
        }
    }
    p.setFont(it.font);
}

} // namespace

void paintMenuItem(QPainter &painter, const MenuItemPaint &item)
{
    painter.save();
    // Items draw their captions in whatever font is set, so it has to be in place before paint
    // runs.
    painter.setFont(item.font);
    ItemPainter(painter, item).paint();
    painter.restore();
}

} // namespace Fensterkit::Internal
