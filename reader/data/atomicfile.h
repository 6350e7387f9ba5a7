#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace AtomicFile {

// Replaces the file in one rename: a failed or interrupted write leaves an existing file as
// it was. False with a German description of the error (reason()) in *error.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Why a write through file failed, in German for the user: the kind of failure (full disk,
// no permission, ...) followed by the system's words for it, in German too.
QString reason(const QFileDevice &file);

// Tries to write size bytes the way write() would, without touching path. The reason of the
// failure, or an empty text when such a write would work now. For writers that cannot say
// why they failed.
QString probe(const QString &path, qint64 size);

} // namespace AtomicFile
