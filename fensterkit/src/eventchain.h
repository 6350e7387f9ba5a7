#pragma once

class QEvent;
class QObject;

namespace Fensterkit::Internal {

// The rest of a receiver's event handling behind one of its event filters: the filters
// installed before it, then the receiver's own event(). Returns whether it was handled; a
// filter that swallows the event ends the chain there.
bool runChainBehind(QObject *receiver, const QObject *filter, QEvent *event);

} // namespace Fensterkit::Internal
