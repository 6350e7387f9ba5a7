/*
 * Sends one request to logind over the system bus, chosen from the flags in the order reboot,
 * power off, log off. Without a bus connection nothing happens.
 */
#include "sessionmanager.h"

#include "computer.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <unistd.h>

namespace Fensterkit::Internal {

namespace {

QDBusMessage managerCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                          QStringLiteral("/org/freedesktop/login1"),
                                          QStringLiteral("org.freedesktop.login1.Manager"), method);
}

} // namespace

void requestSessionEnd(int action)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call;
    // Reboot is tested first, so a value that also contains SHUTDWN still restarts the machine.
    if (action & Computer::REBOOT) {
        call = managerCall(QStringLiteral("Reboot"));
        call << true; // interactive: the manager may ask for authorisation
    } else if (action & (Computer::SHUTDWN | Computer::POWEROFF)) {
        call = managerCall(QStringLiteral("PowerOff"));
        call << true;
    } else {
        // Logging off ends the caller's session, or all of the user's when it has none.
        const QString session = qEnvironmentVariable("XDG_SESSION_ID");
        if (!session.isEmpty()) {
            call = managerCall(QStringLiteral("TerminateSession"));
            call << session;
        } else {
            call = managerCall(QStringLiteral("TerminateUser"));
            // The method takes an unsigned 32-bit user id, and D-Bus matches argument types
            // strictly.
            call << static_cast<uint>(getuid());
        }
    }
    // A manager that is not running is not started just for this request.
    call.setAutoStartService(false);
    // Sent without waiting for a reply, so a refusal goes unnoticed here.
    bus.send(call);
}

} // namespace Fensterkit::Internal
