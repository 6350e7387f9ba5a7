/*
 * Asks the dynamic loader which file contains this very function and returns its absolute path, or
 * a null string on failure.
 */
#include "modulepath.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace Fensterkit::Internal {

QString modulePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&modulePath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace Fensterkit::Internal
