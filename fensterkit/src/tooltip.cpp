/*
 * Decides when and where a control's tip shows. Once registerTool has installed the event filter,
 * enter and move events start showTimer, whose timeout calls showNow; that places the TipWindow
 * and starts popTimer, which hides it again. Leaving, pressing, scrolling or typing hides it too.
 * With TRACKING behavior no filter is installed and the tip is shown through Activate, which uses
 * no timer. The form, control and window are held by QPointer because they can die before the
 * ToolTip.
 */
#include "tooltip.h"

#include "livecount.h"
#include "tipwindow.h"
#include "tooltips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Fensterkit {

namespace {

// The system's defaults: the double-click time and what follows from it.
constexpr int DefaultInitial = 500;

// The lowest byte is red: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the third byte
// are dropped.
QColor fromRgbValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int rgbValue(const QColor &colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace

class ToolTipPrivate
{
public:
    bool hasTool() const { return window && registered && control; }
    bool mayShow() const
    {
        // Without SIMPLE ("always tip") a tip shows only while its form is active.
        return (style & ToolTips::SIMPLE) || (form && form->window()->isActiveWindow());
    }
    void showNow(const QPoint &cursor)
    {
        if (!hasTool() || window->text().isEmpty() || !mayShow())
            return;
        QPoint spot = cursor;
        if (behavior & ToolTips::CENTER_POSITIONING) {
            const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
            // The bottom centre of the control: one at (100, 50) of 80 by 20 gives (139, 69),
            // since a QRect's right and bottom are its last pixels.
            spot = QPoint(area.center().x(), area.bottom());
        } else if (!window->isBalloon()) {
            spot += QPoint(2, 20);
        }
        window->showAt(spot);
        popTimer.start(autoPop);
    }
    void hide()
    {
        // Stopping showTimer also cancels a tip that is still waiting, so it cannot appear after
        // the pointer has left.
        showTimer.stop();
        popTimer.stop();
        if (window)
            window->hide();
    }

    Internal::LiveToken token;
    QPointer<QWidget> form;
    QPointer<QWidget> control;
    QPointer<Internal::TipWindow> window;
    int style = 0;
    int behavior = 0;
    bool registered = false;
    // Whether registering turned the control's mouse tracking on, to give it back.
    bool trackingTurnedOn = false;
    int initial = DefaultInitial;
    int autoPop = 10 * DefaultInitial;
    int reshow = DefaultInitial / 5;
    QPoint cursor;
    QRect toolRect;
    QTimer showTimer;
    QTimer popTimer;
};

ToolTip::ToolTip(QObject *form, QObject *control, int style, int behavior, ToolTips *owner)
    : QObject(owner)
    , d(std::make_unique<ToolTipPrivate>())
{
    d->form = qobject_cast<QWidget *>(form);
    d->control = qobject_cast<QWidget *>(control);
    d->style = style;
    d->behavior = behavior;
    // Without a widget as form the window stays null: registerTool then returns false and setters
    // such as Delay do nothing.
    if (d->form) {
        d->window = new Internal::TipWindow(d->form);
        d->window->setBalloon(style & ToolTips::BALLOON);
    }
    d->showTimer.setSingleShot(true);
    d->popTimer.setSingleShot(true);
    connect(&d->showTimer, &QTimer::timeout, this, [this] { d->showNow(d->cursor); });
    connect(&d->popTimer, &QTimer::timeout, this, [this] { d->hide(); });
}

ToolTip::~ToolTip()
{
    // deleteTool comes first to take the filter off the control and give back its tracking. The
    // window is the form's child, so it needs its own delete; if the form took it along, the
    // pointer is null and delete does nothing.
    deleteTool();
    delete d->window.data();
}

bool ToolTip::registerTool(const QString &text, const QString &title, int icon)
{
    if (!d->window || !d->control || d->registered)
        return false;
    d->registered = true;
    d->window->setText(text.isEmpty() ? d->control->objectName() : text);
    d->window->setTitle(title, icon);
    if (!(d->behavior & ToolTips::TRACKING)) {
        d->control->installEventFilter(this);
        // Moves without a button pressed: a pointer that already rests on the control when the
        // tip is added brings the tip on its next move.
        if (!d->control->hasMouseTracking()) {
            d->control->setMouseTracking(true);
            d->trackingTurnedOn = true;
        }
    }
    return true;
}

void ToolTip::deleteTool()
{
    if (d->control) {
        d->control->removeEventFilter(this);
        // Tracking is turned off only if this object turned it on; a control that tracked the
        // mouse before keeps it.
        if (d->trackingTurnedOn)
            d->control->setMouseTracking(false);
    }
    d->trackingTurnedOn = false;
    d->hide();
    d->registered = false;
}

QWidget *ToolTip::tipWindow() const
{
    return d->window;
}

bool ToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->control)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QSinglePointEvent *>(event);
        d->cursor = mouse->globalPosition().toPoint();
        // An empty toolRect stands for the whole control. A move outside a set one hides the tip
        // or cancels a waiting one.
        if (!d->toolRect.isEmpty() && !d->toolRect.contains(mouse->position().toPoint())) {
            d->hide();
            break;
        }
        // Each move restarts the wait, so the pointer has to rest: with initial at 500, moves at 0
        // and 300 ms bring the tip at 800. A visible tip stays where it is.
        if (!d->window->isVisible())
            d->showTimer.start(d->initial);
        break;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Hide:
    case QEvent::KeyPress:
        d->hide();
        break;
    default:
        break;
    }
    // The events are only observed; false lets the control handle them as usual.
    return false;
}

int ToolTip::Delay(int ToolTipDelayTime) const
{
    switch (ToolTipDelayTime) {
    case ToolTips::RESHOW:
        return d->reshow;
    case ToolTips::AUTOPOPUP:
        return d->autoPop;
    default:
        return d->initial;
    }
}

