/*
 * Appends ".rtf" to a path lacking it: "a.txt" becomes "a.txt.rtf".
 */
#include "savetarget.h"

namespace SaveTarget {

QString withRtfExtension(const QString &path)
{
    if (path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".rtf");
}

} // namespace SaveTarget
