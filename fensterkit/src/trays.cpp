/*
 * Ties tray icons to keys: a Tray in the list stands for a window, and the icon itself belongs to
 * that window and not to the Tray. Taking a member away therefore needs two steps, deleteIcon and
 * then the deletion of the Tray. A failed key check or lookup is stored for the error getters, and
 * stays there until the next add, Item or remove clears it.
 */
#include "trays.h"

#include "keyedmembers.h"
#include "livecount.h"
#include "raisederror.h"
#include "system.h"
#include "tray.h"

#include <QSystemTrayIcon>

namespace Fensterkit {

class TraysPrivate
{
public:
    Internal::LiveToken token;
    System *system = nullptr;
    Internal::KeyedMembers members;
    Internal::RaisedError error;
};

Trays::Trays(System *system)
    : QObject(system)
    , d(std::make_unique<TraysPrivate>())
{
    d->system = system;
}

// Tray's own destructor leaves the icon in place, so the icons have to be taken away here. The
// Tray objects are children of this collection and are deleted afterwards by QObject's destructor.
Trays::~Trays()
{
    for (QObject *member : d->members.members()) {
        if (auto *tray = qobject_cast<Tray *>(member))
            tray->deleteIcon();
    }
}

QObject *Trays::add(QObject *hwnd, const QIcon &ICON, int style, const QString &message,
                    const QString &title, int messageIcon, const QString &Key,
                    int trayCallbackMessage, int Delay)
{
    d->error.clear();
    // A key in use refuses the member before its icon is shown.
    if (d->members.hasKey(Key)) {
        d->error.raiseResult(Internal::KeyedMembers::KeyInUse,
                             Internal::KeyedMembers::keyInUseText());
        return nullptr;
    }
    auto *tray = new Tray(hwnd, this);
    tray->addIcon(ICON, style, message, title, messageIcon, trayCallbackMessage, Delay);
    d->members.add(tray, Key);
    return tray;
}

QVariantList Trays::NewEnum() const
{
    QVariantList all;
    for (QObject *member : d->members.members())
        all.append(QVariant::fromValue(member));
    return all;
}

QObject *Trays::Item(const QVariant &Key)
{
    d->error.clear();
    const int index = d->members.indexOf(Key);
    if (index < 0) {
        d->error.raiseResult(Internal::KeyedMembers::lookupError(Key),
                             Internal::KeyedMembers::lookupErrorText(Key));
        return nullptr;
    }
    return d->members.at(index);
}

void Trays::remove(const QVariant &Key)
{
    d->error.clear();
    const int index = d->members.indexOf(Key);
    if (index < 0) {
        d->error.raiseResult(Internal::KeyedMembers::lookupError(Key),
                             Internal::KeyedMembers::lookupErrorText(Key));
        return;
    }
    // First out of the list, then the icon, then the object: deleteIcon needs a living Tray, which
    // holds the window the icon is filed under. Deleting the Tray also takes it off this object's
    // children, so it is not deleted twice.
    QObject *member = d->members.take(index);
    if (auto *tray = qobject_cast<Tray *>(member))
        tray->deleteIcon();
    delete member;
}

bool Trays::exists(const QVariant &Key) const
{
    return d->members.indexOf(Key) >= 0;
}

QObject *Trays::system() const
{
    return d->system;
}

int Trays::errorNumber() const
{
    return d->error.number();
}

QString Trays::errorDescription() const
{
    return d->error.description();
}

QString Trays::errorSource() const
{
    return d->error.source();
}

int Trays::count() const
{
    return d->members.size();
}

bool Trays::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace Fensterkit
