/*
 * Draws the banner as horizontal colour bands with an upright caption over them. CLogo keeps the
 * caption and both gradient colours, and its setters only ask the attached widget for an update.
 * The drawing itself comes later, when LogoSurface receives its paint event and hands its painter,
 * size and font to paint.
 */
#include "clogo.h"

#include "quickmenurules.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// The system offers no caption colours; the selection colour is what a desktop shows its
// active captions in, and its gradient runs out into a light tint of it.
QColor activeCaptionColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor gradientEndColour()
{
    const QColor caption = activeCaptionColour();
    const QColor base(255, 255, 255);
    // Two parts caption colour to three parts white: a channel of 0 becomes 153, one of 255 stays
    // 255.
    return QColor((caption.red() * 2 + base.red() * 3) / 5,
                  (caption.green() * 2 + base.green() * 3) / 5,
                  (caption.blue() * 2 + base.blue() * 3) / 5);
}

void split(const QColor &colour, int *rgb)
{
    rgb[0] = colour.red();
    rgb[1] = colour.green();
    rgb[2] = colour.blue();
}

} // namespace

CLogo::CLogo()
{
    m_start = activeCaptionColour();
    m_end = gradientEndColour();
    split(m_start, m_startRgb);
    split(m_end, m_endRgb);
}

void CLogo::attach(QWidget *surface)
{
    m_surface = surface;
    repaint();
}

void CLogo::setCaption(const QString &caption)
{
    m_caption = caption;
    repaint();
}

void CLogo::setStartColour(const QColor &colour)
{
    m_start = colour;
    split(colour, m_startRgb);
    repaint();
}

void CLogo::setEndColour(const QColor &colour)
{
    m_end = colour;
    split(colour, m_endRgb);
    repaint();
}

void CLogo::repaint()
{
    // The QPointer turns null when the surface is destroyed, so a later setter call just stores
    // its value.
    if (m_surface)
        m_surface->update();
}

void CLogo::paint(QPainter &painter, const QSize &size, const QFont &font,
                  const QColor &textColour) const
{
    const int h = size.height();
    const int w = size.width();
    const int band = QuickMenuRules::logoBandHeight(h);
    const QColor start(m_startRgb[0], m_startRgb[1], m_startRgb[2]);
    const QColor end(m_endRgb[0], m_endRgb[1], m_endRgb[2]);
    // Bands are stacked from the bottom up. When h is no multiple of band the topmost one starts
    // above 0 and is clipped: h = 515 with a band of 2 ends at top = -1.
    for (int distance = 0; distance < h; distance += band) {
        const int top = h - distance - band;
        painter.fillRect(QRect(0, top, w, band),
                         QuickMenuRules::logoBandColour(start, end, distance, h));
    }
    if (m_caption.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(textColour);
    // Turned by 90 degrees to read upwards; the top of the letters faces the left edge.
    painter.translate(0, h - 16);
    // After the turn, text runs up the widget and its y axis points right, so the ascent used
    // below is the distance of the baseline from the left edge.
    painter.rotate(-90);
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), m_caption);
    painter.restore();
}

LogoSurface::LogoSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picLogo"));
    QFont banner(QStringLiteral("Arial"));
    banner.setPointSizeF(9.75);
    banner.setBold(true);
    setFont(banner);
    // Qt no longer clears the background with this set, so the bands in paint have to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogoSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The caption is in the system's window colour.
    m_logo.paint(painter, size(), font(), palette().color(QPalette::Base));
}
