#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Replaces the file in one rename: a failed or interrupted write leaves an existing file as
// it was. False with the system's description of the error in *error.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace AtomicFile
