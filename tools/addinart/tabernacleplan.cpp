// The tabernacle: court 100 x 50 cubits with its gate to the east, the tent of 30 x 10
// cubits in the western half, the holy of holies its western third.
#include "addinart.h"
#include "paintkit.h"

namespace {

// At this scale the court measures 640 x 320 pixels and reaches from 80, 170 to 720, 490. Whatever
// is placed through at() and area() follows a change of scale; the compass, the notes and the
// sizes of round objects are in pixels and do not.
constexpr double Cubit = 6.4;     // pixels
constexpr QPointF Court(80, 170); // north-west corner of the court

// Turns cubits east and south of the court's north-west corner into pixels, with north at the top.
// The middle of the east side, at(100, 25), is 720, 330.
QPointF at(double east, double south)
{
    return Court + QPointF(east * Cubit, south * Cubit);
}

// The rectangle's north-west corner comes first, then its extent from west to east and from north
// to south, all in cubits.
QRectF area(double east, double south, double width, double depth)
{
    return QRectF(at(east, south), QSizeF(width * Cubit, depth * Cubit));
}

// Draws a line from an object to its name, with a dot on the object's end. The name starts 4
// pixels right of the other end and takes the line's colour. Pen and brush stay changed
// afterwards.
void leader(QPainter &p, const QPointF &from, const QPointF &to, const QString &text)
{
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.drawLine(from, to);
    p.setBrush(QColor(90, 60, 30));
    p.drawEllipse(from, 2.2, 2.2);
    PaintKit::label(p, to + QPointF(4, 0), text, 15);
}

} // namespace

