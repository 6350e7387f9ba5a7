#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Fensterkit {

class OSPrivate;
class System;

// The running system. Name is UNKNOWN here, which every check treats as the newest system;
// the numbers come from the kernel release, read afresh on every read.
class OS : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E1A-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E19-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Name")
    Q_PROPERTY(int Name READ name)
    Q_PROPERTY(int Build READ build)
    Q_PROPERTY(int Major READ major)
    Q_PROPERTY(int Minor READ minor)
    Q_PROPERTY(QString ServicePack READ servicePack)
    Q_PROPERTY(int ServicePackMajor READ servicePackMajor)
    Q_PROPERTY(int ServicePackMinor READ servicePackMinor)
    Q_PROPERTY(bool isServicePackInstalled READ isServicePackInstalled)
    Q_PROPERTY(QObject *System READ system CONSTANT)

public:
    enum OPERATING_SYSTEM {
        WINDOWS95 = 0,
        WINDOWS98 = 1,
        WINDOWSME = 2,
        WINDOWSNT351 = 3,
        WINDOWSNT400 = 4,
        WINDOWS2000 = 5,
        WINDOWSXP = 6,
        WINDOWSNETSERVER = 7,
        UNKNOWN = 8,
    };
    Q_ENUM(OPERATING_SYSTEM)

    explicit OS(System *system);
    ~OS() override;

    int name() const;
    int build() const;
    int major() const;
    int minor() const;
    QString servicePack() const;
    int servicePackMajor() const;
    int servicePackMinor() const;
    bool isServicePackInstalled() const;
    QObject *system() const;

private:
    std::unique_ptr<OSPrivate> d;
};

} // namespace Fensterkit
