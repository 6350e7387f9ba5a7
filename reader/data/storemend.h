#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Keys of the user lists beyond the lists' slots carry nothing: no load reads them. A store
// written by another program or damaged may hold a million of them, and then every start and
// every save of the store takes minutes and gigabytes. They are taken out of the store's
// text before the store is read.
namespace StoreMend {

// The keys first..last of a section are the slots of a list.
struct ListKeys
{
    QString section;
    int first = 0;
    int last = 0;
};

// The store file's text without the lines of list keys outside their slots; nothing when
// there are none. Other lines stay byte for byte, whatever they hold.
std::optional<QByteArray> withoutStrayKeys(QByteArrayView text, const QList<ListKeys> &lists);

} // namespace StoreMend
