// The kings on one axis of years before Christ. The years follow a common reckoning of the
// divided kingdom and are approximate; overlapping co-regencies are left out.
#include "addinart.h"
#include "paintkit.h"

#include <vector>

namespace {

// Years before Christ count down, so from is never smaller than to. The two are equal for a reign
// that began and ended in one year.
struct Reign
{
    const char *name;
    int from; // years before Christ
    int to;
};

// The rows are kept in order of time, which drawRow relies on when it pushes labels to the right.
const std::vector<Reign> United = {
    {"Saul", 1050, 1010}, {"David", 1010, 970}, {"Salomo", 970, 931}};
const std::vector<Reign> Judah = {
    {"Rehabeam", 931, 913}, {"Abija", 913, 911},   {"Asa", 911, 870},      {"Joschafat", 870, 848},
    {"Joram", 848, 841},    {"Ahasja", 841, 841},  {"Atalja", 841, 835},   {"Joasch", 835, 796},
    {"Amazja", 796, 767},   {"Usija", 767, 740},   {"Jotam", 740, 732},    {"Ahas", 732, 716},
    {"Hiskia", 716, 687},   {"Manasse", 687, 642}, {"Amon", 642, 640},     {"Josia", 640, 609},
    {"Joahas", 609, 609},   {"Jojakim", 609, 598}, {"Jojachin", 598, 597}, {"Zedekia", 597, 586}};
const std::vector<Reign> Israel = {
    {"Jerobeam I.", 931, 910},  {"Nadab", 910, 909},    {"Bascha", 909, 886},
    {"Ela", 886, 885},          {"Simri", 885, 885},    {"Omri", 885, 874},
    {"Ahab", 874, 853},         {"Ahasja", 853, 852},   {"Joram", 852, 841},
    {"Jehu", 841, 814},         {"Joahas", 814, 798},   {"Joasch", 798, 782},
    {"Jerobeam II.", 782, 753}, {"Secharja", 753, 753}, {"Schallum", 752, 752},
    {"Menahem", 752, 742},      {"Pekachja", 742, 740}, {"Pekach", 740, 732},
    {"Hoschea", 732, 722}};

constexpr double Left = 40;
constexpr double Right = 770;
// The axis runs a little past the data on both sides, which spans 1050 to 586.
constexpr int First = 1060;
constexpr int Last = 580;

// Maps a year to a horizontal position, earlier years further left: 1060 gives 40, 580 gives 770,
// and 931 gives 40 + 129 * 730 / 480, about 236.
double xOf(int year)
{
    return Left + (First - year) * (Right - Left) / (First - Last);
}

// A row of reigns as bars, the names turned upright beside the bar and pushed apart where
// short reigns crowd them.
void drawRow(QPainter &p, const std::vector<Reign> &reigns, double top, double height,
             const QColor &a, const QColor &b, bool namesAbove)
{
    // Far left of every bar, so the first label is not pushed.
    double lastLabel = -100;
    for (size_t i = 0; i < reigns.size(); ++i) {
        const Reign &r = reigns[i];
        const double x0 = xOf(r.from);
        // A reign within one year would have no width; two pixels keep it visible.
        const double x1 = qMax(xOf(r.to), x0 + 2);
        p.setPen(QPen(QColor(60, 40, 20), 0.8));
        p.setBrush(i % 2 ? b : a);
        p.drawRect(QRectF(x0, top, x1 - x0, height));

        const double centre = (x0 + x1) / 2;
        // Labels keep at least 15 pixels between them. Joram of Judah is labelled at about 367.7,
        // so Ahasja, centred at 374.1, moves to 382.7, and the push carries on to the next name.
        const double labelX = qMax(centre, lastLabel + 15);
        lastLabel = labelX;
        const double edge = namesAbove ? top - 6 : top + height + 6;
        const double labelEdge = namesAbove ? top - 14 : top + height + 14;
        p.setPen(QPen(QColor(90, 60, 30), 0.8));
        // The pointer leaves the bar straight for 6 pixels, then slants to the label, which may
        // have been moved sideways.
        p.drawLine(QPointF(centre, namesAbove ? top : top + height), QPointF(centre, edge));
        p.drawLine(QPointF(centre, edge), QPointF(labelX, labelEdge));
        // Saved so that shift and rotation apply to this one name; the next bar needs the plain
        // coordinates again.
        p.save();
        p.translate(labelX, labelEdge);
        // After this turn the local x axis points up the page.
        p.rotate(-90);
        PaintKit::setFont(p, 13);
        p.setPen(QColor(40, 25, 10));
        const QString name = QString::fromUtf8(r.name);
        // Measured after the font is set, since the width depends on it.
        const double w = QFontMetricsF(p.font()).horizontalAdvance(name);
        // Above the bar the name starts 2 units past the pointer and runs away from it. Below, it
        // starts a full width lower so that it ends just under the pointer.
        PaintKit::label(p, QPointF(namesAbove ? 2 : -w - 2, 0), name, 13);
        p.restore();
    }
}

// Draws a dashed line at the year from top to bottom, with its caption 12 pixels beneath.
void event(QPainter &p, int year, double top, double bottom, const QString &text)
{
    p.setPen(QPen(QColor(170, 30, 30), 1.5, Qt::DashLine));
    p.drawLine(QPointF(xOf(year), top), QPointF(xOf(year), bottom));
    p.setPen(QColor(170, 30, 30));
    PaintKit::setFont(p, 13, true);
    const double half = QFontMetricsF(p.font()).horizontalAdvance(text) / 2;
    // Keeps the caption 10 pixels inside the right edge. The year 586 lies at about 761, so a
    // caption wider than about 58 pixels is shifted left while its line stays in place.
    const double x = qMin(xOf(year), AddInArt::Width - half - 10);
    PaintKit::centredLabel(p, QPointF(x, bottom + 12), text, 13, true);
}

} // namespace

