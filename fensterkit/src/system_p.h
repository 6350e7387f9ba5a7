/*
 * Keeps guarded, non-owning pointers to the System's children: each is null until its child is
 * made and turns null again if that child is destroyed.
 */
#pragma once

#include "livecount.h"

#include <QPointer>

namespace Fensterkit {

class Computer;
class OS;
class Project;
class ToolTips;
class Trays;
class User;
class Window;

class SystemPrivate
{
public:
    Internal::LiveToken token;
    QPointer<OS> os;
    QPointer<Computer> computer;
    QPointer<User> user;
    QPointer<Window> window;
    QPointer<Project> project;
    QPointer<ToolTips> toolTips;
    QPointer<Trays> trays;
};

} // namespace Fensterkit
