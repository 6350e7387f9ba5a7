#pragma once

#include "usermessage.h"

#include <QByteArray>
#include <QString>

// File access of the import/export window and the message it shows when access fails.
namespace ListFileIo {

struct Head
{
    QByteArray bytes; // the first bytes of the file, at most the limit asked for
    qint64 size = -1; // the whole file's size; -1 when the file cannot tell (a pipe)
    bool truncated() const { return size > bytes.size() || size < 0; }
};

// Reads at most limit + 1 bytes, so that a caller can tell a file that goes on. Only a
// regular file is read: a pipe, device or folder is refused at once, without waiting.
// False with a German description of the error in *error.
bool readHead(const QString &path, qint64 limit, Head *head, QString *error);

// Replaces the file atomically: a failed write leaves an existing file as it was.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

// "Aktion wurde abgebrochen !!!" and the reason, as an error box.
UserMessage abortMessage(const QString &reason);

} // namespace ListFileIo
