/*
 * Paints the register tabs on the left and right edges of the book and computes the region they
 * cover. Both jobs place a tab by the same rule: tabs numbered up to the register's state lie on
 * the left, the others on the right. The painter reads the register afresh at each paint event, so
 * whoever changes the register must also ask this widget to update.
 */
#include "registerart.h"

#include "bookregister.h"

#include "bookcatalogue.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Edge = BookRegister::Edge;

// Indexed by tab number minus one, as tabs count from 1.
const char *const MainCaptions[] = {"AT", "AT", "AT", "NT", "NT", "NT", "Inhalt"};

// A group's tab takes the colour of the first book in that group; the appendix tab is tested first
// because it stands for no group.
QColor mainColour(int tab)
{
    if (tab == BookRegister::AppendixTab)
        return BookCatalogue::contentsColor();
    return BookCatalogue::groupColor(BookCatalogue::firstBookOfGroup(tab), false);
}

// A tab with its rounded side away from the book.
void paintTab(QPainter &p, const QRect &area, Edge edge, const QColor &colour)
{
    const QRectF r = QRectF(area).adjusted(0.5, 1.5, -0.5, -1.5);
    // The radius is held to half the width, so a tab 8 wide gets corners of 4 instead of 5.
    const qreal radius = std::min(5.0, r.width() / 2);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    // The side against the book stays square: the tab is glued under the page.
    const QRectF glued = edge == Edge::Left ? r.adjusted(r.width() / 2, 0, 0, 0)
                                            : r.adjusted(0, 0, -r.width() / 2, 0);
    path.addRect(glued);
    // The square half overlaps the rounded shape. The winding rule fills the overlap, which the
    // default odd-even rule would leave as a hole.
    path.setFillRule(Qt::WindingFill);
    // The gradient runs across the tab, light on the outer side and dark towards the book, so its
    // stops swap with the edge.
    QLinearGradient shade(r.topLeft(), r.topRight());
    shade.setColorAt(edge == Edge::Left ? 0 : 1, colour.lighter(125));
    shade.setColorAt(edge == Edge::Left ? 1 : 0, colour.darker(125));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(shade);
    // Simplifying merges the two shapes into one outline; otherwise the pen would also draw the
    // seam between them.
    p.drawPath(path.simplified());
}

// Expects the painter's brush to hold the plain tab colour, because the text colour is chosen from
// its lightness. The size is applied in pixels.
void paintCaption(QPainter &p, const QRect &area, Edge edge, const QString &text, int pointSize)
{
    p.save();
    p.translate(area.center() + QPointF(0.5, 0.5));
    p.rotate(edge == Edge::Left ? -90 : 90);
    QFont font = p.font();
    font.setPixelSize(pointSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(p.brush().color().lightness() > 150 ? QColor(40, 30, 20) : QColor(Qt::white));
    // After the quarter turn width and height change places: an area 20 wide and 60 high gives a
    // box 60 wide and 20 high around the origin.
    const QRectF box(-area.height() / 2.0, -area.width() / 2.0, area.height(), area.width());
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

} // namespace

// Keeps a reference to the register, which must outlive the widget's painting.
RegisterArt::RegisterArt(const BookRegister &bookRegister, QWidget *parent)
    : QWidget(parent)
    , m_register(bookRegister)
{
    setObjectName(QStringLiteral("RegisterArt"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves would arrive only while a button is held, and tooltips could not
    // follow the mouse.
    setMouseTracking(true);
}

// The side test must stay the same as in paintEvent, or the window's shape would cut off painted
// tabs. With a main state of 2, tabs 1 and 2 go left and tab 3 onwards right.
QRegion RegisterArt::outline(const BookRegister &bookRegister)
{
    QRegion area;
    for (int tab = 1; tab <= BookRegister::MainTabCount; ++tab)
        area += BookRegister::mainTabRect(tab, tab <= bookRegister.mainState() ? Edge::Left
                                                                               : Edge::Right);
    for (int tab = 1; tab <= BookRegister::subTabCount(bookRegister.group()); ++tab)
        area += BookRegister::subTabRect(tab,
                                         tab <= bookRegister.subState() ? Edge::Left : Edge::Right);
    return area;
}

void RegisterArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int turned = m_register.mainState();
    for (int tab = 1; tab <= BookRegister::MainTabCount; ++tab) {
        const Edge edge = tab <= turned ? Edge::Left : Edge::Right;
        const QRect area = BookRegister::mainTabRect(tab, edge);
        paintTab(p, area, edge, mainColour(tab));
        // The number restarts after the third tab: tab 2 reads "AT 2", tab 5 reads "NT 2".
        const QString caption = tab == BookRegister::AppendixTab
                                    ? QString::fromLatin1(MainCaptions[tab - 1])
                                    : QStringLiteral("%1 %2")
                                          .arg(QString::fromLatin1(MainCaptions[tab - 1]))
                                          .arg(tab > 3 ? tab - 3 : tab);
        // paintTab leaves its gradient in the brush, so the plain colour is set again for
        // paintCaption.
        p.setBrush(mainColour(tab));
        paintCaption(p, area, edge, caption, 10);
    }
    const int group = m_register.group();
    const int count = BookRegister::subTabCount(group);
    const int subTurned = m_register.subState();
    const QColor colour =
        group ? BookCatalogue::groupColor(BookCatalogue::firstBookOfGroup(group), false) : QColor();
    // Tab 1 takes the contents colour, tab 2 a lighter group colour, tab 3 a darker one, and so
    // on.
    for (int tab = 1; tab <= count; ++tab) {
        const Edge edge = tab <= subTurned ? Edge::Left : Edge::Right;
        // Neighbours alternate in shade so that each tab stands out.
        const QColor shade = tab == 1 ? BookCatalogue::contentsColor()
                                      : (tab % 2 ? colour.darker(115) : colour.lighter(112));
        paintTab(p, BookRegister::subTabRect(tab, edge), edge, shade);
    }
}
