/*
 * Writes an add-in's picture under a fixed file name in a folder that only the user can enter.
 * privateFolder() settles the place, trying the runtime folder before the cache folder, and
 * extract() takes its answer as the default folder. An empty string from the first tells the
 * second that no place was found, which becomes a failure with a message.
 */
#include "addinpicture.h"

#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool makePrivate(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // mkpath also succeeds for a folder that already exists, so the mode is set anew on each call
    // and not just at creation.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString AddInPicture::privateFolder()
{
    const QStandardPaths::StandardLocation places[] = {QStandardPaths::RuntimeLocation,
                                                       QStandardPaths::CacheLocation};
    for (QStandardPaths::StandardLocation place : places) {
        const QString base = QStandardPaths::writableLocation(place);
        if (base.isEmpty())
            continue;
        const QString folder = QDir(base).filePath(QStringLiteral("lesepult"));
        if (makePrivate(folder))
            return folder;
    }
    return QString();
}

Result<QString> AddInPicture::extract(const QByteArray &picture, const QString &folder)
{
    if (folder.isEmpty())
        return Result<QString>::failure(
            QStringLiteral("Es gibt keinen Ordner für das Bild des Add-Ins."));
    const QString path = QDir(folder).filePath(fileName());
    // The atomic write follows a link under the fixed name into the file it points to; the
    // link itself goes instead.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QString error;
    if (!AtomicFile::write(path, picture, &error))
        return Result<QString>::failure(
            QStringLiteral("Das Bild kann nicht nach %1 geschrieben werden: %2").arg(path, error));
    return path;
}
