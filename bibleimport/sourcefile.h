#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// A source file as an importer reads it: plain, gzip or xz, told by its first bytes rather
// than its name, and unpacked into memory. Failures come back as German sentences that name
// the file.
namespace SourceFile {

// Beyond this an unpacked source is taken for a broken or hostile file: a whole Bible in XML
// is some 5 to 50 MB.
inline constexpr qint64 MaxUnpackedSize = 512LL * 1024 * 1024;

Result<QByteArray> read(const QString &path);

// The file name as messages show it.
QString shown(const QString &path);

} // namespace SourceFile
