// A library with Fensterkit's four entry points whose System is not Fensterkit's.
#include <QObject>

#include <cstdio>
#include <cstdlib>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int DllRegisterServer()
{
    return 0;
}

EXPORT int DllUnregisterServer()
{
    return 0;
}

EXPORT int DllGetClassObject(const char *, const char *, QObject **object)
{
    if (const char *path = std::getenv("FK_IMPOSTOR_MARKER")) {
        if (std::FILE *file = std::fopen(path, "w"))
            std::fclose(file);
    }
    *object = new QObject;
    return 0;
}

EXPORT int DllCanUnloadNow()
{
    return 0;
}
