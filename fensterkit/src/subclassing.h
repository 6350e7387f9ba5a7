#pragma once

#include "livecount.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace Fensterkit::Internal {

class RaisedError;

// The process-wide message subclassing behind every GSubclass. The bookkeeping is kept in
// dynamic properties of the subclassed widget; the dispatch is one event filter per widget
// that sits in front of the widget's own event handling.
namespace Subclassing {

int attach(RaisedError &error, QObject *handler, QObject *window, int message);
int detach(RaisedError &error, QObject *handler, QObject *window, int message);
// The message being delivered, 0 when none is.
int currentMessage();
// The widget's own handling of the message being delivered, once per delivery.
int callOldWindowProc(QObject *window, int message);

// The property names of a widget's bookkeeping.
QByteArray windowKey(const QWidget *window);

} // namespace Subclassing

// Whether the subclassing still holds anything: a dispatch on a widget or a watch on a handler.
bool subclassingInUse();

// The installed dispatch of one widget; its address is the value of the widget's property w.
// It dies with the widget or when its last attachment goes, never later: nothing of it may
// outlive the library.
class SubclassDispatch : public QObject
{
public:
    explicit SubclassDispatch(QWidget *window);
    ~SubclassDispatch() override;
    // Takes the dispatch off the widget, gives it back its mouse tracking and deletes it (once
    // its own delivery has returned, when called from inside one).
    void uninstall();

    void handlerAttached(QObject *handler);
    void handlerDetached(QObject *handler);
    void handlerDestroyed(QObject *handler);
    QWidget *window() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LiveToken m_token;
    QWidget *m_window;
    bool m_hadMouseTracking;
    bool m_uninstalled = false;
    int m_deliveries = 0;
    // Attachments per handler, so that the handlers' watches end with the dispatch.
    QHash<QObject *, int> m_handlers;
};

} // namespace Fensterkit::Internal
