/*
 * Gives a combo box or other widget a flat frame that changes with hover, focus and an open list.
 * Attach registers the widget, its editor and its list window for messages at a subclass object;
 * WindowProc handles those messages and msgResponse tells whether the control sees them first. The
 * look is worked out from the current state at each paint, so handlers merely request an update.
 * Detach undoes the registrations and the change of size.
 */
#include "cflatcontrol.h"

#include "flatpainter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPainter>

namespace {

// The message numbers of GSubclass and the answers of ISubclass.
enum Message {
    SetFocus = 7,
    KillFocus = 8,
    Paint = 15,
    ShowWindow = 24,
    Timer = 275,
    MouseMove = 512,
};
enum Response { Consume = 0, Preprocess = 2 };

// The hover check: often enough that leaving shows at once.
constexpr int HoverPollMs = 10;

// A text box gives up this much on every side to the flat frame drawn around it.
constexpr int FrameInset = 2;

} // namespace

cFlatControl::cFlatControl(QObject *subclass, QObject *parent)
    : QObject(parent)
    , m_subclass(subclass)
{
}

cFlatControl::~cFlatControl()
{
    // Without this the subclass object would keep registrations for a deleted object, and a
    // shrunken control would keep its reduced size.
    Detach();
}

QString cFlatControl::errorDescription()
{
    return QStringLiteral("Incorrect control type passed to 'Attach' parameter - must be a "
                          "control with a hWnd property.");
}

QString cFlatControl::errorSource() const
{
    return QCoreApplication::applicationName() + QStringLiteral("FlatControl");
}

int cFlatControl::Attach(QObject *control)
{
    // The old control is released first, even when the new one is then refused, so a failed call
    // leaves nothing attached.
    Detach();
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return IncorrectControlError;
    // Without a subclass object the call still reports success, and the control keeps its normal
    // look.
    if (!m_subclass)
        return 0;
    m_control = widget;
    m_combo = qobject_cast<QComboBox *>(widget);
    m_edit = m_combo ? m_combo->lineEdit() : nullptr;
    // The open list's window tells when the list opens and closes.
    m_list = m_combo ? m_combo->view()->window() : nullptr;
    m_attached = true;
    for (const int message : {Paint, SetFocus, KillFocus, MouseMove, Timer})
        attachMessage(widget, message);
    if (m_edit) {
        for (const int message : {SetFocus, KillFocus, MouseMove})
            attachMessage(m_edit, message);
    }
    // If the list had no window of its own, the show messages would be those of the control's
    // window and say nothing about the list.
    if (m_list && m_list != widget->window())
        attachMessage(m_list, ShowWindow);
    if (!m_combo)
        makeRoomForFrame();
    widget->update();
    return 0;
}

void cFlatControl::makeRoomForFrame()
{
    // A control at (10, 10) sized 100 x 20 moves to (12, 12) and becomes 96 x 16.
    m_unshifted = m_control->geometry();
    m_control->setGeometry(m_unshifted.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset));
    // What the control really got: a minimum size may have stopped the shrinking.
    m_shifted = m_control->geometry();
    m_roomTaken = true;
}

void cFlatControl::giveRoomBack()
{
    if (!m_roomTaken)
        return;
    if (m_control) {
        // An unchanged geometry is restored exactly, which also holds when a minimum size limited
        // the shrinking.
        if (m_control->geometry() == m_shifted)
            m_control->setGeometry(m_unshifted);
        else // placed anew since: undo only the shift
            m_control->setGeometry(
                m_control->geometry().adjusted(-FrameInset, -FrameInset, FrameInset, FrameInset));
    }
    m_roomTaken = false;
}

bool cFlatControl::attachMessage(QWidget *window, int message)
{
    // Starts as a failure, so a call that cannot be made is not taken for a success. Successful
    // registrations alone are recorded, and Detach revokes just those.
    int result = -1;
    QMetaObject::invokeMethod(m_subclass, "AttachMessage", Qt::DirectConnection,
                              Q_RETURN_ARG(int, result), Q_ARG(QObject *, this),
                              Q_ARG(QObject *, window), Q_ARG(int, message));
    if (result == 0)
        m_attachedMessages.append({window, message});
    return result == 0;
}

