#include "eventchain.h"

#include <QtCore/private/qobject_p.h>

#include <QList>
#include <QPointer>
#include <QThread>

namespace Fensterkit::Internal {

namespace {

// The filter list is private to Qt; its layout is only trusted in the Qt the library was
// built with. Elsewhere the earlier filters are skipped and only the receiver runs.
bool filterListReadable()
{
    static const bool readable = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return readable;
}

QList<QPointer<QObject>> filtersBehind(QObject *receiver, const QObject *filter)
{
    QObjectPrivate *data = QObjectPrivate::get(receiver);
    if (!filterListReadable() || !data->extraData)
        return {};
    // Newest first, as Qt calls them; a filter removed meanwhile is a null entry.
    const QList<QPointer<QObject>> &all = data->extraData->eventFilters;
    const qsizetype at = all.indexOf(const_cast<QObject *>(filter));
    return at < 0 ? QList<QPointer<QObject>>() : all.mid(at + 1);
}

} // namespace

bool runChainBehind(QObject *receiver, const QObject *filter, QEvent *event)
{
    // Copied first: a filter may install or remove filters while it runs.
    const QList<QPointer<QObject>> earlier = filtersBehind(receiver, filter);
    for (const QPointer<QObject> &other : earlier) {
        if (other && other->thread() == receiver->thread() && other->eventFilter(receiver, event))
            return true;
    }
    return receiver->event(event);
}

} // namespace Fensterkit::Internal
