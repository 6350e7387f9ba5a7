#pragma once

#include <QObject>
#include <QStringList>

// Answers the login manager's calls on a private bus and records them.
class FakeLogin1 : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    QStringList calls;

public Q_SLOTS:
    void PowerOff(bool interactive) { calls << QStringLiteral("PowerOff %1").arg(interactive); }
    void Reboot(bool interactive) { calls << QStringLiteral("Reboot %1").arg(interactive); }
    void TerminateSession(const QString &id) { calls << QStringLiteral("TerminateSession ") + id; }
    void TerminateUser(uint uid) { calls << QStringLiteral("TerminateUser %1").arg(uid); }
};
