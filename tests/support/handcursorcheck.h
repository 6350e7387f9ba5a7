#pragma once

#include "handcursor.h"

#include <QStringList>
#include <QWidget>

// What is wrong with the hand cursor of window: a listed control that is missing (unless the
// window has no such control: absent) or shows no hand, or a control that shows the hand of
// its own without being listed (or among the extras a window gives its hand to itself).
// Empty when the hand is on exactly those controls.
inline QString handCursorFaults(const QWidget *window, const QStringList &extras = {},
                                const QStringList &absent = {})
{
    const QStringList listed = HandCursor::controlsOf(window->objectName());
    QStringList faults;
    for (const QString &name : listed) {
        const auto *control = window->findChild<QWidget *>(name);
        if (!control) {
            if (!absent.contains(name))
                faults << name + QStringLiteral(" missing");
        } else if (!HandCursor::isShownBy(control))
            faults << name + QStringLiteral(" without hand");
    }
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->testAttribute(Qt::WA_SetCursor) && HandCursor::isShownBy(w) &&
            !listed.contains(w->objectName()) && !extras.contains(w->objectName()))
            faults << w->objectName() + QStringLiteral(" has a hand but is not listed");
    }
    return faults.join(QStringLiteral(", "));
}
