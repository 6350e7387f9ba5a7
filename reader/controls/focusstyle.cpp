#include "focusstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOption>

#include <optional>

namespace {

// A copy of option that counts as focused by the keyboard, or nothing when option is not of
// the type or has no focus.
template <typename Option> std::optional<Option> keyboardFocused(const QStyleOption *option)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed || !(typed->state & QStyle::State_HasFocus))
        return std::nullopt;
    Option copy(*typed);
    copy.state |= QStyle::State_KeyboardFocusChange;
    return copy;
}

// The frame of a text field or list drawn over in the highlight colour, as the style does
// for a focused line edit.
void highlightFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    if (!area || !(option->state & QStyle::State_HasFocus) || area->frameWidth() < 1)
        return;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Highlight));
    painter->setBrush(Qt::NoBrush);
    const QRect outer = option->rect.adjusted(0, 0, -1, -1);
    painter->drawRect(outer);
    if (area->frameWidth() > 1)
        painter->drawRect(outer.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

FocusStyle::FocusStyle() = default;

void FocusStyle::install()
{
    QApplication::setStyle(new FocusStyle);
}

void FocusStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        area->viewport()->installEventFilter(this);
}

bool FocusStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || m_painting)
        return QProxyStyle::eventFilter(watched, event);
    auto *viewport = static_cast<QWidget *>(watched);
    const auto *area = qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget());
    if (!area || area->viewport() != viewport || area->frameWidth() > 0 || !area->hasFocus())
        return QProxyStyle::eventFilter(watched, event);
    // The text first, the mark over it, within the same paint event.
    m_painting = true;
    QCoreApplication::sendEvent(viewport, event);
    m_painting = false;
    QPainter painter(viewport);
    painter.setPen(QPen(area->palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(viewport->rect().adjusted(0, 0, -1, -1));
    return true;
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // Asked for only where the focus is: always drawn.
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
            QStyleOptionFocusRect copy(*focus);
            copy.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
            return;
        }
    }
    if (element == PE_FrameLineEdit) {
        if (const auto copy = keyboardFocused<QStyleOptionFrame>(option)) {
            QProxyStyle::drawPrimitive(element, &*copy, painter, widget);
            return;
        }
    }
    if (element == PE_PanelButtonCommand) {
        if (const auto copy = keyboardFocused<QStyleOptionButton>(option)) {
            QProxyStyle::drawPrimitive(element, &*copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame)
        highlightFrame(option, painter, widget);
    // Some styles frame the default button as they frame the focused one: a focused button
    // gets the dotted rectangle of the program's own buttons as well.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
        painter->restore();
    }
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        if (const auto copy = keyboardFocused<QStyleOptionComboBox>(option)) {
            QProxyStyle::drawComplexControl(control, &*copy, painter, widget);
            return;
        }
    }
    if (control == CC_SpinBox) {
        if (const auto copy = keyboardFocused<QStyleOptionSpinBox>(option)) {
            QProxyStyle::drawComplexControl(control, &*copy, painter, widget);
            return;
        }
    }
    if (control == CC_Slider) {
        if (const auto copy = keyboardFocused<QStyleOptionSlider>(option)) {
            QProxyStyle::drawComplexControl(control, &*copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Scroll bars that turn pages or set a value take the focus; no style marks it.
    if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}
