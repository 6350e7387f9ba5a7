/*
 * Chooses the folder the program's data files lie in and joins and tests paths. The folder given
 * to setPath is shared by the whole process, and path() prefers it while it is not empty.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString g_override;
}

QString ProgramFolder::path()
{
    if (!g_override.isEmpty())
        return g_override;
    // Qt needs an existing QCoreApplication here; without one it warns and returns an empty
    // string.
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setPath(const QString &folder)
{
    g_override = folder;
}

QString ProgramFolder::join(const QString &folder, const QString &name)
{
    QString f = folder;
    QString n = name;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (f.endsWith(QLatin1Char('/')))
        return f + n;
    return f + QLatin1Char('/') + n;
}

bool ProgramFolder::fileExists(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}
