/*
 * Decides where the program writes: the program folder while this user may write there, otherwise
 * the user folder. The shorter constructors fill in defaults and end in the one taking both
 * folders. The answer is not cached, so writeFolder and translationFolders ask the file system
 * again on each call.
 */
#include "programpaths.h"

#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

ProgramPaths::ProgramPaths()
    : ProgramPaths(ProgramFolder::path())
{
}

ProgramPaths::ProgramPaths(const QString &programFolder)
    : ProgramPaths(programFolder, standardUserFolder())
{
}

ProgramPaths::ProgramPaths(const QString &programFolder, const QString &userFolder)
    : m_programFolder(programFolder)
    , m_userFolder(userFolder)
{
}

QString ProgramPaths::standardUserFolder()
{
    // Not AppDataLocation: the reader and LesepultUpdate have different application names and
    // must share one folder.
    return ProgramFolder::join(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStringLiteral("Lesepult"));
}

bool ProgramPaths::isWritableFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // Just one class of bits counts, owner before group before others: with mode 0577 the owner is
    // refused although group and others may write.
    mode_t bit = S_IWOTH;
    if (info.st_uid == ::geteuid())
        bit = S_IWUSR;
    else if (info.st_gid == ::getegid())
        bit = S_IWGRP;
    return (info.st_mode & bit) != 0 && ::access(path.constData(), W_OK) == 0;
}

bool ProgramPaths::programFolderWritable() const
{
    return isWritableFolder(m_programFolder);
}

QString ProgramPaths::writeFolder() const
{
    if (programFolderWritable())
        return m_programFolder;
    QDir().mkpath(m_userFolder);
    return m_userFolder;
}

QString ProgramPaths::writableFile(const QString &name) const
{
    return ProgramFolder::join(writeFolder(), name);
}

QStringList ProgramPaths::translationFolders() const
{
    QStringList folders{m_programFolder};
    if (programFolderWritable())
        return folders;
    const QFileInfo program(m_programFolder);
    const QFileInfo user(m_userFolder);
    // The user folder may not exist before the first write. Canonical paths are compared so that
    // one folder reached through a link is not searched twice.
    if (!m_userFolder.isEmpty() && user.isDir() &&
        user.canonicalFilePath() != program.canonicalFilePath())
        folders.append(m_userFolder);
    return folders;
}
