/*
 * Paints the book view's pictures with QPainter instead of loading image files. Each painting
 * function gets a transparent canvas scaled for the pixel ratio and then draws in
 * device-independent coordinates, from the back layer to the front. The open book is kept in Qt's
 * pixmap cache, while the other pictures are painted anew on each call.
 */
#include "bookart.h"

#include "handcursor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace BookArt {
namespace {

const QColor Paper(250, 244, 226);
const QColor PaperEdge(222, 210, 180);
const QColor Leather(96, 28, 24);
const QColor LeatherDark(58, 14, 12);

// Makes a transparent pixmap of the given logical size. The fill is needed because a new pixmap's
// contents are undefined, and the areas outside the drawn shapes must stay see-through.
QPixmap canvas(int width, int height, qreal pixelRatio)
{
    // Rounded up so that a fractional ratio loses no edge: 25 wide at 1.25 is 31.25, which becomes
    // 32 device pixels.
    QPixmap pixmap(qCeil(width * pixelRatio), qCeil(height * pixelRatio));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A stack of leaves whose edges show towards the outer side and the bottom.
void paintLeaves(QPainter &p, const QRectF &page, bool leftSide)
{
    // Drawn from the farthest leaf to the nearest so that each covers most of the one before. Leaf
    // 4 lies 6 outwards and 4.8 down and is the darkest; leaf 1 lies 1.5 and 1.2 away.
    for (int i = 4; i >= 1; --i) {
        const qreal dx = leftSide ? -i * 1.5 : i * 1.5;
        p.setPen(QPen(PaperEdge.darker(100 + i * 6), 0.8));
        p.setBrush(Paper.darker(100 + i * 3));
        p.drawRect(page.translated(dx, i * 1.2));
    }
    // The top page is evenly light and darkens only over the 7 percent next to the spine, about 20
    // of its 292 units. The stops are mirrored because the spine is at the right of a left page
    // and at the left of a right page.
    QLinearGradient shade(page.topLeft(), page.topRight());
    const QColor light = Paper;
    const QColor gutter = Paper.darker(118);
    shade.setColorAt(leftSide ? 0.0 : 1.0, light);
    shade.setColorAt(leftSide ? 0.93 : 0.07, light);
    shade.setColorAt(leftSide ? 1.0 : 0.0, gutter);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(page);
}

} // namespace

QPixmap paintBookPicture(qreal pixelRatio);

QPixmap bookPicture(qreal pixelRatio)
{
    // Painted once: the book view asks for it several times on every opening (picture,
    // outline, mask). Qt's pixmap cache lets it go with the application.
    const QString key = QStringLiteral("lesepult-book-%1").arg(pixelRatio);
    QPixmap kept;
    // The cache may drop entries when it is full; the picture is then painted and inserted again.
    if (QPixmapCache::find(key, &kept))
        return kept;
    const QPixmap painted = paintBookPicture(pixelRatio);
    QPixmapCache::insert(key, painted);
    return painted;
}

QPixmap paintBookPicture(qreal pixelRatio)
{
    QPixmap pixmap = canvas(BookWidth, BookHeight, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The layers overlap, so their order matters: cover, leaves, spine shadow, then the control
    // bar below them.
    QLinearGradient cover(0, 0, 0, 456);
    cover.setColorAt(0, Leather.lighter(115));
    cover.setColorAt(1, LeatherDark);
    p.setPen(QPen(LeatherDark.darker(140), 1.5));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(30.5, 0.5, 618, 455), 9, 9);

    // Both leaf stacks stay inside the cover: with the offset of 6 they reach from 34 to 638, and
    // the cover spans 30.5 to 648.5.
    paintLeaves(p, QRectF(40, 6, 292, 440), true);
    paintLeaves(p, QRectF(340, 6, 292, 440), false);
    // The shadow is centred on 336, the middle of the gap between the pages at 332 and 340. It is
    // transparent at both ends, so it fades into the pages without a visible edge.
    QLinearGradient spine(326, 0, 346, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 0));
    spine.setColorAt(0.5, QColor(60, 40, 20, 110));
    spine.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(326, 6, 20, 440), spine);

    QLinearGradient bar(0, 457, 0, 530);
    bar.setColorAt(0, QColor(120, 86, 52));
    bar.setColorAt(1, QColor(72, 48, 28));
    p.setPen(QPen(QColor(50, 32, 18), 1.5));
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(0.5, 457.5, 675, 72), 8, 8);
    p.setPen(QPen(QColor(200, 160, 100, 140), 1));
    p.drawLine(QPointF(10, 460.5), QPointF(666, 460.5));
    return pixmap;
}

QPixmap titlePage(qreal pixelRatio)
{
    const int w = 303;
    const int h = 437;
    QPixmap pixmap = canvas(w, h, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cover(0, 0, w, h);
    cover.setColorAt(0, Leather.lighter(125));
    cover.setColorAt(1, LeatherDark);
    p.setPen(QPen(LeatherDark.darker(150), 2));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    p.setPen(QPen(QColor(212, 175, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 12, w - 24, h - 24), 4, 4);
    // The cross: two black bars with a thin golden rim.
    const QRectF upright(w / 2.0 - 11, 150, 22, 230);
    const QRectF beam(w / 2.0 - 70, 205, 140, 22);
    QPainterPath cross;
    // Winding fill keeps the overlap of the two bars filled, where the default odd-even rule would
    // leave a hole. Simplifying then merges the bars into one outline, so the golden rim does not
    // run across the middle.
    cross.setFillRule(Qt::WindingFill);
    cross.addRect(upright);
    cross.addRect(beam);
    p.setPen(QPen(QColor(212, 175, 90), 1.2));
    p.setBrush(Qt::black);
    p.drawPath(cross.simplified());
    return pixmap;
}

QPixmap pageCorner(bool left, qreal pixelRatio)
{
    QPixmap pixmap = canvas(25, 17, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (left) {
        // Mirrors the drawing: x becomes 25 - x, so the fold's point at 4 lands at 21. The shape
        // below is therefore written once, for the right corner.
        p.translate(25, 0);
        p.scale(-1, 1);
    }
    // The leaf's tip folds back from the bottom right corner.
    QPainterPath fold;
    fold.moveTo(25, 0);
    fold.quadTo(20, 12, 4, 17);
    fold.lineTo(25, 17);
    fold.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow goes down first, shifted by 1, so only a thin strip shows beside the fold painted
    // over it.
    p.drawPath(fold.translated(-1, 0));
    QLinearGradient curl(10, 17, 25, 0);
    curl.setColorAt(0, Paper.darker(125));
    curl.setColorAt(1, Paper);
    p.setPen(QPen(PaperEdge.darker(130), 0.8));
    p.setBrush(curl);
    p.drawPath(fold);
    return pixmap;
}

QPixmap fontSizeIcon(qreal pixelRatio)
{
    QPixmap pixmap = canvas(32, 32, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 50), 1));
    p.setBrush(QColor(255, 250, 235, 220));
    p.drawRoundedRect(QRectF(1.5, 4.5, 29, 24), 4, 4);
    QFont font(QStringLiteral("Serif"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(40, 40, 110));
    // The boxes of the small and the large letter overlap by 2 units, from 12 to 14; each letter
    // is centred in its own.
    p.drawText(QRectF(3, 8, 11, 18), Qt::AlignCenter, QStringLiteral("A"));
    font.setPixelSize(19);
    p.setFont(font);
    p.drawText(QRectF(12, 5, 18, 23), Qt::AlignCenter, QStringLiteral("A"));
    return pixmap;
}

QCursor handCursor()
{
    return HandCursor::cursor();
}

} // namespace BookArt
