#pragma once

#include <QString>

namespace Fensterkit::Internal {

// The absolute path of the loaded library file itself.
QString modulePath();

} // namespace Fensterkit::Internal
