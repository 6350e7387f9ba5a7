/*
 * Scans the list in order and stops at the first match, so an empty typed text finds entry 0 of a
 * non-empty list.
 */
#include "prefixsearch.h"

int PrefixSearch::firstStartingWith(const QStringList &entries, const QString &typed)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
