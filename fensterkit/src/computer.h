#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Fensterkit {

class ComputerPrivate;
class System;

// The computer: its host name, and ending the session or the system through the login manager.
class Computer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E1C-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E1B-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Name")
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(QObject *System READ system CONSTANT)

public:
    // Flags: REBOOT wins over SHUTDWN and POWEROFF; none of the three logs off.
    enum SHUTDOWN_ACTION { LOGOFF = 0, SHUTDWN = 1, REBOOT = 2, POWEROFF = 8 };
    Q_ENUM(SHUTDOWN_ACTION)

    explicit Computer(System *system);
    ~Computer() override;

    QString name() const;
    QObject *system() const;
    // Asks the login manager on the system bus; returns at once and reports nothing.
    Q_INVOKABLE void ShutDown(int shutDownAction);

private:
    std::unique_ptr<ComputerPrivate> d;
};

} // namespace Fensterkit
