#pragma once

#include <QObject>

#include <memory>

namespace Fensterkit {

class ProjectPrivate;
class System;

// Serves clients that run inside a development environment. There is none to recognise here:
// WorkingInIDE is always false and IDEVisible does nothing.
class Project : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E28-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E27-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "WorkingInIDE")
    Q_PROPERTY(QObject *System READ system CONSTANT)

public:
    explicit Project(System *system);
    ~Project() override;

    Q_INVOKABLE bool WorkingInIDE(int hWndForm) const;
    Q_INVOKABLE void IDEVisible(int hWndForm, bool show);
    QObject *system() const;

private:
    std::unique_ptr<ProjectPrivate> d;
};

} // namespace Fensterkit
