// Registers (or with -u unregisters) a Fensterkit library file in the user's registry file.
#include "fensterkit.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unregister = args.removeAll(QStringLiteral("-u")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: fensterkit-register [-u] LIBRARY\n";
        return 2;
    }
    QLibrary library(args.first());
    if (!library.load()) {
        err << "fensterkit-register: " << library.errorString() << '\n';
        return 1;
    }
    const char *name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFunction>(library.resolve(name));
    if (!entry) {
        err << "fensterkit-register: " << args.first() << " has no " << name << '\n';
        return 1;
    }
    const int result = entry();
    if (result != FK_S_OK) {
        err << "fensterkit-register: " << name << " failed (" << result << ")\n";
        return 1;
    }
    return 0;
}
