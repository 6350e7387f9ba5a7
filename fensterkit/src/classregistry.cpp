/*
 * Ties the library's own registration to the user's registry file, leaving the file work to
 * Registry, and brings class ids into one spelling.
 */
#include "classregistry.h"

#include "fensterkitregistry.h"

#include <QRegularExpression>

namespace Fensterkit::Internal::ClassRegistry {

QString registryFilePath()
{
    return Registry::userFile();
}

bool registerLibrary(const QString &libraryPath)
{
    return Registry::registerIn(registryFilePath(), libraryPath);
}

bool unregisterLibrary(const QString &libraryPath)
{
    return Registry::unregisterIn(registryFilePath(), libraryPath);
}

QString normalisedId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\{?([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})\\}?$"));
    const QRegularExpressionMatch match = pattern.match(id.trimmed());
    if (!match.hasMatch())
        return {};
    // Upper case with braces is how the FK_CLSID_ macros are spelled, so 5c188e26-... becomes
    // {5C188E26-...} and can be compared as text.
    return QLatin1Char('{') + match.captured(1).toUpper() + QLatin1Char('}');
}

} // namespace Fensterkit::Internal::ClassRegistry
