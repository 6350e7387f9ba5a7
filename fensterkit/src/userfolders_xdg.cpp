/*
 * Resolves a folder identifier to a directory of the current user by way of QStandardPaths. Each
 * mapped case goes through location(), which asks for the writable location, and then existing(),
 * which keeps the path only if it is a directory on disk. An empty string therefore means either
 * that the identifier has no mapping or that the directory is not there. Nothing is created on the
 * way.
 */
#include "userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Fensterkit::Internal {

namespace {

QString existing(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir() ? QDir::cleanPath(path) : QString();
}

QString location(QStandardPaths::StandardLocation where, const QString &below = {})
{
    const QString base = QStandardPaths::writableLocation(where);
    // Without this check an empty base joined with "Trash" would become "/Trash", a path at the
    // root of the file system.
    if (base.isEmpty())
        return {};
    // With base "/home/u/.config" and below "autostart" the path tested is
    // "/home/u/.config/autostart".
    return existing(below.isEmpty() ? base : base + QLatin1Char('/') + below);
}

} // namespace

QString userFolder(UserFolder folder)
{
    // The user folders of the desktop where one stands for the asked folder; the program,
    // system and browser folders have no per-user equivalent and read empty.
    switch (folder) {
    case UserFolder::Personal:
        return location(QStandardPaths::DocumentsLocation);
    case UserFolder::StartMenu:
    case UserFolder::Programs:
        return location(QStandardPaths::ApplicationsLocation);
    case UserFolder::AppData:
        return location(QStandardPaths::GenericDataLocation);
    case UserFolder::Startup:
        return location(QStandardPaths::GenericConfigLocation, QStringLiteral("autostart"));
    case UserFolder::Desktop:
        return location(QStandardPaths::DesktopLocation);
    case UserFolder::BitBucket:
        return location(QStandardPaths::GenericDataLocation, QStringLiteral("Trash"));
    case UserFolder::Fonts:
        return location(QStandardPaths::FontsLocation);
    case UserFolder::MyPictures:
        return location(QStandardPaths::PicturesLocation);
    case UserFolder::InternetCache:
        return location(QStandardPaths::GenericCacheLocation);
    case UserFolder::Windows:
    case UserFolder::System:
    case UserFolder::ProgramFiles:
    case UserFolder::Recent:
    case UserFolder::Favorites:
    case UserFolder::SendTo:
    case UserFolder::History:
    case UserFolder::Cookies:
        break;
    }
    return {};
}

} // namespace Fensterkit::Internal
