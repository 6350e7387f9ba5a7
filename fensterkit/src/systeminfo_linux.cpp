/*
 * Reads the kernel release through uname and the login name from the password database.
 * kernelVersion hands the release text to parseRelease; a failed uname gives zeros, and a failed
 * user lookup falls back to the USER variable.
 */
#include "systeminfo.h"

#include <QStringList>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Fensterkit::Internal::SystemInfo {

KernelVersion parseRelease(const QString &release)
{
    // The numeric run of each dotted part: "0-18-amd64" counts as 0.
    const QStringList parts = release.split(QLatin1Char('.'));
    auto number = [&](int i) {
        if (i >= parts.size())
            return 0;
        const QString &part = parts[i];
        int digits = 0;
        while (digits < part.size() && part[digits].isDigit())
            ++digits;
        return part.left(digits).toInt();
    };
    return {number(0), number(1), number(2)};
}

KernelVersion kernelVersion()
{
    utsname name{};
    if (uname(&name) != 0)
        return {};
    return parseRelease(QString::fromLatin1(name.release));
}

QString loginName()
{
    passwd entry{};
    passwd *found = nullptr;
    char buffer[1024];
    // found stays null without an error code when the user has no entry, so both are checked. The
    // name is copied before the local buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace Fensterkit::Internal::SystemInfo
