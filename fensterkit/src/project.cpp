#include "project.h"

#include "project_p.h"
#include "system.h"

namespace Fensterkit {

Project::Project(System *system)
    : QObject(system)
    , d(std::make_unique<ProjectPrivate>(system))
{
}

Project::~Project() = default;

bool Project::WorkingInIDE(int hWndForm) const
{
    Q_UNUSED(hWndForm)
    return false;
}

void Project::IDEVisible(int hWndForm, bool show)
{
    // Would show or hide the environment's main window while WorkingInIDE, never the case here.
    Q_UNUSED(hWndForm)
    Q_UNUSED(show)
}

QObject *Project::system() const
{
    return d->system;
}

} // namespace Fensterkit
