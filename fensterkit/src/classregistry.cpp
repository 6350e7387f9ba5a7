#include "classregistry.h"

#include "fensterkit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace Fensterkit::Internal::ClassRegistry {

const QList<ClassEntry> &classes()
{
    static const QList<ClassEntry> all = {
        {"System", FK_CLSID_SYSTEM, FK_IID_SYSTEM},
        {"Window", FK_CLSID_WINDOW, FK_IID_WINDOW},
        {"Menu", FK_CLSID_MENU, FK_IID_MENU},
        {"User", FK_CLSID_USER, FK_IID_USER},
        {"OS", FK_CLSID_OS, FK_IID_OS},
        {"Computer", FK_CLSID_COMPUTER, FK_IID_COMPUTER},
        {"Project", FK_CLSID_PROJECT, FK_IID_PROJECT},
        {"ToolTip", FK_CLSID_TOOLTIP, FK_IID_TOOLTIP},
        {"ToolTips", FK_CLSID_TOOLTIPS, FK_IID_TOOLTIPS},
        {"Tray", FK_CLSID_TRAY, FK_IID_TRAY},
        {"Trays", FK_CLSID_TRAYS, FK_IID_TRAYS},
        {"ISubclass", FK_CLSID_ISUBCLASS, FK_IID_ISUBCLASS},
        {"GSubclass", FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS},
        {"CTimer", FK_CLSID_CTIMER, FK_IID_CTIMER},
    };
    return all;
}

QString registryFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(FK_REGISTRY_FILE);
}

bool registerLibrary(const QString &libraryPath)
{
    const QString file = registryFilePath();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    for (const ClassEntry &entry : classes()) {
        settings.beginGroup(QLatin1String(entry.classId));
        settings.setValue(QStringLiteral("Name"), QLatin1String(entry.name));
        settings.setValue(QStringLiteral("Library"), libraryPath);
        settings.setValue(QStringLiteral("Interface"), QLatin1String(entry.interfaceId));
        settings.endGroup();
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool unregisterLibrary(const QString &libraryPath)
{
    const QString file = registryFilePath();
    if (!QFileInfo::exists(file))
        return true;
    QSettings settings(file, QSettings::IniFormat);
    for (const ClassEntry &entry : classes()) {
        const QString group = QLatin1String(entry.classId);
        if (settings.value(group + QStringLiteral("/Library")).toString() == libraryPath)
            settings.remove(group);
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString normalisedId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\{?([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})\\}?$"));
    const QRegularExpressionMatch match = pattern.match(id.trimmed());
    if (!match.hasMatch())
        return {};
    return QLatin1Char('{') + match.captured(1).toUpper() + QLatin1Char('}');
}

} // namespace Fensterkit::Internal::ClassRegistry
