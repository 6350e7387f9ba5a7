// Paul's journeys on a schematic map: rough coasts and the places by longitude and
// latitude, the routes as the Acts of the Apostles tell them.
#include "addinart.h"
#include "paintkit.h"

#include <QHash>
#include <QPolygonF>

#include <vector>

namespace {

// The map's edges in degrees. They are stretched over MapArea, so one degree of longitude takes
// about 28.7 pixels and one of latitude about 40.5. Changing an edge moves coasts, places and
// routes together, but not the legend or the label offsets, which are in pixels.
constexpr double West = 11.0, East = 37.5, North = 43.0, South = 30.5;
const QRectF MapArea(20, 74, 760, 506);

// Maps degrees to pixels in a straight line, without projection. Latitude is subtracted from North
// because y grows downwards. Jerusalem at 35.2, 31.8 lands at 20 + 24.2 / 26.5 * 760 = 714 and 74
// + 11.2 / 12.5 * 506 = 527. Nothing is clamped: a point beyond the edges gets a position outside
// MapArea.
QPointF place(double lon, double lat)
{
    return QPointF(MapArea.left() + (lon - West) / (East - West) * MapArea.width(),
                   MapArea.top() + (North - lat) / (North - South) * MapArea.height());
}

// Takes pairs with the longitude first. The outline need not repeat its first point, since
// drawPolygon closes it.
QPolygonF coast(std::initializer_list<std::pair<double, double>> points)
{
    QPolygonF polygon;
    for (const auto &[lon, lat] : points)
        polygon << place(lon, lat);
    return polygon;
}

struct Place
{
    // UTF-8 text that serves both as the label and as the key by which a journey's stops find the
    // place, so it must be unique.
    const char *name;
    double lon;
    double lat;
    // Pixels from the dot to the left edge of the label at its vertical centre, chosen for each
    // place. A negative x such as -70 puts the text to the left of the dot.
    QPointF labelOffset;
};

// The two towns called Antiochia are told apart by the suffix "(Pis.)". Renaming an entry means
// renaming it in the stops of the journeys as well.
const std::vector<Place> Places = {
    {"Jerusalem", 35.2, 31.8, {-8, 14}},   {"Caesarea", 34.9, 32.5, {-70, 2}},
    {"Antiochia", 36.2, 36.2, {-34, -16}}, {"Tarsus", 34.9, 36.9, {-14, -12}},
    {"Salamis", 33.9, 35.2, {4, -10}},     {"Paphos", 32.4, 34.8, {-50, 10}},
    {"Perge", 30.8, 36.96, {-10, 14}},     {"Antiochia (Pis.)", 31.2, 38.3, {-30, -12}},
    {"Ikonion", 32.5, 37.9, {6, -8}},      {"Lystra", 32.3, 37.6, {-22, 14}},
    {"Derbe", 33.4, 37.35, {-8, 14}},      {"Ephesus", 27.35, 37.9, {6, -8}},
    {"Milet", 27.3, 37.5, {6, 10}},        {"Troas", 26.2, 39.75, {6, 0}},
    {"Philippi", 24.3, 41.0, {4, -10}},    {"Thessalonich", 22.9, 40.6, {-40, -12}},
    {"Beröa", 22.2, 40.5, {-48, 6}},       {"Athen", 23.7, 37.98, {6, 6}},
    {"Korinth", 22.9, 37.9, {-58, 6}},     {"Rhodos", 28.2, 36.4, {-52, 8}},
    {"Tyrus", 35.2, 33.27, {-44, 2}},      {"Sidon", 35.4, 33.56, {6, -6}},
    {"Myra", 29.98, 36.25, {-10, 14}},     {"Kreta", 24.8, 34.95, {-18, 16}},
    {"Malta", 14.4, 35.9, {6, 10}},        {"Syrakus", 15.3, 37.1, {6, 4}},
    {"Rhegion", 15.65, 38.1, {6, 0}},      {"Puteoli", 14.1, 40.8, {-56, 6}},
    {"Rom", 12.5, 41.9, {6, -6}},
};

struct Journey
{
    QString name;
    QColor colour;
    Qt::PenStyle style;
    // Names from Places in the order of travel. A name may come up again, as on a way back.
    QStringList stops;
};

} // namespace

