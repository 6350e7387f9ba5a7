/*
 * Answers questions about the running system. The three version numbers come from
 * SystemInfo::kernelVersion() at each call, while the name and the service pack values are fixed.
 * isServicePackInstalled is derived from servicePack(), so the two cannot disagree.
 */
#include "os.h"

#include "os_p.h"
#include "system.h"
#include "systeminfo.h"

namespace Fensterkit {

// The System is also the QObject parent and deletes this object with itself.
OS::OS(System *system)
    : QObject(system)
    , d(std::make_unique<OSPrivate>(system))
{
}

OS::~OS() = default;

int OS::name() const
{
    // No member of the old family: later checks take UNKNOWN for the newest system.
    return UNKNOWN;
}

int OS::build() const
{
    return Internal::SystemInfo::kernelVersion().build;
}

int OS::major() const
{
    return Internal::SystemInfo::kernelVersion().major;
}

int OS::minor() const
{
    return Internal::SystemInfo::kernelVersion().minor;
}

QString OS::servicePack() const
{
    return {};
}

int OS::servicePackMajor() const
{
    return 0;
}

int OS::servicePackMinor() const
{
    return 0;
}

bool OS::isServicePackInstalled() const
{
    return !servicePack().isEmpty();
}

QObject *OS::system() const
{
    return d->system;
}

} // namespace Fensterkit
