/*
 * Translates a Qt event into a message number with two integer parameters, by one switch over the
 * event type. The mouse button and move events share mouseMessage, which packs the position and
 * collects the button and modifier flags; the wheel uses the same helpers directly. Event types
 * without a case give a default Message, whose number 0 tells the caller to leave the event alone.
 * Mouse and wheel positions are relative to the widget, that of a context menu is global.
 */
#include "messagetable.h"

#include "gsubclass.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>

namespace Fensterkit::Internal {

namespace {

using G = GSubclass;

// Puts two 16-bit values into one int: 300 and 200 give 200 * 65536 + 300 = 13107500. The low
// value is masked because the sign bits of a negative one would otherwise overwrite the high half.
int packed(int low, int high)
{
    return (low & 0xFFFF) | (high << 16);
}

// The bits add up: the left button held with Shift gives 1 + 4 = 5.
int keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= 1;
    if (buttons & Qt::RightButton)
        flags |= 2;
    if (modifiers & Qt::ShiftModifier)
        flags |= 4;
    if (modifiers & Qt::ControlModifier)
        flags |= 8;
    if (buttons & Qt::MiddleButton)
        flags |= 16;
    return flags;
}

// Down, up and double click of the left button; the right and middle ones follow by 3 and 6.
int buttonMessage(int leftMessage, Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return leftMessage;
    case Qt::RightButton:
        return leftMessage + 3;
    case Qt::MiddleButton:
        return leftMessage + 6;
    // Further buttons have no message, and 0 makes the whole event count as none.
    default:
        return 0;
    }
}

Message mouseMessage(const QMouseEvent *mouse, int leftMessage)
{
    // A move has no button of its own, so buttonMessage would turn it into 0.
    const int number =
        leftMessage == G::WM_MOUSEMOVE ? leftMessage : buttonMessage(leftMessage, mouse->button());
    const QPoint at = mouse->position().toPoint();
    // Qt's buttons() already includes the button just pressed and no longer the one just released,
    // and the flags follow that.
    return {number, keyFlags(mouse->buttons(), mouse->modifiers()), packed(at.x(), at.y())};
}

} // namespace

Message messageOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
        return {G::WM_MOVE, 0, 0};
    case QEvent::Resize: {
        const QSize size = static_cast<const QResizeEvent *>(event)->size();
        return {G::WM_SIZE, 0, packed(size.width(), size.height())};
    }
    case QEvent::WindowActivate:
        return {G::WM_ACTIVATE, 1, 0};
    case QEvent::WindowDeactivate:
        return {G::WM_ACTIVATE, 0, 0};
    case QEvent::FocusIn:
        return {G::WM_SETFOCUS, 0, 0};
    case QEvent::FocusOut:
        return {G::WM_KILLFOCUS, 0, 0};
    case QEvent::EnabledChange:
        return {G::WM_ENABLE, 0, 0};
    case QEvent::Paint:
        return {G::WM_PAINT, 0, 0};
    case QEvent::Close:
        return {G::WM_CLOSE, 0, 0};
    case QEvent::Show:
        return {G::WM_SHOWWINDOW, 1, 0};
    case QEvent::Hide:
        return {G::WM_SHOWWINDOW, 0, 0};
    case QEvent::FontChange:
        return {G::WM_SETFONT, 0, 0};
    case QEvent::ContextMenu: {
        const QPoint at = static_cast<const QContextMenuEvent *>(event)->globalPos();
        return {G::WM_CONTEXTMENU, 0, packed(at.x(), at.y())};
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // The first parameter is Qt's key code, passed on unchanged. The second holds a repeat
        // count of 1, with bit 30 set when the key repeats by being held down.
        return {event->type() == QEvent::KeyPress ? G::WM_KEYDOWN : G::WM_KEYUP, key->key(),
                key->isAutoRepeat() ? (1 | 1 << 30) : 1};
    }
    case QEvent::Timer:
        return {G::WM_TIMER, static_cast<const QTimerEvent *>(event)->timerId(), 0};
    case QEvent::MouseMove:
        return mouseMessage(static_cast<const QMouseEvent *>(event), G::WM_MOUSEMOVE);
    case QEvent::MouseButtonPress:
        return mouseMessage(static_cast<const QMouseEvent *>(event), G::WM_LBUTTONDOWN);
    case QEvent::MouseButtonRelease:
        return mouseMessage(static_cast<const QMouseEvent *>(event), G::WM_LBUTTONUP);
    case QEvent::MouseButtonDblClick:
        return mouseMessage(static_cast<const QMouseEvent *>(event), G::WM_LBUTTONDBLCLK);
    case QEvent::Wheel: {
        const auto *wheel = static_cast<const QWheelEvent *>(event);
        const QPoint at = wheel->position().toPoint();
        // The flags go in the low half and the vertical turn in the high half: 120 with Ctrl held
        // gives 120 * 65536 + 8 = 7864328.
        return {G::WM_MOUSEWHEEL,
                packed(keyFlags(wheel->buttons(), wheel->modifiers()), wheel->angleDelta().y()),
                packed(at.x(), at.y())};
    }
    case QEvent::Leave:
        return {G::WM_MOUSELEAVE, 0, 0};
    default:
        return {};
    }
}

} // namespace Fensterkit::Internal
