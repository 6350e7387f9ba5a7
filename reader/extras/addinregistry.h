#pragma once

#include "addinlist.h"

#include <QStringList>

// How the add-in windows change the list of known add-ins. The list window shows the used
// slots in slot order; the list is kept packed from slot 0, so that the n-th entry is slot n.
namespace AddInRegistry {

// At most 49 add-ins are accepted.
constexpr int MaxAddIns = 49;

enum class AddResult { Added, ListFull, NameListed };

// The names of the used slots, in slot order.
QStringList names(const AddInList &list);
// Moves the used slots together from slot 0 in their order and clears the rest.
void pack(AddInList &list);
// The file's name (the text after its last separator) must differ from every listed one.
AddResult add(AddInList &list, const QString &path);
// The add-in at the list position; the rest move up. Nothing for a position outside.
void remove(AddInList &list, int position);
// The folder's ".bgf" files in name order while the list has room; stops at the first
// name already listed. Returns how many were added.
int registerFolder(AddInList &list, const QString &folder);

} // namespace AddInRegistry
