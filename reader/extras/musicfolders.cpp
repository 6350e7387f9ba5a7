/*
 * Lists start places, subfolders and MIDI files for the add panel, reading the file system afresh
 * on each call.
 */
#include "musicfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace MusicFolders {

QList<Place> places()
{
    QList<Place> found = {{QStringLiteral("Persönlicher Ordner"), QDir::homePath()},
                          {QStringLiteral("Dateisystem"), QStringLiteral("/")}};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The trailing slash keeps out volumes such as /mnt itself or /mntdata.
        if (!root.startsWith(QLatin1String("/media/")) &&
            !root.startsWith(QLatin1String("/run/media/")) &&
            !root.startsWith(QLatin1String("/mnt/")))
            continue;
        // A volume without a label is named after the last part of its mount path: /media/usb
        // gives "usb".
        const QString name = volume.name().isEmpty() ? QFileInfo(root).fileName() : volume.name();
        found.append({name, root});
    }
    return found;
}

bool isReadable(const QString &folder)
{
    const QFileInfo info(folder);
    // On a folder the execute permission is what allows entering it; read alone allows listing
    // names.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QStringList subfolders(const QString &folder)
{
    QDir dir(folder);
    QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (!dir.isRoot())
        names.prepend(QStringLiteral(".."));
    return names;
}

QStringList midiFiles(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.mid")});
    return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace MusicFolders
