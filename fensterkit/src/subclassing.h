#pragma once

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

// The installed dispatch of one widget; its address is the value of the widget's property w.
class SubclassDispatch : public QObject
{
public:
    explicit SubclassDispatch(QWidget *window);
    // Takes the dispatch off the widget and gives it back its mouse tracking.
    void uninstall();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_hadMouseTracking;
};

} // namespace Fensterkit::Internal
