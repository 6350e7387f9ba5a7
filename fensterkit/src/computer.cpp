/*
 * Reads the machine's host name from Qt and hands shutdown flags unchanged to requestSessionEnd,
 * while ComputerPrivate keeps the System that is also the object's parent.
 */
#include "computer.h"

#include "computer_p.h"
#include "sessionmanager.h"
#include "system.h"

#include <QSysInfo>

namespace Fensterkit {

Computer::Computer(System *system)
    : QObject(system)
    , d(std::make_unique<ComputerPrivate>(system))
{
}

Computer::~Computer() = default;

QString Computer::name() const
{
    return QSysInfo::machineHostName().trimmed();
}

QObject *Computer::system() const
{
    return d->system;
}

void Computer::ShutDown(int shutDownAction)
{
    Internal::requestSessionEnd(shutDownAction);
}

} // namespace Fensterkit
