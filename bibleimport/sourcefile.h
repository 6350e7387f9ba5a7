#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// A source file as an importer reads it: plain, gzip or xz, told by its first bytes rather
// than its name, and unpacked into memory. Failures come back as German sentences that name
// the file.
namespace SourceFile {

// Beyond this an unpacked source is taken for a broken or hostile file: the largest Bibles in
// XML unpack to some 6 to 8 MB. An import then stays below 100 MB of memory, also for a small
// packed file that would unpack to gigabytes.
inline constexpr qint64 MaxUnpackedSize = 64LL * 1024 * 1024;

Result<QByteArray> read(const QString &path);

// The file name as messages show it.
QString shown(const QString &path);

} // namespace SourceFile
