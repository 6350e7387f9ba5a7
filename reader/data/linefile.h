#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's line files ("wse.dat", "goodword.dat", "tipofday.dat"): 8-bit Windows-1252
// text, one entry per line, lines ended by CR LF. Every line is an entry, empty ones too.
namespace LineFile {

// The entries of the bytes. A line break at the very end closes the last line and opens no
// new entry; a lone LF or CR counts as a line break too.
QStringList decode(const QByteArray &bytes);
// The file form of the entries: Windows-1252, each line ended by CR LF.
QByteArray encode(const QStringList &lines);

// Nothing when the file does not exist or cannot be opened.
std::optional<QStringList> read(const QString &path);

} // namespace LineFile