QImage AddInArt::paulJourneys()
{
    QImage image = PaintKit::paper();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole map starts as sea, and the land is painted over it.
    p.fillRect(MapArea, QColor(196, 220, 236));

    p.setPen(QPen(QColor(140, 120, 80), 1));
    p.setBrush(QColor(232, 222, 190));
    // Several outlines run past the map's edges, for instance to 38.0 east or 43.5 north, so that
    // land fills the map up to its border. The clip cuts off what would otherwise spill into the
    // margin.
    p.setClipRect(MapArea);
    p.drawPolygon(
        coast({{26.0, 40.0}, {26.5, 41.0}, {29.0, 41.2}, {31.0, 41.3}, {35.0, 42.0}, {38.0, 41.5},
               {38.0, 30.0}, {34.2, 30.0}, {34.3, 31.3}, {34.9, 32.4}, {35.1, 33.1}, {35.5, 33.9},
               {35.9, 35.0}, {35.8, 36.3}, {36.2, 36.6}, {34.6, 36.8}, {33.5, 36.1}, {32.0, 36.5},
               {30.6, 36.8}, {29.6, 36.2}, {28.2, 36.7}, {27.3, 37.0}, {27.2, 37.9}, {26.3, 38.3},
               {26.8, 39.0}, {26.1, 39.5}}));
    p.drawPolygon(coast({{19.5, 42.5}, {19.4, 41.8}, {19.4, 40.5}, {20.0, 39.6}, {20.7, 38.8},
                         {21.1, 38.3}, {21.6, 37.2}, {22.3, 36.5}, {23.1, 36.5}, {22.8, 37.5},
                         {23.2, 37.9}, {24.0, 37.7}, {24.0, 38.2}, {23.0, 38.9}, {22.9, 39.4},
                         {23.4, 39.9}, {22.9, 40.4}, {23.7, 40.3}, {24.0, 40.8}, {25.0, 40.9},
                         {26.0, 40.8}, {26.4, 41.8}, {28.0, 42.0}, {28.0, 43.5}, {19.5, 43.5}}));
    p.drawPolygon(coast({{12.2, 43.5}, {13.6, 43.5}, {14.5, 42.2}, {16.0, 41.5}, {18.0, 40.6},
                         {18.5, 40.1}, {17.0, 40.4}, {16.6, 39.5}, {17.1, 39.0}, {16.5, 38.4},
                         {16.0, 37.9}, {15.6, 38.3}, {15.8, 39.4}, {15.0, 40.2}, {14.3, 40.6},
                         {14.0, 40.9}, {12.8, 41.4}, {11.5, 42.3}, {10.5, 42.6}, {10.5, 43.5}}));
    p.drawPolygon(coast({{12.4, 37.8},
                         {13.5, 38.2},
                         {15.6, 38.3},
                         {15.1, 37.5},
                         {15.1, 36.7},
                         {14.3, 37.0},
                         {12.6, 37.6}}));
    p.drawPolygon(coast({{32.3, 34.7},
                         {32.3, 35.1},
                         {33.0, 35.35},
                         {34.6, 35.7},
                         {34.0, 35.1},
                         {33.9, 34.95},
                         {33.0, 34.6}}));
    p.drawPolygon(coast(
        {{23.5, 35.3}, {24.3, 35.6}, {26.3, 35.3}, {26.1, 35.0}, {24.7, 34.9}, {23.6, 35.2}}));
    p.drawPolygon(coast({{10.5, 30.0},
                         {10.5, 33.4},
                         {11.5, 33.1},
                         {15.2, 32.3},
                         {16.5, 31.2},
                         {19.0, 30.3},
                         {20.0, 30.9},
                         {20.1, 32.3},
                         {22.0, 32.9},
                         {23.5, 32.0},
                         {25.0, 31.6},
                         {29.0, 30.9},
                         {32.0, 31.2},
                         {34.2, 31.3},
                         {34.2, 30.0}}));
    p.drawEllipse(place(14.4, 35.9), 3, 2);
    // Clipping ends before the frame, whose pen lies half outside MapArea, and before the title,
    // which lies wholly above it.
    p.setClipping(false);
    p.setPen(QPen(QColor(110, 70, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(MapArea);
    PaintKit::title(p, QStringLiteral("Die Reisen des Paulus"),
                    QStringLiteral("Schematische Karte nach der Apostelgeschichte"));

    // Looks up positions by name for the routes. A name that is not in the table would yield the
    // point 0, 0 and pull the line to the picture's corner, so each stop must be spelled exactly
    // as in Places.
    QHash<QString, QPointF> where;
    for (const Place &pl : Places)
        where.insert(QString::fromUtf8(pl.name), place(pl.lon, pl.lat));
    // The order here decides both how far a route is shifted and which row of the legend it gets.
    const std::vector<Journey> journeys = {
        {QStringLiteral("1. Reise (Apg 13–14)"),
         QColor(200, 40, 40),
         Qt::SolidLine,
         {"Antiochia", "Salamis", "Paphos", "Perge", "Antiochia (Pis.)", "Ikonion", "Lystra",
          "Derbe", "Lystra", "Ikonion", "Antiochia (Pis.)", "Perge", "Antiochia"}},
        {QStringLiteral("2. Reise (Apg 15,36–18,22)"),
         QColor(40, 80, 190),
         Qt::SolidLine,
         {"Antiochia", "Tarsus", "Derbe", "Lystra", "Ikonion", "Antiochia (Pis.)", "Troas",
          "Philippi", "Thessalonich", "Beröa", "Athen", "Korinth", "Ephesus", "Caesarea",
          "Jerusalem", "Antiochia"}},
        {QStringLiteral("3. Reise (Apg 18,23–21,17)"),
         QColor(30, 140, 60),
         Qt::SolidLine,
         {"Antiochia", "Derbe", "Ikonion", "Ephesus", "Troas", "Philippi", "Korinth", "Philippi",
          "Troas", "Milet", "Rhodos", "Tyrus", "Caesarea", "Jerusalem"}},
        {QStringLiteral("Reise nach Rom (Apg 27–28)"),
         QColor(130, 50, 150),
         Qt::DashLine,
         {"Caesarea", "Sidon", "Myra", "Kreta", "Malta", "Syrakus", "Rhegion", "Puteoli", "Rom"}},
    };
    for (size_t j = 0; j < journeys.size(); ++j) {
        const Journey &journey = journeys[j];
        // Each journey a little apart, so that shared legs stay visible side by side.
        const QPointF shift((j - 1.5) * 2.2, (j - 1.5) * 2.2);
        // One line through all stops, so a leg travelled out and back is drawn twice in the same
        // spot.
        QPolygonF line;
        for (const QString &stop : journey.stops)
            line << where.value(stop) + shift;
        p.setPen(QPen(journey.colour, 2.4, journey.style, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    }
    // The dots come after the routes, so that they cover the line ends and bends. They sit at the
    // unshifted position.
    for (const Place &pl : Places) {
        const QPointF at = place(pl.lon, pl.lat);
        p.setPen(QPen(QColor(40, 25, 10), 1.2));
        p.setBrush(QColor(255, 250, 235));
        p.drawEllipse(at, 3.5, 3.5);
        // The label takes its text colour from the current pen, so the pen is set again after the
        // dot's outline.
        p.setPen(QColor(40, 25, 10));
        PaintKit::label(p, at + pl.labelOffset, QString::fromUtf8(pl.name), 12);
    }

    // The legend in the open sea west of Greece.
    const QRectF legend(34, 440, 236, 126);
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(QColor(250, 246, 235, 235));
    // The box is nearly opaque and is drawn last, over whatever lies beneath it.
    p.drawRect(legend);
    for (size_t j = 0; j < journeys.size(); ++j) {
        // Rows are 27 pixels apart, at 460, 487, 514 and 541. The box ends at 566, so a fifth row
        // at 568 would not fit without a taller box.
        const double y = legend.top() + 20 + 27 * j;
        // Uses the pen style of the route too, so that the dashed journey is dashed in the legend.
        p.setPen(QPen(journeys[j].colour, 3, journeys[j].style));
        p.drawLine(QPointF(legend.left() + 10, y), QPointF(legend.left() + 44, y));
        p.setPen(QColor(40, 25, 10));
        PaintKit::label(p, QPointF(legend.left() + 52, y), journeys[j].name, 13);
    }
    return image;
}
