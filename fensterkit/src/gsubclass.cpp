/*
 * Passes attach, detach and old-handling calls to the static Subclassing functions, which serve
 * every GSubclass alike. An instance keeps just its live token and the error record it hands to
 * attach and detach, so errors are read from the object that made the call.
 */
#include "gsubclass.h"

#include "livecount.h"
#include "raisederror.h"
#include "subclassing.h"

namespace Fensterkit {

class GSubclassPrivate
{
public:
    Internal::LiveToken token;
    Internal::RaisedError error;
};

GSubclass::GSubclass(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<GSubclassPrivate>())
{
}

GSubclass::~GSubclass() = default;

int GSubclass::AttachMessage(QObject *iwp, QObject *hwnd, int iMsg)
{
    return Internal::Subclassing::attach(d->error, iwp, hwnd, iMsg);
}

int GSubclass::DetachMessage(QObject *iwp, QObject *hwnd, int iMsg)
{
    return Internal::Subclassing::detach(d->error, iwp, hwnd, iMsg);
}

int GSubclass::CallOldWindowProc(QObject *hwnd, int iMsg, int wParam, int lParam)
{
    // Neither value is passed on, so a handler cannot alter the message through them.
    Q_UNUSED(wParam)
    Q_UNUSED(lParam)
    return Internal::Subclassing::callOldWindowProc(hwnd, iMsg);
}

int GSubclass::currentMessage() const
{
    return Internal::Subclassing::currentMessage();
}

int GSubclass::errorNumber() const
{
    return d->error.number();
}

QString GSubclass::errorDescription() const
{
    return d->error.description();
}

QString GSubclass::errorSource() const
{
    return d->error.source();
}

} // namespace Fensterkit
