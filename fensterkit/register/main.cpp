// Registers (or with -u unregisters) a Fensterkit library file: in the user's registry file
// through the library's own entry points, or with --system in the system-wide file.
#include "fensterkitregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll returns how many it removed, so a flag may stand anywhere or be repeated, and args
    // keeps just the library path.
    const bool unregister = args.removeAll(QStringLiteral("-u")) > 0;
    const bool system = args.removeAll(QStringLiteral("--system")) > 0;
    QTextStream err(stderr);
    // An unknown option also ends here; a file whose name starts with a dash has to be given as
    // ./-name.
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        err << "usage: fensterkit-register [-u] [--system] LIBRARY\n"
               "  registers LIBRARY for every Fensterkit class in the user's registry file\n"
               "  ("
            << Fensterkit::Registry::userFile()
            << "), with --system in\n"
               "  "
            << Fensterkit::Registry::systemFile() << "; -u removes its entries.\n";
        return 2;
    }
    // unregisterIn compares paths as plain strings, so a relative argument would not match the
    // absolute path stored in the registry file.
    const QString path = QFileInfo(args.first()).absoluteFilePath();
    // Handled before the library is loaded, so entries can be removed even when the file is gone
    // or no longer loads.
    if (system && unregister) {
        if (!Fensterkit::Registry::unregisterIn(Fensterkit::Registry::systemFile(), path)) {
            err << "fensterkit-register: cannot write " << Fensterkit::Registry::systemFile()
                << '\n';
            return 1;
        }
        return 0;
    }
    QLibrary library(path);
    if (!library.load()) {
        err << "fensterkit-register: " << library.errorString() << '\n';
        return 1;
    }
    QString why;
    // Also checks that the four entry points resolve, so the pointer called further down is not
    // null.
    if (!Fensterkit::Registry::answersAsFensterkit(library, &why)) {
        err << "fensterkit-register: " << path << " is no Fensterkit library: " << why << '\n';
        return 1;
    }
    if (system) {
        if (!Fensterkit::Registry::registerIn(Fensterkit::Registry::systemFile(), path)) {
            err << "fensterkit-register: cannot write " << Fensterkit::Registry::systemFile()
                << '\n';
            return 1;
        }
        return 0;
    }
    const char *name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // Both entry points take nothing and return int, so one pointer type serves for either.
    auto entry = reinterpret_cast<DllRegisterServerFunction>(library.resolve(name));
    const int result = entry();
    if (result != FK_S_OK) {
        err << "fensterkit-register: " << name << " failed (" << result << ")\n";
        return 1;
    }
    return 0;
}