QImage AddInArt::tabernaclePlan()
{
    QImage image = PaintKit::paper();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintKit::title(p, QStringLiteral("Die Stiftshütte"),
                    QStringLiteral("Grundriss nach den Maßen von 2. Mose 25–27 und 30"));

    // The court: white linen on posts every five cubits.
    const QRectF court = area(0, 0, 100, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 226, 196));
    p.drawRect(court);
    p.setPen(QPen(QColor(120, 100, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(court);
    p.setBrush(QColor(120, 90, 50));
    p.setPen(Qt::NoPen);
    // Both long sides get 21 posts, at 0, 5 and so on up to 100, corners included.
    for (int i = 0; i <= 20; ++i) {
        p.drawEllipse(at(5 * i, 0), 2.5, 2.5);
        p.drawEllipse(at(5 * i, 50), 2.5, 2.5);
    }
    // The short sides run from 5 to 45 only, because the corner posts are already drawn. That
    // makes 42 + 18 = 60 posts.
    for (int i = 1; i < 10; ++i) {
        p.drawEllipse(at(0, 5 * i), 2.5, 2.5);
        p.drawEllipse(at(100, 5 * i), 2.5, 2.5);
    }
    // The gate: a curtain of blue, purple and scarlet, 20 cubits wide.
    const QColor gate[] = {QColor(40, 60, 150), QColor(110, 40, 120), QColor(190, 30, 40)};
    // The curtain covers 15 to 35 of the 50 cubits, which leaves 15 on each side. The offsets -3,
    // 0 and 3 match the pen width, so the three stripes lie edge to edge, centred on the court's
    // east side and over the posts there.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(gate[i], 3));
        p.drawLine(at(100, 15) + QPointF(-3 + 3 * i, 0), at(100, 35) + QPointF(-3 + 3 * i, 0));
    }

    // The tent: holy of holies 10 x 10, holy place 20 x 10.
    const QRectF holiest = area(20, 20, 10, 10);
    // Begins at 30, where the holy of holies ends, so the tent covers 20 to 50 from west to east
    // and 20 to 30 from north to south.
    const QRectF holy = area(30, 20, 20, 10);
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(214, 186, 120));
    p.drawRect(holy);
    p.setBrush(QColor(200, 160, 80));
    p.drawRect(holiest);
    p.setPen(QPen(QColor(110, 40, 120), 4)); // the veil
    // Drawn after both rooms, so that it covers the border they share.
    p.drawLine(at(30, 20), at(30, 30));

    // Furniture.
    p.setPen(QPen(QColor(60, 40, 10), 1.5));
    p.setBrush(QColor(230, 190, 60));
    // 23.75 + 1.25 and 24.25 + 0.75 put its centre at 25, 25, the middle of the holy of holies.
    const QRectF ark = area(23.75, 24.25, 2.5, 1.5);
    p.drawRect(ark);
    const QRectF table = area(36, 21.2, 2, 1);
    p.drawRect(table);
    // Stands opposite the table: both are centred 37 cubits east, the table near the north wall
    // and the lamp near the south wall.
    const QPointF lamp = at(37, 28.5);
    p.drawEllipse(lamp, 4.5, 4.5);
    const QRectF incense = area(31.5, 24.5, 1, 1);
    p.drawRect(incense);
    p.setBrush(QColor(170, 120, 80));
    const QRectF altar = area(67.5, 22.5, 5, 5);
    p.drawRect(altar);
    p.setBrush(QColor(200, 205, 210));
    const QPointF laver = at(58, 25);
    p.drawEllipse(laver, 8, 8);

    PaintKit::centredLabel(p, QPointF(holiest.center().x(), holiest.top() - 12),
                           QStringLiteral("Allerheiligstes"), 13, true);
    // Moved 30 pixels east of the room's centre to keep clear of the label beside it.
    PaintKit::centredLabel(p, QPointF(holy.center().x() + 30, holy.top() - 12),
                           QStringLiteral("Heiliges"), 13, true);
    // The names stand in the free court north and south of the tent. Each text runs to the right
    // from its end point, so a new one needs free room there.
    leader(p, ark.center(), at(6, 36), QStringLiteral("Bundeslade"));
    leader(p, table.center(), at(36, 8), QStringLiteral("Schaubrottisch"));
    leader(p, incense.center(), at(31, 41), QStringLiteral("Räucheraltar"));
    leader(p, lamp, at(41, 45), QStringLiteral("Leuchter"));
    leader(p, at(30, 30), at(6, 43), QStringLiteral("Vorhang"));
    leader(p, laver, at(52, 8), QStringLiteral("Becken"));
    leader(p, altar.center(), at(66, 41), QStringLiteral("Brandopferaltar"));
    leader(p, at(100, 25), at(84, 8), QStringLiteral("Tor"));
    PaintKit::centredLabel(p, at(80, 47), QStringLiteral("Vorhof 100 × 50 Ellen"), 14);

    // Compass and scale.
    const QPointF compass(740, 120);
    p.setPen(QPen(QColor(70, 40, 15), 2));
    p.drawLine(compass + QPointF(-24, 0), compass + QPointF(24, 0));
    p.drawLine(compass + QPointF(0, -24), compass + QPointF(0, 24));
    PaintKit::centredLabel(p, compass + QPointF(0, -34), QStringLiteral("N"), 14, true);
    PaintKit::centredLabel(p, compass + QPointF(38, 0), QStringLiteral("O"), 14, true);
    // The bar is 10 cubits long, 64 pixels, with ticks at 0, 5 and 10. It uses Cubit and so stays
    // true when the scale changes.
    const QPointF scale(80, 530);
    p.setPen(QPen(QColor(70, 40, 15), 2));
    p.drawLine(scale, scale + QPointF(10 * Cubit, 0));
    for (int i = 0; i <= 10; i += 5)
        p.drawLine(scale + QPointF(i * Cubit, -5), scale + QPointF(i * Cubit, 5));
    PaintKit::label(p, scale + QPointF(10 * Cubit + 10, 0), QStringLiteral("10 Ellen (etwa 4,5 m)"),
                    14);
    PaintKit::label(p, QPointF(80, 565),
                    QStringLiteral("Eingang im Osten; das Zelt steht in der westlichen Hälfte."),
                    14);
    return image;
}
