#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// Where the picture of the chosen add-in is written before it is shown. The folder is the
// user's own (mode 0700): in a folder every local user can write to, another user could put
// a link under the fixed name and have the program write through it.
namespace AddInPicture {

inline QString fileName()
{
    return QStringLiteral("BAIGPic.jpg");
}

// A "lesepult" folder in the user's runtime folder, or in the cache folder where there is
// no runtime folder; made with mode 0700 when missing. Empty when neither can be made.
QString privateFolder();

// Replaces the folder's picture file by the bytes; returns its path.
Result<QString> extract(const QByteArray &picture, const QString &folder = privateFolder());

} // namespace AddInPicture
