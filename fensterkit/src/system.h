#pragma once

#include <QObject>

#include <memory>

namespace Fensterkit {

class SystemPrivate;

// The root object, the only one a client creates. It owns its children: each is made on the
// first read of its property and the same object comes back on every later read; they die
// with the System.
class System : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E26-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E25-7A04-11D8-991F-EE78EB432A52}")
    // The library's version; clients check its major number against FK_VERSION_MAJOR.
    Q_CLASSINFO("Version", "1.0")
    Q_PROPERTY(QObject *ToolTips READ toolTips CONSTANT)
    Q_PROPERTY(QObject *Trays READ trays CONSTANT)
    Q_PROPERTY(QObject *OS READ os CONSTANT)
    Q_PROPERTY(QObject *Computer READ computer CONSTANT)
    Q_PROPERTY(QObject *User READ user CONSTANT)
    Q_PROPERTY(QObject *Window READ window CONSTANT)
    Q_PROPERTY(QObject *Project READ project CONSTANT)

public:
    explicit System(QObject *parent = nullptr);
    ~System() override;

    QObject *toolTips();
    QObject *trays();
    QObject *os();
    QObject *computer();
    QObject *user();
    QObject *window();
    QObject *project();

private:
    std::unique_ptr<SystemPrivate> d;
};

} // namespace Fensterkit
