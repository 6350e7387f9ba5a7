/*
 * Keeps a System's tips in a keyed list and reports failure through a stored error instead of an
 * exception. add checks the key, builds the tip, registers its tool and only then lists it; Item
 * and remove first turn a key or position into an index and give up when it is negative. These
 * three clear the error on entry, so the error getters describe the latest of them, while NewEnum,
 * exists and count leave it as it was.
 */
#include "tooltips.h"

#include "keyedmembers.h"
#include "livecount.h"
#include "raisederror.h"
#include "system.h"
#include "tooltip.h"

#include <QWidget>

namespace Fensterkit {

class ToolTipsPrivate
{
public:
    Internal::LiveToken token;
    System *system = nullptr;
    Internal::KeyedMembers members;
    Internal::RaisedError error;
};

ToolTips::ToolTips(System *system)
    : QObject(system)
    , d(std::make_unique<ToolTipsPrivate>())
{
    d->system = system;
}

// The tips let go of their controls while the member list still exists: d is destroyed only after
// this body has run.
ToolTips::~ToolTips()
{
    for (QObject *member : d->members.members()) {
        if (auto *tip = qobject_cast<ToolTip *>(member))
            tip->deleteTool();
    }
}

QObject *ToolTips::add(QObject *Form, QObject *Control, const QString &ToolTipText,
                       const QString &Key, const QString &ToolTipTitle, int toolTipStyle,
                       int ToolTipIcon, int ToolTipBehavior)
{
    d->error.clear();
    // A key in use refuses the member before anything of it is made.
    if (d->members.hasKey(Key)) {
        d->error.raiseResult(Internal::KeyedMembers::KeyInUse,
                             Internal::KeyedMembers::keyInUseText());
        return nullptr;
    }
    auto *tip = new ToolTip(Form, Control, toolTipStyle, ToolTipBehavior, this);
    tip->registerTool(ToolTipText, ToolTipTitle, ToolTipIcon);
    d->members.add(tip, Key);
    return tip;
}

QVariantList ToolTips::NewEnum() const
{
    QVariantList all;
    for (QObject *member : d->members.members())
        all.append(QVariant::fromValue(member));
    return all;
}

QObject *ToolTips::Item(const QVariant &Key)
{
    d->error.clear();
    const int index = d->members.indexOf(Key);
    if (index < 0) {
        // Code and text are worked out from Key itself, since a negative index does not tell an
        // unknown key from a position out of range.
        d->error.raiseResult(Internal::KeyedMembers::lookupError(Key),
                             Internal::KeyedMembers::lookupErrorText(Key));
        return nullptr;
    }
    return d->members.at(index);
}

void ToolTips::remove(const QVariant &Key)
{
    d->error.clear();
    const int index = d->members.indexOf(Key);
    if (index < 0) {
        d->error.raiseResult(Internal::KeyedMembers::lookupError(Key),
                             Internal::KeyedMembers::lookupErrorText(Key));
        return;
    }
    // take comes before delete, so the list does not keep a pointer to a destroyed tip. A member
    // that is no ToolTip skips deleteTool but is deleted all the same.
    QObject *member = d->members.take(index);
    if (auto *tip = qobject_cast<ToolTip *>(member))
        tip->deleteTool();
    delete member;
}

bool ToolTips::exists(const QVariant &Key) const
{
    return d->members.indexOf(Key) >= 0;
}

QObject *ToolTips::system() const
{
    return d->system;
}

int ToolTips::errorNumber() const
{
    return d->error.number();
}

QString ToolTips::errorDescription() const
{
    return d->error.description();
}

QString ToolTips::errorSource() const
{
    return d->error.source();
}

int ToolTips::count() const
{
    return d->members.size();
}

} // namespace Fensterkit
