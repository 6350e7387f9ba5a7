#pragma once

#include <QString>
#include <QStringList>

namespace Fensterkit::Internal {

// The per-user registry file that maps each class id to the library that serves it.
namespace ClassRegistry {

struct ClassEntry
{
    const char *name;
    const char *classId;
    const char *interfaceId;
};

// Every class of the library with its ids.
const QList<ClassEntry> &classes();

QString registryFilePath();
// Writes one group per class naming libraryPath; false when the file cannot be written.
bool registerLibrary(const QString &libraryPath);
// Removes the groups that name libraryPath; entries of another copy of the library stay.
bool unregisterLibrary(const QString &libraryPath);

// "{ID}" in upper case, from an id with or without braces; empty when it is no id.
QString normalisedId(const QString &id);

} // namespace ClassRegistry
} // namespace Fensterkit::Internal
