#pragma once

#include <QString>

namespace Fensterkit::Internal {

// The library's own registration: the user's registry file names this library for every class.
namespace ClassRegistry {

QString registryFilePath();
// Writes one group per class naming libraryPath; false when the file cannot be written.
bool registerLibrary(const QString &libraryPath);
// Removes the groups that name libraryPath; entries of another copy of the library stay.
bool unregisterLibrary(const QString &libraryPath);

// "{ID}" in upper case, from an id with or without braces; empty when it is no id.
QString normalisedId(const QString &id);

} // namespace ClassRegistry
} // namespace Fensterkit::Internal
