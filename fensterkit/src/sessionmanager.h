#pragma once

namespace Fensterkit::Internal {

// Asks the system's login manager to log the user off, power off or reboot (the flags of
// Computer.ShutDown). Returns at once; a missing or refusing manager changes nothing.
void requestSessionEnd(int action);

} // namespace Fensterkit::Internal
