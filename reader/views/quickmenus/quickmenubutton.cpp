#include "quickmenubutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

QuickMenuButton::QuickMenuButton(QWidget *parent)
    : QPushButton(parent)
{
    const QPalette p = palette();
    m_face = m_hotFace = p.color(QPalette::Button);
    m_text = m_hotText = p.color(QPalette::ButtonText);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // The small bold face the buttons were designed for (MS Sans Serif 8): 18 characters fit.
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);
}

void QuickMenuButton::setColours(const QColor &face, const QColor &text, const QColor &hotFace,
                                 const QColor &hotText)
{
    m_face = face;
    m_text = text;
    m_hotFace = hotFace;
    m_hotText = hotText;
    update();
}

bool QuickMenuButton::isHot() const
{
    return isEnabled() && underMouse();
}

void QuickMenuButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    update();
}

void QuickMenuButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void QuickMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool hot = isHot();
    const QPalette p = palette();
    const QColor face = isEnabled() ? (hot ? m_hotFace : m_face) : p.color(QPalette::Button);
    painter.fillRect(r, face);

    // A raised edge, sunk while pressed; a hot button gets a second, darker line.
    const bool down = isDown();
    const QColor light = down ? face.darker(160) : face.lighter(150);
    const QColor dark = down ? face.lighter(150) : face.darker(160);
    painter.setPen(light.isValid() && light != face ? light : QColor(255, 255, 255));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (hot) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
    }

    if (!isEnabled() || text().isEmpty())
        return;
    painter.setPen(hot ? m_hotText : m_text);
    painter.setFont(font());
    const QRect textRect = r.adjusted(3, 1, -3, -1).translated(down ? QPoint(1, 1) : QPoint());
    // Centred; a caption wider than the button keeps its beginning.
    const bool fits = painter.fontMetrics().horizontalAdvance(text()) <= textRect.width();
    painter.drawText(textRect,
                     (fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
                         | Qt::TextSingleLine,
                     text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
