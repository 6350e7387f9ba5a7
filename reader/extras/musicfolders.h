#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the music player's add panel looks for MIDI files. Linux has no drive letters: the
// places are the user's home, the file system root and every mounted medium.
namespace MusicFolders {

struct Place
{
    QString name;
    QString path;
};

// Home first, then the root, then media mounted under /media, /run/media and /mnt.
QList<Place> places();
bool isReadable(const QString &folder);
// Visible subfolders, sorted; ".." first unless the folder is the root.
QStringList subfolders(const QString &folder);
// The "*.mid" files of the folder in any letter case, sorted.
QStringList midiFiles(const QString &folder);

} // namespace MusicFolders
