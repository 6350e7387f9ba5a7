#pragma once

#include <QString>

// The file a save command writes to when the chosen name does not exist yet: with ".rtf"
// appended unless the name already ends in it, in any letter case.
namespace SaveTarget {

QString withRtfExtension(const QString &path);

} // namespace SaveTarget