QImage AddInArt::kingsTimeline()
{
    QImage image = PaintKit::paper();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintKit::title(p, QStringLiteral("Die Könige Israels und Judas"),
                    QStringLiteral("Regierungszeiten in Jahren vor Christus (ungefähre Angaben)"));

    // The axis with a mark every 50 years.
    const double axis = 330;
    p.setPen(QPen(QColor(70, 40, 15), 1.5));
    p.drawLine(QPointF(Left, axis), QPointF(Right, axis));
    // Ten marks, from 1050 down to 600.
    for (int year = 1050; year >= 600; year -= 50) {
        p.drawLine(QPointF(xOf(year), axis - 5), QPointF(xOf(year), axis + 5));
        p.setPen(QColor(70, 40, 15));
        PaintKit::centredLabel(p, QPointF(xOf(year), axis + 16), QString::number(year), 13);
        // The line above switched to a thin pen for the number, so the next mark needs the wide
        // one back.
        p.setPen(QPen(QColor(70, 40, 15), 1.5));
    }

    // The events come before the rows, so the bars are painted over the dashed lines where they
    // meet.
    event(p, 931, 270, 490, QStringLiteral("931 Reichsteilung"));
    event(p, 722, 400, 515, QStringLiteral("722 Fall Samarias"));
    event(p, 586, 250, 490, QStringLiteral("586 Jerusalem zerstört"));
    drawRow(p, United, 285, 30, QColor(214, 180, 90), QColor(236, 206, 120), true);
    // Shares its height with the united kingdom: that row ends in 931, where Judah begins, so the
    // bars do not overlap.
    drawRow(p, Judah, 285, 30, QColor(120, 150, 200), QColor(160, 185, 225), true);
    // Sits below the axis with its names underneath, clear of the year numbers and of Judah's
    // names.
    drawRow(p, Israel, 362, 30, QColor(200, 120, 100), QColor(225, 160, 140), false);

    PaintKit::label(p, QPointF(50, 100), QStringLiteral("Vereinigtes Königreich"), 15, true);
    PaintKit::label(p, QPointF(330, 100), QStringLiteral("Juda (Südreich, Hauptstadt Jerusalem)"),
                    15, true);
    PaintKit::label(p, QPointF(330, 560),
                    QStringLiteral("Israel (Nordreich, später Hauptstadt Samaria)"), 15, true);
    return image;
}
