/*
 * Sizes, places and draws a tip. The setters for title, text, wrap width and margins go through
 * relayout, which resizes the widget and, when it is visible, runs showAt again with the last
 * spot. showAt settles the stem's side and tip before it calls outline, which builds the shape
 * from them for the window mask and for paintEvent. contentSize and paintEvent work out the
 * title's height in the same way and must change together, or the text no longer fits the window.
 */
#include "tipwindow.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace Fensterkit::Internal {

namespace {

constexpr int Margin = 8;
constexpr int BalloonMargin = 12;
constexpr int Radius = 9;
constexpr int StemHeight = 16;
constexpr int StemWidth = 18;
// The stem leaves the body this far from the body's near edge.
constexpr int StemInset = 22;
constexpr int IconSize = 16;
constexpr int TitleGap = 6;

QStyle::StandardPixmap standardIcon(int icon)
{
    switch (icon) {
    case TipWindow::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TipWindow::Critical:
        return QStyle::SP_MessageBoxCritical;
    // Info and unknown numbers both land here; NoIcon does not, as paintEvent skips the icon then.
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TipWindow::TipWindow(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_back(QApplication::palette().color(QPalette::ToolTipBase))
    , m_textColour(QApplication::palette().color(QPalette::ToolTipText))
{
    setObjectName(QStringLiteral("FensterkitTip"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TipWindow::setTitle(const QString &title, int icon)
{
    m_title = title;
    m_icon = icon;
    relayout();
}

void TipWindow::setText(const QString &text)
{
    m_text = text;
    relayout();
}

void TipWindow::setColours(const QColor &back, const QColor &text)
{
    m_back = back;
    m_textColour = text;
    update();
}

void TipWindow::setMaxTextWidth(int width)
{
    m_maxTextWidth = std::max(0, width);
    relayout();
}

void TipWindow::setMargins(const QMargins &margins)
{
    m_margins = margins;
    relayout();
}

QMargins TipWindow::margins() const
{
    // Sides are stored as given and resolved here, so a negative one follows the balloon flag at
    // the time of the call: -1 gives 12 for a balloon and 8 for a rectangle.
    const int standard = m_balloon ? BalloonMargin : Margin;
    auto side = [standard](int value) { return value < 0 ? standard : value; };
    return QMargins(side(m_margins.left()), side(m_margins.top()), side(m_margins.right()),
                    side(m_margins.bottom()));
}

// The title stays on one line and can widen the tip beyond the wrap width. For text of 100 by 30
// and a title 120 wide and 15 high with an icon, the width is max(100, 120 + 16 + 6) = 142 and the
// height 30 + 16 + 6 = 52.
QSize TipWindow::contentSize() const
{
    const QFontMetrics metrics(font());
    const int wrap = m_maxTextWidth > 0 ? m_maxTextWidth : 4000;
    QSize size = metrics.boundingRect(QRect(0, 0, wrap, 100000), Qt::TextWordWrap, m_text).size();
    if (!m_title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(m_title) +
                               (m_icon != NoIcon ? IconSize + TitleGap : 0);
        const int titleHeight = std::max(QFontMetrics(bold).height(), m_icon ? IconSize : 0);
        size = QSize(std::max(size.width(), titleWidth), size.height() + titleHeight + TitleGap);
    }
    return size;
}

QRect TipWindow::textRect(const QRect &body) const
{
    return body.marginsRemoved(margins());
}

void TipWindow::relayout()
{
    const QMargins room = margins();
    const QSize body =
        contentSize() + QSize(room.left() + room.right(), room.top() + room.bottom());
    resize(body + QSize(0, m_balloon ? StemHeight : 0));
    // A new size shifts the stem and may change which side has room, so a visible tip is placed
    // afresh.
    if (isVisible())
        showAt(m_spot);
    update();
}

void TipWindow::showAt(const QPoint &spot)
{
    m_spot = spot;
    const QScreen *screen = QGuiApplication::screenAt(spot);
    const QRect area =
        screen ? screen->availableGeometry() : QRect(-100000, -100000, 200000, 200000);
    QPoint topLeft = spot;
    if (m_balloon) {
        // Above the spot with the stem down when there is room, else below it; the stem
        // on the side that keeps the balloon on the screen.
        m_stemDown = spot.y() - height() >= area.top();
        m_stemLeft = spot.x() + width() - StemInset <= area.right();
        const int stemX = m_stemLeft ? StemInset : width() - StemInset;
        m_stemTip = QPoint(stemX, m_stemDown ? height() - 1 : 0);
        // Puts the stem's tip on the spot. With spot (1000, 100), a 200 by 60 balloon and a screen
        // from (0, 0) to (1919, 1079), the stem tip is (22, 59) and the top left (978, 41).
        topLeft = spot - m_stemTip;
    } else {
        m_stemTip = QPoint();
        topLeft = spot;
        if (topLeft.x() + width() > area.right())
            topLeft.setX(area.right() - width());
        // The 20 undoes what ToolTip's showNow adds below the cursor, so the flipped tip ends
        // above the cursor instead of covering it.
        if (topLeft.y() + height() > area.bottom())
            topLeft.setY(spot.y() - height() - 20);
    }
    move(topLeft);
    if (m_balloon) {
        // Without a compositor the see-through corners would show black: the shape cuts them.
        QRect body;
        // Grown by a pixel so the antialiased edge stays inside the shape.
        QPainterPathStroker edge;
        edge.setWidth(2);
        const QPainterPath shape = outline(body);
        setMask(QRegion(shape.united(edge.createStroke(shape)).toFillPolygon().toPolygon()));
    }
    if (!isVisible())
        show();
    update();
}

QPainterPath TipWindow::outline(QRect &body) const
{
    body = rect();
    QPainterPath outline;
    if (m_balloon) {
        body =
            m_stemDown ? body.adjusted(0, 0, 0, -StemHeight) : body.adjusted(0, StemHeight, 0, 0);
        // Half a pixel inwards puts the one-pixel pen on pixel centres, so the line stays inside
        // the widget.
        const QRectF frame = QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5);
        outline.addRoundedRect(frame, Radius, Radius);
        // The stem slants from the body towards the spot, like a speech bubble's.
        const qreal baseY = m_stemDown ? frame.bottom() - 1 : frame.top() + 1;
        // The stem's base runs from the tip's column towards the body's middle: a left tip at x 22
        // gives 22.5 to 40.5, a right one at 178 gives 160.5 to 178.5.
        const qreal near = m_stemLeft ? m_stemTip.x() + 0.5 : m_stemTip.x() - StemWidth + 0.5;
        QPainterPath stem;
        // The base lies one pixel inside the body's frame, so that united merges both into one
        // contour with no line between them.
        stem.moveTo(near, baseY);
        stem.lineTo(near + StemWidth, baseY);
        stem.lineTo(QPointF(m_stemTip) + QPointF(0.5, m_stemDown ? -0.5 : 0.5));
        stem.closeSubpath();
        outline = outline.united(stem);
    } else {
        outline.addRect(QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return outline;
}

void TipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_balloon);
    QRect body;
    const QPainterPath outline = this->outline(body);
    // lighter(100) leaves a colour unchanged, so the outline can differ from the text colour only
    // when that colour's lightness is below 60.
    painter.setPen(QPen(m_textColour.lighter(m_textColour.lightness() < 60 ? 250 : 100), 1));
    painter.setBrush(m_back);
    painter.drawPath(outline);

    QRect text = textRect(body);
    painter.setPen(m_textColour);
    if (!m_title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        const int titleHeight = std::max(QFontMetrics(bold).height(), m_icon ? IconSize : 0);
        int x = text.left();
        if (m_icon != NoIcon) {
            const QIcon icon = style()->standardIcon(standardIcon(m_icon));
            icon.paint(&painter,
                       QRect(x, text.top() + (titleHeight - IconSize) / 2, IconSize, IconSize));
            x += IconSize + TitleGap;
        }
        painter.setFont(bold);
        painter.drawText(QRect(x, text.top(), text.right() - x + 1, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, m_title);
        painter.setFont(font());
        text.setTop(text.top() + titleHeight + TitleGap);
    }
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
}

} // namespace Fensterkit::Internal
