#include "trays.h"

#include "keyedmembers.h"
#include "livecount.h"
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
};

Trays::Trays(System *system)
    : QObject(system)
    , d(std::make_unique<TraysPrivate>())
{
    d->system = system;
}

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

QObject *Trays::Item(const QVariant &Key) const
{
    const int index = d->members.indexOf(Key);
    return index >= 0 ? d->members.at(index) : nullptr;
}

void Trays::remove(const QVariant &Key)
{
    const int index = d->members.indexOf(Key);
    if (index < 0)
        return;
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

int Trays::count() const
{
    return d->members.size();
}

bool Trays::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace Fensterkit
