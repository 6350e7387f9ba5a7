#pragma once

#include "result.h"
#include "usermessage.h"

#include <QString>
#include <QStringList>

// The user's external program under "Extras", and the system information program of the
// about window. Programs are started directly, never through a shell, so that nothing in a
// path is read as a command.
namespace ExternalProgram {

// The name the "Extras" menu shows: the file name without its last extension
// ("/opt/x/Konkordanz.exe" -> "Konkordanz", "/usr/bin/gnome-calculator" unchanged).
QString displayName(const QString &path);
// Fails for a file that is missing or not executable.
Result<bool> check(const QString &path);
// The note shown after the choice.
UserMessage chosenMessage(const QString &path);
// Starts the program with its own folder as working folder.
Result<bool> start(const QString &path);

// The first installed of the known system information programs; empty when none is.
QString findSystemInformation(const QStringList &candidates = {
                                  QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                  QStringLiteral("kinfocenter"),
                                  QStringLiteral("gnome-system-monitor")});
UserMessage noSystemInformationMessage();

} // namespace ExternalProgram