void cFlatControl::Detach()
{
    // Stopping the timer and giving back the room both need m_control, so the pointers are cleared
    // last.
    stopTracking();
    for (const auto &[window, message] : std::as_const(m_attachedMessages)) {
        if (window && m_subclass)
            QMetaObject::invokeMethod(m_subclass, "DetachMessage", Qt::DirectConnection,
                                      Q_ARG(QObject *, this), Q_ARG(QObject *, window.data()),
                                      Q_ARG(int, message));
    }
    m_attachedMessages.clear();
    giveRoomBack();
    if (m_control && m_attached)
        m_control->update();
    m_attached = false;
    m_control = nullptr;
    m_combo = nullptr;
    m_edit = nullptr;
    m_list = nullptr;
}

bool cFlatControl::DroppedDown() const
{
    return m_list && m_list->isVisible();
}

bool cFlatControl::hasFocus() const
{
    return (m_control && m_control->hasFocus()) || (m_edit && m_edit->hasFocus());
}

cFlatControl::State cFlatControl::state() const
{
    // The order is a ranking: an open list hides the focus state, and focus hides hovering.
    if (DroppedDown())
        return State::DroppedDown;
    if (hasFocus())
        return State::Active;
    return m_tracking ? State::Hot : State::Normal;
}

int cFlatControl::msgResponse() const
{
    // A combo is drawn by us instead of by itself; every other message goes to the control
    // first, so its own timers and focus handling stay intact.
    const int message = m_subclass ? m_subclass->property("CurrentMessage").toInt() : 0;
    // Paint is consumed for a combo alone. Any other control draws itself first and gets the frame
    // afterwards.
    return message == Paint && m_combo ? Consume : Preprocess;
}

int cFlatControl::WindowProc(QObject *hwnd, int iMsg, int wParam, int lParam)
{
    Q_UNUSED(lParam)
    if (!m_control)
        return 0;
    switch (iMsg) {
    case Paint:
        if (hwnd == m_control)
            paint();
        break;
    case MouseMove:
        // Hovering is not tracked while focus or an open list decides the look anyway. Moves over
        // the editor count too, since its messages arrive here as well.
        if (!m_tracking && !hasFocus() && !DroppedDown())
            startTracking();
        break;
    case Timer:
        // Leaving is found by polling the cursor. The id check passes over the control's own
        // timers, and the position is tested against the whole control, so moving onto the editor
        // inside it does not end the hover.
        if (hwnd == m_control && wParam == m_timerId &&
            !m_control->rect().contains(m_control->mapFromGlobal(QCursor::pos())))
            stopTracking();
        break;
    case SetFocus:
    case KillFocus:
    case ShowWindow:
        m_control->update();
        break;
    default:
        break;
    }
    return 0;
}

void cFlatControl::startTracking()
{
    m_tracking = true;
    // The timer is started on the control, not on this object, so its ticks arrive as the Timer
    // message attached there. It must be killed on the same control.
    m_timerId = m_control->startTimer(HoverPollMs);
    m_control->update();
}

void cFlatControl::stopTracking()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    // If the control is already gone, its timer went with it, and resetting the fields is enough.
    if (m_control) {
        m_control->killTimer(m_timerId);
        m_control->update();
    }
    m_timerId = 0;
}

void cFlatControl::paint()
{
    FlatPainter::Look look = FlatPainter::Look::Flat;
    switch (state()) {
    case State::Normal:
        look = FlatPainter::Look::Flat;
        break;
    case State::Hot:
    case State::Active:
        look = FlatPainter::Look::Sunken;
        break;
    case State::DroppedDown:
        look = FlatPainter::Look::Dropped;
        break;
    }
    QPainter painter(m_control);
    // The last argument is true for focus with the list closed; it tells Active from Hot, which
    // share the sunken look.
    if (m_combo)
        FlatPainter::paintCombo(painter, *m_combo, look, state() == State::Active);
    else
        FlatPainter::paintFrame(painter, *m_control, look);
}
