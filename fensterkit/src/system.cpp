#include "system.h"

#include "computer.h"
#include "os.h"
#include "project.h"
#include "system_p.h"
#include "tooltips.h"
#include "trays.h"
#include "user.h"
#include "window.h"

namespace Fensterkit {

namespace {

// The child made on first read (owned by the System as QObject parent), the same one after.
template <typename Child> QObject *child(QPointer<Child> &slot, System *system)
{
    if (!slot)
        slot = new Child(system);
    return slot.data();
}

} // namespace

System::System(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SystemPrivate>())
{
}

System::~System()
{
    // The Window goes first: its UnInit still reaches the System's other children.
    delete d->window.data();
}

QObject *System::toolTips()
{
    return child(d->toolTips, this);
}

QObject *System::trays()
{
    return child(d->trays, this);
}

QObject *System::os()
{
    return child(d->os, this);
}

QObject *System::computer()
{
    return child(d->computer, this);
}

QObject *System::user()
{
    return child(d->user, this);
}

QObject *System::window()
{
    return child(d->window, this);
}

QObject *System::project()
{
    return child(d->project, this);
}

} // namespace Fensterkit
