#pragma once

#include <QString>
#include <QStringList>

// The list boxes' own search: the first entry, from the top, that begins with the typed
// text in any letter case; -1 when none does.
namespace PrefixSearch {
int firstStartingWith(const QStringList &entries, const QString &typed);
}