void ToolTip::Delay(int ToolTipDelayTime, int milliseconds)
{
    if (!d->window)
        return;
    // A negative time gives 500; others keep their low 16 bits, so 65636 becomes 100. AUTOMATIC
    // with 1000 sets initial to 1000, autoPop to 10000 and reshow to 200. A timer already running
    // keeps its old time.
    const int value = milliseconds < 0 ? DefaultInitial : milliseconds & 0xFFFF;
    switch (ToolTipDelayTime) {
    case ToolTips::AUTOMATIC:
        d->initial = value;
        d->autoPop = 10 * value;
        d->reshow = value / 5;
        break;
    case ToolTips::RESHOW:
        d->reshow = value;
        break;
    case ToolTips::AUTOPOPUP:
        d->autoPop = value;
        break;
    case ToolTips::INITIAL:
        d->initial = value;
        break;
    default:
        break;
    }
}

// Shows at once, without showNow's checks for text and an active form and without starting
// popTimer. For a control at (100, 50) of 80 by 20, left gives (100, 60), right (180, 60) and
// center (140, 60); other directions take the global point with absicca as x and ordinate as y.
void ToolTip::Activate(int ToolTipActivateDirection, int ordinate, int absicca, bool value)
{
    if (!d->hasTool())
        return;
    if (!value) {
        d->hide();
        return;
    }
    const QRect area(d->control->mapToGlobal(QPoint(0, 0)), d->control->size());
    const int middleY = area.top() + area.height() / 2;
    QPoint spot;
    switch (ToolTipActivateDirection) {
    case ToolTips::ACTIVATION_LEFT:
        spot = QPoint(area.left(), middleY);
        break;
    case ToolTips::ACTIVATION_RIGHT:
        spot = QPoint(area.left() + area.width(), middleY);
        break;
    case ToolTips::ACTIVATION_CENTER:
        spot = QPoint(area.left() + area.width() / 2, middleY);
        break;
    default:
        spot = QPoint(absicca, ordinate);
        break;
    }
    d->window->showAt(spot);
}

void ToolTip::TitleIcon(const QString &ToolTipTitle, int icon)
{
    if (d->window)
        d->window->setTitle(ToolTipTitle, icon);
}

int ToolTip::Margin(int side) const
{
    if (!d->window)
        return 0;
    const QMargins room = d->window->margins();
    switch (side) {
    case 0:
        return room.left();
    case 1:
        return room.top();
    case 2:
        return room.right();
    case 3:
        return room.bottom();
    default:
        return 0;
    }
}

void ToolTip::Margin(int side, int pixels)
{
    if (!d->window || side < 0 || side > 3)
        return;
    QMargins room = d->window->margins();
    // -1 gives the side its default back. The other sides were read already resolved, so setting
    // one side fixes them at their present numbers, for example 8.
    const int value = pixels < 0 ? -1 : std::min(pixels, 0xFFFF);
    switch (side) {
    case 0:
        room.setLeft(value);
        break;
    case 1:
        room.setTop(value);
        break;
    case 2:
        room.setRight(value);
        break;
    default:
        room.setBottom(value);
        break;
    }
    d->window->setMargins(room);
}

void ToolTip::ToolRect(int left, int top, int width, int height)
{
    d->toolRect = QRect(left, top, width, height);
    // Moves inside the control decide now; a control hears them only while it tracks the
    // mouse. Tracking turned on here is turned off again with the rectangle.
    if (d->control) {
        const bool needsMoves = !d->toolRect.isEmpty();
        if (needsMoves && !d->control->hasMouseTracking()) {
            d->control->setMouseTracking(true);
            d->trackingTurnedOn = true;
        } else if (!needsMoves && d->trackingTurnedOn &&
                   !(d->registered && !(d->behavior & ToolTips::TRACKING))) {
            // A registered plain tip keeps the tracking it needs for its own moves.
            d->control->setMouseTracking(false);
            d->trackingTurnedOn = false;
        }
    }
    // cursor is the last global position the filter saw; if the new rectangle excludes it, a
    // visible tip goes now rather than at the next move.
    if (d->window && d->window->isVisible() && !d->toolRect.isEmpty() && d->control &&
        !d->toolRect.contains(d->control->mapFromGlobal(d->cursor)))
        d->hide();
}

QString ToolTip::text() const
{
    // What a client reads back fits the system's 1024-character buffer.
    return d->hasTool() ? d->window->text().left(1023) : QString();
}

void ToolTip::setText(const QString &text)
{
    // Ignored until registerTool has run, which sets the text itself. After an empty text the
    // timer brings no tip, as showNow returns early.
    if (d->hasTool())
        d->window->setText(text);
}

int ToolTip::backColor() const
{
    return d->window ? rgbValue(d->window->backColour()) : 0;
}

void ToolTip::setBackColor(int colour)
{
    if (d->window)
        d->window->setColours(fromRgbValue(colour), d->window->textColour());
}

int ToolTip::textColor() const
{
    return d->window ? rgbValue(d->window->textColour()) : 0;
}

void ToolTip::setTextColor(int colour)
{
    // setColours takes both colours, so the background is read and passed back unchanged.
    if (d->window)
        d->window->setColours(d->window->backColour(), fromRgbValue(colour));
}

int ToolTip::maxTipWidth() const
{
    return d->window ? d->window->maxTextWidth() : 0;
}

void ToolTip::setMaxTipWidth(int width)
{
    if (d->window)
        d->window->setMaxTextWidth(width);
}

bool ToolTip::isVisible() const
{
    return d->window && d->window->isVisible();
}

} // namespace Fensterkit
