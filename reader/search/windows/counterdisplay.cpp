/*
 * Draws a progress bar inside a sunken frame. Callers turn a count into pixels with fillFor() and
 * hand them to setFill(), which schedules the repaint that draws them.
 */
#include "counterdisplay.h"

#include <QPainter>

#include <algorithm>

CounterDisplay::CounterDisplay(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("CounterDisplay"));
    setToolTip(QStringLiteral("Fortschrittsanzeige"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    const int frame = 2 * frameWidth();
    setFixedSize(UsableWidth + frame, BarHeight + frame);
}

int CounterDisplay::fillFor(int done, int total)
{
    if (total <= 0 || done <= 0)
        return 0;
    // A count beyond the total gives a full bar. For 33 of 66 the result is 33 * 132 / 66 = 66
    // pixels.
    return std::min(done, total) * UsableWidth / total;
}

void CounterDisplay::setFill(int pixels)
{
    const int fill = std::clamp(pixels, 0, UsableWidth);
    // An unchanged width causes no repaint, so frequent calls cost little.
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void CounterDisplay::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_fill <= 0)
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(QRect(inside.left(), inside.top(), m_fill, BarHeight), QColor(0, 0, 200));
}
