/*
 * Checks, names and starts programs outside the application and builds the notes that go with
 * them. start() runs check() first, so a missing or non-executable file gets its own message, and
 * the general failure text is left for a launch that fails after that. findSystemInformation()
 * stands apart: it looks up bare names in the executable search path, in the order of the
 * candidates.
 */
#include "externalprogram.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString ExternalProgram::displayName(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at index 0 starts no extension: ".tool" stays whole, while "a.tar.gz" loses just
    // ".gz".
    return dot > 0 ? name.left(dot) : name;
}

Result<bool> ExternalProgram::check(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Result<bool>::failure(
            QStringLiteral("Das Programm %1 ist nicht vorhanden.").arg(path));
    if (!info.isExecutable())
        return Result<bool>::failure(
            QStringLiteral("Die Datei %1 ist kein ausführbares Programm.").arg(path));
    return true;
}

UserMessage ExternalProgram::chosenMessage(const QString &path)
{
    return UserMessage::information(QStringLiteral("Programm ist zufinden im Menü Extras ") +
                                        displayName(path) + QStringLiteral(" !\r\n") + path,
                                    QStringLiteral("Info"));
}

Result<bool> ExternalProgram::start(const QString &path)
{
    const Result<bool> usable = check(path);
    if (!usable)
        return usable;
    // Detached, the program can outlive this one; success means that it was launched and says
    // nothing about how it ends.
    if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath()))
        return Result<bool>::failure(
            QStringLiteral("Das Programm %1 konnte nicht gestartet werden.").arg(path));
    return true;
}

QString ExternalProgram::findSystemInformation(const QStringList &candidates)
{
    for (const QString &name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

UserMessage ExternalProgram::noSystemInformationMessage()
{
    return UserMessage::information(
        QStringLiteral("Systeminformationen sind momentan nicht verfügbar."),
        QStringLiteral("Systeminformationen"));
}
