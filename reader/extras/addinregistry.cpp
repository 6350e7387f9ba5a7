/*
 * Edits the add-in list so that its used slots stay together from slot 0 and a list position can
 * serve as a slot number. add() and remove() pack before they touch a slot, and registerFolder()
 * sends its files through add(), so the limit and the name check hold there too.
 */
#include "addinregistry.h"

#include <QDir>

namespace {

QString fileName(const QString &path)
{
    // Both separators count; a path with neither gives -1, and mid(0) returns it whole.
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

} // namespace

QStringList AddInRegistry::names(const AddInList &list)
{
    QStringList names;
    for (int slot = 0; slot < AddInList::SlotCount; ++slot) {
        if (list.isUsed(slot))
            names.append(list.name(slot));
    }
    return names;
}

void AddInRegistry::pack(AddInList &list)
{
    AddInList packed;
    int next = 0;
    for (int slot = 0; slot < AddInList::SlotCount; ++slot) {
        if (list.isUsed(slot))
            packed.set(next++, list.name(slot), list.path(slot));
    }
    list = packed;
}

AddInRegistry::AddResult AddInRegistry::add(AddInList &list, const QString &path)
{
    pack(list);
    const QStringList listed = names(list);
    if (listed.size() >= MaxAddIns)
        return AddResult::ListFull;
    const QString name = fileName(path);
    if (listed.contains(name))
        return AddResult::NameListed;
    // After packing, the number of names is the first free slot: with three listed, slots 0 to 2
    // are used and this is 3.
    list.set(int(listed.size()), name, path);
    return AddResult::Added;
}

void AddInRegistry::remove(AddInList &list, int position)
{
    pack(list);
    if (position < 0 || !list.isUsed(position))
        return;
    list.clear(position);
    pack(list);
}

int AddInRegistry::registerFolder(AddInList &list, const QString &folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.bgf")}, QDir::Files, QDir::Name);
    int added = 0;
    for (const QString &file : files) {
        const AddResult result = add(list, dir.filePath(file));
        if (result != AddResult::Added)
            break;
        ++added;
    }
    return added;
}
