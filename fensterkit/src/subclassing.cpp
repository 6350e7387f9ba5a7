/*
 * Lets handler objects receive a widget's events as numbered messages. attach records the handlers
 * in dynamic properties of the widget and gives the widget one SubclassDispatch, an event filter
 * that turns events into messages and hands them to deliver. The handlers run in the order they
 * were attached, and the widget's previous handling runs before them, after them, or when one asks
 * through callOldWindowProc. The last detach removes the filter and the properties. The lists and
 * the current delivery are plain statics without locks, and attach and detach refuse a widget of
 * another thread.
 */
#include "subclassing.h"

#include "eventchain.h"
#include "fensterkit.h"
#include "gsubclass.h"
#include "messagetable.h"
#include "raisederror.h"

#include <QEvent>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <map>
#include <memory>

namespace Fensterkit::Internal {

namespace {

// Must stay in Qt's normalised form, without spaces, because it is compared as text with the
// handler's meta-object.
constexpr const char *WindowProcSignature = "WindowProc(QObject*,int,int,int)";

// One delivery of a message; deliveries nest when a handler causes another message.
struct Delivery
{
    QWidget *window;
    const SubclassDispatch *dispatch;
    QEvent *event;
    int message;
    // Keeps the previous handling to one run per delivery, however often it is asked for;
    // oldResult answers the later requests.
    bool oldCalled = false;
    int oldResult = 0;
};

// The innermost delivery now running, or null outside any. The outer ones wait in the stack frames
// of deliver.
Delivery *s_delivery = nullptr;

// The library's connection to a handler's destroyed signal, held while the handler is attached
// anywhere: a connection left behind would call into the library after it is gone.
struct HandlerWatch
{
    QMetaObject::Connection connection;
    // Counts over all widgets and messages; the connection goes when it reaches zero.
    int attachments = 0;
    LiveToken token;
};

std::map<QObject *, std::unique_ptr<HandlerWatch>> &handlerWatches()
{
    static std::map<QObject *, std::unique_ptr<HandlerWatch>> watches;
    return watches;
}

QList<SubclassDispatch *> &dispatches()
{
    static QList<SubclassDispatch *> all;
    return all;
}

// The names build on the widget's key. For key 94210 and message 5, "94210" holds the dispatch,
// "C94210" the attachments of the whole widget, "94210#5C" the number of handlers for the message,
// and "94210#5#1" the first of them. eventFilter builds the third form itself, so the two places
// must change together.
QByteArray countName(const QByteArray &key)
{
    return "C" + key;
}

QByteArray handlerCountName(const QByteArray &key, int message)
{
    return key + '#' + QByteArray::number(message) + 'C';
}

QByteArray handlerName(const QByteArray &key, int message, int position)
{
    return key + '#' + QByteArray::number(message) + '#' + QByteArray::number(position);
}

int intProperty(const QObject *object, const QByteArray &name)
{
    return object->property(name.constData()).toInt();
}

QObject *handlerAt(const QWidget *window, const QByteArray &key, int message, int position)
{
    return window->property(handlerName(key, message, position).constData()).value<QObject *>();
}

SubclassDispatch *dispatchOf(const QWidget *window)
{
    const QByteArray key = Subclassing::windowKey(window);
    return reinterpret_cast<SubclassDispatch *>(
        window->property(key.constData()).value<quintptr>());
}

void setProperty(QWidget *window, const QByteArray &name, const QVariant &value)
{
    window->setProperty(name.constData(), value);
}

// A handler needs no common base class; the property and the method in its meta-object are enough.
bool implementsISubclass(const QObject *handler)
{
    const QMetaObject *meta = handler->metaObject();
    return meta->indexOfProperty("MsgResponse") >= 0 &&
           meta->indexOfMethod(WindowProcSignature) >= 0;
}

int runOld(Delivery &delivery)
{
    if (!delivery.oldCalled) {
        // Set before the chain runs, so that a request made from within it returns at once instead
        // of starting the chain again.
        delivery.oldCalled = true;
        // What the previous window procedure is to a subclassed window: every filter the widget
        // had before the dispatch, then the widget's own handling.
        delivery.oldResult = runChainBehind(delivery.window, delivery.dispatch, delivery.event);
    }
    return delivery.oldResult;
}

int callHandler(QObject *handler, const Delivery &delivery, const Message &message)
{
    int result = 0;
    const QMetaObject *meta = handler->metaObject();
    const QMetaMethod method = meta->method(meta->indexOfMethod(WindowProcSignature));
    // Called directly, because the result is needed at once and the delivery lives on this stack.
    // If the call fails, the result stays 0.
    method.invoke(handler, Qt::DirectConnection, Q_RETURN_ARG(int, result),
                  Q_ARG(QObject *, delivery.window), Q_ARG(int, message.number),
                  Q_ARG(int, message.wParam), Q_ARG(int, message.lParam));
    return result;
}

// A handler that dies without detaching leaves empty entries, which deliver to the widget.
void forgetHandler(QObject *handler)
{
    handlerWatches().erase(handler);
    for (SubclassDispatch *dispatch : std::as_const(dispatches())) {
        QWidget *window = dispatch->window();
        const QList<QByteArray> names = window->dynamicPropertyNames();
        for (const QByteArray &name : names) {
            // Only handler entries have two '#' in their name; the counts have one or none and
            // stay as they are, so the other handlers keep their positions. Setting an invalid
            // value removes the property.
            if (name.count('#') == 2 &&
                window->property(name.constData()).value<QObject *>() == handler)
                setProperty(window, name, QVariant());
        }
        dispatch->handlerDestroyed(handler);
    }
}

void watch(QObject *handler)
{
    std::unique_ptr<HandlerWatch> &watch = handlerWatches()[handler];
    // The first attachment makes the connection; further ones only raise the count.
    if (!watch) {
        watch = std::make_unique<HandlerWatch>();
        watch->connection =
            QObject::connect(handler, &QObject::destroyed, [handler] { forgetHandler(handler); });
    }
    ++watch->attachments;
}

void unwatch(QObject *handler, int attachments)
{
    const auto found = handlerWatches().find(handler);
    if (found == handlerWatches().end())
        return;
    found->second->attachments -= attachments;
    if (found->second->attachments <= 0) {
        QObject::disconnect(found->second->connection);
        handlerWatches().erase(found);
    }
}

// Delivers the message to its handlers; whether the widget's previous handling ran.
bool deliver(const SubclassDispatch *dispatch, QWidget *window, QEvent *event,
             const Message &message, int count)
{
    Delivery delivery{window, dispatch, event, message.number};
    Delivery *outer = s_delivery;
    s_delivery = &delivery;
    const QByteArray key = Subclassing::windowKey(window);
    // The results only matter to a window procedure; an event filter has no use for them.
    for (int k = 1; k <= count; ++k) {
        // Guarded, because a handler may be deleted while the message is on its way.
        QPointer<QObject> handler = handlerAt(window, key, message.number, k);
        if (!handler) {
            runOld(delivery);
            continue;
        }
        // Read before the call, so a handler that changes its response from within WindowProc
        // affects only later deliveries. The first handler alone can ask for the old handling
        // beforehand and the last alone for it afterwards: of two handlers that both say
        // emrPostProcess, only the second triggers it.
        const int response = handler->property("MsgResponse").toInt();
        if (k == 1 && response == GSubclass::emrPreprocess)
            runOld(delivery);
        callHandler(handler, delivery, message);
        if (k == count && response == GSubclass::emrPostProcess)
            runOld(delivery);
    }
    // Hands currentMessage and callOldWindowProc back to the delivery this one interrupted.
    s_delivery = outer;
    return delivery.oldCalled;
}

} // namespace

bool subclassingInUse()
{
    return !dispatches().isEmpty() || !handlerWatches().empty();
}

QByteArray Subclassing::windowKey(const QWidget *window)
{
    return QByteArray::number(quintptr(window));
}

int Subclassing::attach(RaisedError &error, QObject *handler, QObject *window, int message)
{
    error.clear();
    auto *widget = qobject_cast<QWidget *>(window);
    if (!widget)
        return error.raise(GSubclass::eeInvalidWindow, QStringLiteral("Invalid window"));
    if (widget->thread() != QThread::currentThread())
        return error.raise(GSubclass::eeNoExternalWindow,
                           QStringLiteral("Can't modify external window"));
    if (!handler || !implementsISubclass(handler))
        return error.raiseResult(FK_E_NOINTERFACE,
                                 QStringLiteral("Object does not implement ISubclass"));
    const QByteArray key = windowKey(widget);
    const QByteArray handlers = handlerCountName(key, message);
    const int n = intProperty(widget, handlers);
    // Checked before anything is counted, so a refused attachment leaves no trace.
    for (int k = 1; k <= n; ++k) {
        if (handlerAt(widget, key, message, k) == handler)
            return error.raise(GSubclass::eeAlreadyAttached,
                               QStringLiteral("Message already handled by another class"));
    }
    // The widget's first attachment creates the dispatch, which is a child of the widget and dies
    // with it; later ones only count up.
    if (widget->property(countName(key).constData()).isValid()) {
        setProperty(widget, countName(key), intProperty(widget, countName(key)) + 1);
    } else {
        auto *dispatch = new SubclassDispatch(widget);
        setProperty(widget, key, QVariant::fromValue(quintptr(dispatch)));
        setProperty(widget, countName(key), 1);
    }
    setProperty(widget, handlers, n + 1);
    setProperty(widget, handlerName(key, message, n + 1), QVariant::fromValue(handler));
    // Without tracking Qt reports moves only while a button is held. The dispatch noted the
    // previous setting when it was created, which has to happen before this line.
    if (message == GSubclass::WM_MOUSEMOVE)
        widget->setMouseTracking(true);
    dispatchOf(widget)->handlerAttached(handler);
    return 0;
}

int Subclassing::detach(RaisedError &error, QObject *handler, QObject *window, int message)
{
    error.clear();
    auto *widget = qobject_cast<QWidget *>(window);
    if (!widget)
        return error.raise(GSubclass::eeInvalidWindow, QStringLiteral("Invalid window"));
    if (widget->thread() != QThread::currentThread())
        return error.raise(GSubclass::eeNoExternalWindow,
                           QStringLiteral("Can't modify external window"));
    const QByteArray key = windowKey(widget);
    const QByteArray handlers = handlerCountName(key, message);
    const int n = intProperty(widget, handlers);
    int position = 0;
    for (int k = 1; k <= n && position == 0; ++k) {
        if (handler && handlerAt(widget, key, message, k) == handler)
            position = k;
    }
    // A handler that is not attached for this message: nothing to take away, and the other
    // handlers of the message keep their places.
    if (position == 0)
        return 0;
    // Closes the gap, since deliver expects positions 1 to n: taking the first of three handlers
    // moves 2 to 1 and 3 to 2, then drops entry 3 and sets the count to 2.
    for (int k = position; k < n; ++k)
        setProperty(widget, handlerName(key, message, k),
                    widget->property(handlerName(key, message, k + 1).constData()));
    setProperty(widget, handlerName(key, message, n), QVariant());
    setProperty(widget, handlers, n > 1 ? QVariant(n - 1) : QVariant());

    SubclassDispatch *dispatch = dispatchOf(widget);
    // Has to come before uninstall, which may delete the dispatch.
    if (dispatch)
        dispatch->handlerDetached(handler);
    const int attachments = intProperty(widget, countName(key));
    if (attachments > 1) {
        setProperty(widget, countName(key), attachments - 1);
        return 0;
    }
    // That was the widget's last attachment. The dispatch pointer must not be used after this;
    // what follows touches only the widget.
    if (dispatch)
        dispatch->uninstall();
    setProperty(widget, key, QVariant());
    setProperty(widget, countName(key), QVariant());
    return 0;
}

int Subclassing::currentMessage()
{
    return s_delivery ? s_delivery->message : 0;
}

int Subclassing::callOldWindowProc(QObject *window, int message)
{
    // Answers only for the innermost delivery, and only if both window and message match;
    // otherwise nothing runs and the result is 0.
    if (!s_delivery || s_delivery->window != window || s_delivery->message != message)
        return 0;
    return runOld(*s_delivery);
}

SubclassDispatch::SubclassDispatch(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_hadMouseTracking(window->hasMouseTracking())
{
    window->installEventFilter(this);
    dispatches().append(this);
}

SubclassDispatch::~SubclassDispatch()
{
    // Also reached when the widget dies with handlers still attached.
    dispatches().removeAll(this);
    // Gives back the attachments still held, so that the connections to handlers that outlive the
    // widget are cut.
    for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it)
        unwatch(it.key(), it.value());
}

void SubclassDispatch::uninstall()
{
    m_window->removeEventFilter(this);
    m_window->setMouseTracking(m_hadMouseTracking);
    // While a delivery is running, its stack frames still use this object. The flag then makes it
    // ignore new events, and eventFilter deletes it when the last delivery ends.
    m_uninstalled = true;
    if (m_deliveries == 0)
        delete this;
}

void SubclassDispatch::handlerAttached(QObject *handler)
{
    // A handler may be attached for several messages of the same widget, so it is counted rather
    // than just listed.
    ++m_handlers[handler];
    watch(handler);
}

void SubclassDispatch::handlerDetached(QObject *handler)
{
    const auto found = m_handlers.find(handler);
    if (found == m_handlers.end())
        return;
    if (--found.value() <= 0)
        m_handlers.erase(found);
    unwatch(handler, 1);
}

void SubclassDispatch::handlerDestroyed(QObject *handler)
{
    // The watch is already gone by now, so only the entry is dropped; otherwise the destructor
    // would give it back a second time.
    m_handlers.remove(handler);
}

bool SubclassDispatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_uninstalled)
        return false;
    const Message message = messageOf(event);
    if (message.number == 0)
        return false;
    const QByteArray name =
        Subclassing::windowKey(m_window) + '#' + QByteArray::number(message.number) + 'C';
    const int count = m_window->property(name.constData()).toInt();
    if (count <= 0)
        return false;
    // Counts nested deliveries, since a handler can cause another event for the same widget.
    ++m_deliveries;
    const bool oldRan = deliver(this, m_window, event, message, count);
    // A consumed close keeps the window open.
    if (!oldRan && event->type() == QEvent::Close)
        event->ignore();
    // Nothing of this object may be touched after the deletion.
    if (--m_deliveries == 0 && m_uninstalled)
        delete this;
    // The event stops here in either case: the widget's handling has already run inside deliver,
    // or the handlers withheld it.
    return true;
}

} // namespace Fensterkit::Internal
