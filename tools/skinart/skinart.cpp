/*
 * Paints the book pictures of the skins in code. Each skin supplies a set of materials and a
 * function for the cover's decoration; paintBook() does the rest with shared geometry, so the
 * skins differ in colours, corner radius and decoration but not in the position of pages and bar.
 */
#include "skinart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace SkinArt {
namespace {

constexpr int Width = 676;
constexpr int Height = 530;
const QRectF Cover(30.5, 0.5, 618, 455);
const QRectF LeftLeaf(40, 6, 292, 440);
const QRectF RightLeaf(340, 6, 292, 440);
const QRectF Bar(0.5, 457.5, 675, 72);

// The skins fill this by position, so a new or moved member means changing both lists below.
struct Materials
{
    QColor coverLight;
    QColor coverDark;
    QColor paper;
    QColor barLight; // the bar's captions are light, so the bar stays dark
    QColor barDark;
    QColor trim;
    qreal cornerRadius;
};

QImage canvas()
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Paints the edges of the leaves below and then the page over them. The loop runs from the deepest
// leaf up, so that each covers the one beneath: leaf 4 lies 6 px outward and 4.8 px down, leaf 1
// only 1.5 and 1.2.
void paintLeaves(QPainter &p, const QRectF &page, bool leftSide, const QColor &paper)
{
    for (int i = 4; i >= 1; --i) {
        const qreal dx = leftSide ? -i * 1.5 : i * 1.5;
        p.setPen(QPen(paper.darker(112 + i * 6), 0.8));
        p.setBrush(paper.darker(100 + i * 3));
        p.drawRect(page.translated(dx, i * 1.2));
    }
    QLinearGradient shade(page.topLeft(), page.topRight());
    // The shadow lies at the inner edge: on the left page the last 7 % of the width, about 20 of
    // 292 px, and on the right page the first 7 %.
    shade.setColorAt(leftSide ? 0.0 : 1.0, paper);
    shade.setColorAt(leftSide ? 0.93 : 0.07, paper);
    shade.setColorAt(leftSide ? 1.0 : 0.0, paper.darker(118));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(page);
}

void paintBar(QPainter &p, const Materials &m)
{
    QLinearGradient bar(0, Bar.top(), 0, Bar.bottom());
    bar.setColorAt(0, m.barLight);
    bar.setColorAt(1, m.barDark);
    p.setPen(QPen(m.barDark.darker(140), 1.5));
    p.setBrush(bar);
    p.drawRoundedRect(Bar, 8, 8);
    p.setPen(QPen(m.trim, 1));
    p.drawLine(QPointF(10, 460.5), QPointF(666, 460.5));
}

// Paints from back to front: cover, decoration, leaves, spine shadow, bar. The decoration may
// cover the whole area, since the clip holds it to the cover and the leaves hide its middle.
QImage paintBook(const Materials &m, const std::function<void(QPainter &)> &coverDetail)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cover(0, 0, 0, Cover.bottom());
    cover.setColorAt(0, m.coverLight);
    cover.setColorAt(1, m.coverDark);
    p.setPen(QPen(m.coverDark.darker(150), 1.5));
    p.setBrush(cover);
    p.drawRoundedRect(Cover, m.cornerRadius, m.cornerRadius);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(Cover, m.cornerRadius, m.cornerRadius);
    p.setClipPath(clip);
    coverDetail(p);
    // Takes back the clip, which would otherwise cut off the bar below the cover, and the pen and
    // brush that the decoration set.
    p.restore();

    paintLeaves(p, LeftLeaf, true, m.paper);
    paintLeaves(p, RightLeaf, false, m.paper);
    // The leaves end at 332 and begin again at 340; the shadow is darkest at 336, midway, and
    // fades out over both page edges.
    QLinearGradient spine(326, 0, 346, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 0));
    spine.setColorAt(0.5, QColor(30, 30, 40, 110));
    spine.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(326, 6, 20, 440), spine);
    paintBar(p, m);
    return image;
}

} // namespace

QImage blueLeather()
{
    const Materials m{QColor(40, 62, 130),
                      QColor(12, 20, 58),
                      QColor(248, 246, 238),
                      QColor(46, 58, 92),
                      QColor(16, 22, 40),
                      QColor(214, 180, 96, 160),
                      9};
    return paintBook(m, [](QPainter &p) {
        // Gold tooling: a fine frame along the cover's visible rim.
        p.setPen(QPen(QColor(214, 180, 96), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(Cover.adjusted(4, 3, -4, -3), 6, 6);
    });
}

QImage lightLinen()
{
    const Materials m{QColor(226, 214, 186),
                      QColor(184, 168, 134),
                      QColor(253, 251, 244),
                      QColor(70, 84, 70),
                      QColor(34, 44, 36),
                      QColor(200, 210, 180, 150),
                      20};
    return paintBook(m, [](QPainter &p) {
        // The weave: fine threads in both directions.
        p.setPen(QPen(QColor(120, 100, 70, 36), 1));
        for (int x = 0; x < Width; x += 3)
            p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, Cover.bottom()));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        for (int y = 0; y < int(Cover.bottom()); y += 3)
            p.drawLine(QPointF(0, y + 0.5), QPointF(Width, y + 0.5));
    });
}

// Paints both pictures anew at each call.
QList<Skin> all()
{
    return {{QStringLiteral("blaues-leder"), QStringLiteral("Blaues Leder"), blueLeather()},
            {QStringLiteral("leinen-hell"), QStringLiteral("Leinen hell"), lightLinen()}};
}

} // namespace SkinArt
