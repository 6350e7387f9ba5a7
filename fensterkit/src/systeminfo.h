#pragma once

#include <QString>

namespace Fensterkit::Internal::SystemInfo {

struct KernelVersion
{
    int major = 0;
    int minor = 0;
    int build = 0;
};

// The numbers of the running kernel's release, read afresh; zeros when unreadable.
KernelVersion kernelVersion();
// "6.1.0-18-amd64" gives 6, 1, 0; missing or non-numeric parts give 0.
KernelVersion parseRelease(const QString &release);
// The logged-on user's login name, empty when unknown.
QString loginName();

} // namespace Fensterkit::Internal::SystemInfo
