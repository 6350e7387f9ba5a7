/*
 * Paints a combo box in a flat look, or only the border lines of some other widget, from colours
 * read afresh from the palettes on each call. Both entry points gather the colours first and then
 * lay a border two pixels deep. For a combo the painting order matters, because later steps cover
 * earlier ones: field background, border, button, arrow, and the text last. The painter's pen,
 * brush and font are not saved or restored, so callers find them changed.
 */
#include "flatpainter.h"

#include <QComboBox>
#include <QPainter>
#include <QStyle>

namespace FlatPainter {

namespace {

// coloursOf fills this by position, so the order of the fields must match the braces there.
struct Colours
{
    QColor face;
    QColor shadow;
    QColor light;
    QColor base;
};

Colours coloursOf(const QWidget &control)
{
    const QPalette &palette = control.palette();
    // The face is taken from what surrounds the control, so that a Flat border merges with it; a
    // top-level control falls back on its own window colour.
    const QWidget *parent = control.parentWidget();
    const QColor face = parent ? parent->palette().color(parent->backgroundRole())
                               : palette.color(QPalette::Window);
    return {
        face, palette.color(QPalette::Dark), palette.color(QPalette::Light),
        palette.color(control.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base)};
}

// A one-pixel frame: top and left in one colour, bottom and right in the other.
void frame(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    // The bottom-right colour is drawn second and so wins the two corners that both pairs of lines
    // share.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void borders(QPainter &painter, const QWidget &control, Look look, const Colours &c)
{
    const QRect outer = control.rect();
    if (look == Look::Flat)
        frame(painter, outer, c.face, c.face);
    else
        frame(painter, outer, c.shadow, c.light);
    // The inner line: face, or 3D highlight on a disabled control.
    const QColor inner = control.isEnabled() ? c.face : c.light;
    frame(painter, outer.adjusted(1, 1, -1, -1), inner, inner);
}

void arrow(QPainter &painter, const QRect &button, const QColor &colour)
{
    // A button 17 wide gives half = 4: the base reaches 4 pixels to either side, 2 above the
    // centre, and the tip lies 3 below it.
    const int half = std::max(3, button.width() / 4);
    const QPoint centre = button.center() + QPoint(1, 1);
    const QPoint points[] = {
        QPoint(centre.x() - half, centre.y() - half / 2),
        QPoint(centre.x() + half, centre.y() - half / 2),
        QPoint(centre.x(), centre.y() + half / 2 + 1),
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points, 3);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

int buttonWidth(const QWidget &control)
{
    return std::max(15, control.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void paintCombo(QPainter &painter, const QComboBox &combo, Look look, bool focused)
{
    const Colours c = coloursOf(combo);
    const QRect inside = combo.rect().adjusted(2, 2, -2, -2);
    painter.fillRect(inside, c.base);
    borders(painter, combo, look, c);

    const int width = buttonWidth(combo);
    // QRect::right() is the last pixel inside, hence the + 1. In a combo 100 wide with a 17-pixel
    // button, inside covers columns 2 to 97 and the button 81 to 97.
    const QRect button(inside.right() - width + 1, inside.top(), width, inside.height());
    painter.fillRect(button, c.face);
    if (look == Look::Sunken) {
        frame(painter, button, c.light, c.shadow);
        // The window-colour line that parts the button from the text field.
        painter.setPen(c.base);
        // One column left of the button: column 80 in the example above.
        painter.drawLine(button.topLeft() - QPoint(1, 0), button.bottomLeft() - QPoint(1, 0));
    } else if (look == Look::Dropped) {
        frame(painter, button, c.shadow, c.light);
    }
    const QPalette::ColorGroup group = combo.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRect arrowArea = look == Look::Dropped ? button.translated(1, 1) : button;
    arrow(painter, arrowArea, combo.palette().color(group, QPalette::ButtonText));

    if (combo.isEditable())
        return; // its line edit draws the text
    // The last - 1 keeps the text field off the parting column: columns 2 to 79 in the example.
    QRect field(inside.left(), inside.top(), button.left() - inside.left() - 1, inside.height());
    QColor text = combo.palette().color(group, QPalette::Text);
    if (focused) {
        const QRect selection = field.adjusted(1, 1, -1, -1);
        painter.fillRect(selection, combo.palette().color(QPalette::Highlight));
        text = combo.palette().color(QPalette::HighlightedText);
    }
    painter.setPen(text);
    painter.setFont(combo.font());
    const QRect textArea = field.adjusted(3, 0, -2, 0);
    // Elided to the text area, so that a long entry ends in dots before it reaches the button.
    const QString shown =
        combo.fontMetrics().elidedText(combo.currentText(), Qt::ElideRight, textArea.width());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void paintFrame(QPainter &painter, const QWidget &control, Look look)
{
    borders(painter, control, look, coloursOf(control));
}

} // namespace FlatPainter
