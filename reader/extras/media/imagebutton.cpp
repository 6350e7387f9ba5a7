#include "imagebutton.h"

#include "handcursor.h"

#include <QMouseEvent>

ImageButton::ImageButton(QPixmap up, QPixmap down, QWidget *parent)
    : QLabel(parent)
    , m_up(std::move(up))
    , m_down(std::move(down))
{
    setPixmap(m_up);
    setFixedSize(m_up.size());
    setCursor(HandCursor::cursor());
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setPixmap(m_down);
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setPixmap(m_up);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
