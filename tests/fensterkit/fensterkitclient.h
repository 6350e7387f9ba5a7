#pragma once

#include "fensterkit.h"

#include <QLibrary>
#include <QMetaProperty>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

// The tests' way into the library: like any client, they load it at run time and bind to its
// objects by name through their meta-objects.
namespace FensterkitClient {

inline QString builtLibrary()
{
    return QStringLiteral(FENSTERKIT_LIBRARY_FILE);
}

inline QString registryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/" FK_REGISTRY_FILE);
}

// The library file registered for a class id, empty when none is.
inline QString registeredLibrary(const char *classId)
{
    QSettings settings(registryFile(), QSettings::IniFormat);
    return settings.value(QLatin1String(classId) + QStringLiteral("/Library")).toString();
}

template <typename Function> Function entry(QLibrary &library, const char *name)
{
    return reinterpret_cast<Function>(library.resolve(name));
}

// A new System from a loaded library, or null.
inline QObject *createSystem(QLibrary &library)
{
    auto get = entry<DllGetClassObjectFunction>(library, "DllGetClassObject");
    QObject *object = nullptr;
    if (!get || get(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &object) != FK_S_OK)
        return nullptr;
    return object;
}

inline QObject *child(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// Calls a member by name; false when there is no such member or the arguments do not fit.
template <typename... Args> bool call(QObject *object, const char *member, Args... args)
{
    return QMetaObject::invokeMethod(object, member, Qt::DirectConnection, args...);
}

} // namespace FensterkitClient
