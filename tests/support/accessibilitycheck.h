#pragma once

#include "handcursor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What a screen reader and a keyboard user meet in a window.
namespace AccessibilityCheck {

// A name a listener understands: a word of two letters at least. Captions of arrows, crosses
// or one sign ("◀◀", "▾", "✕", "X", "...") tell nothing; nor does one of the English names
// Qt gives its own controls when its German texts are missing.
inline bool isSpokenName(const QString &name)
{
    static const QStringList english{
        QStringLiteral("Cancel"),         QStringLiteral("Close"),      QStringLiteral("Open"),
        QStringLiteral("Save"),           QStringLiteral("Yes"),        QStringLiteral("No"),
        QStringLiteral("Apply"),          QStringLiteral("Help"),       QStringLiteral("Reset"),
        QStringLiteral("Previous month"), QStringLiteral("Next month"), QStringLiteral("Previous"),
        QStringLiteral("Next"),           QStringLiteral("Back")};
    if (english.contains(name.trimmed(), Qt::CaseInsensitive))
        return false;
    int run = 0;
    for (const QChar c : name) {
        run = c.isLetter() ? run + 1 : 0;
        if (run >= 2)
            return true;
    }
    return false;
}

inline QString describe(const QObject *object)
{
    QString name = object->objectName();
    for (const QObject *up = object->parent(); name.isEmpty() && up; up = up->parent())
        if (!up->objectName().isEmpty())
            name = QStringLiteral("in ") + up->objectName();
    return QStringLiteral("%1 (%2)").arg(name,
                                         QString::fromLatin1(object->metaObject()->className()));
}

inline void collectUnnamed(QAccessibleInterface *iface, QStringList &faults, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    auto *widget = qobject_cast<QWidget *>(iface->object());
    if (widget && depth > 0 && state.focusable) {
        const QString name = iface->text(QAccessible::Name);
        if (!isSpokenName(name))
            faults << QStringLiteral("%1: \"%2\"").arg(describe(widget), name);
    }
    // The entries of lists and tables are their text, not controls with names of their own;
    // a combo box's list and editor speak as the combo box.
    if (qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QComboBox *>(widget))
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), faults, depth + 1);
}

// The shown controls of window that take the focus but have no spoken accessible name, as
// "objectName (class): "name"", found by walking the window's accessible interfaces as a
// screen reader does. Empty when every one has a name.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList faults;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), faults);
    return faults;
}

// The controls of window that Tab should reach: shown, enabled, taking Tab.
inline QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->window() == window->window())
            stops.append(w);
    }
    return stops;
}

// Whether w is a part of a compound control (a combo box's list, a scroll area's bar), which
// the compound control answers the keys for.
inline bool isPartOfControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up) || qobject_cast<const QComboBox *>(up) ||
            qobject_cast<const QAbstractSpinBox *>(up))
            return true;
    return false;
}

// The controls of window a keyboard user needs but Tab never reaches: shown, enabled buttons,
// fields, lists, sliders and combo boxes, and whatever shows the hand cursor of clickable
// controls, that take no Tab focus; apart from those whose object names are in elsewhere
// (reached another way, as the toolbox's buttons are through the menus).
inline QStringList outOfTabReach(QWidget *window, const QStringList &elsewhere = {})
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusProxy() || isPartOfControl(w, window) ||
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus ||
            elsewhere.contains(w->objectName()))
            continue;
        const bool control = qobject_cast<QAbstractButton *>(w) ||
                             qobject_cast<QAbstractSlider *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                             qobject_cast<QAbstractItemView *>(w) || qobject_cast<QTextEdit *>(w) ||
                             qobject_cast<QPlainTextEdit *>(w);
        const bool clickable = w->testAttribute(Qt::WA_SetCursor) && HandCursor::isShownBy(w);
        if (control || clickable)
            faults << describe(w);
    }
    return faults;
}

// Presses key until the focus leaves its control; a time field walks its hour and minute
// with Tab first, as it should. Gives up after a few presses in the same control.
inline QWidget *pressOn(Qt::Key key)
{
    QWidget *from = QApplication::focusWidget();
    if (!from)
        return nullptr;
    for (int press = 0; press < 4 && QApplication::focusWidget() == from; ++press)
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
}

// What is wrong with Tab in window, whose window must be active: a control that Tab never
// reaches, a control that keeps the focus, Tab leaving the window, or Shift+Tab not walking
// back the way Tab came. Empty when Tab visits every control once and Shift+Tab returns.
inline QString tabOrderFaults(QWidget *window)
{
    const QList<QWidget *> stops = tabStops(window);
    if (stops.isEmpty())
        return QString();
    QWidget *start = QApplication::focusWidget();
    if (!start || !window->isAncestorOf(start) || !stops.contains(start)) {
        start = stops.first();
        start->setFocus(Qt::TabFocusReason);
    }
    if (QApplication::focusWidget() != start)
        return describe(start) + QStringLiteral(" takes no focus");

    QStringList faults;
    QList<QWidget *> forward{start};
    for (int step = 0; step < 2 * stops.size() + 2; ++step) {
        QWidget *before = QApplication::focusWidget();
        QWidget *now = pressOn(Qt::Key_Tab);
        if (now == start)
            break;
        if (!now || !window->isAncestorOf(now)) {
            faults << QStringLiteral("Tab leaves the window after ") + describe(before);
            break;
        }
        if (now == before) {
            faults << describe(now) + QStringLiteral(" keeps the focus on Tab");
            break;
        }
        if (forward.contains(now)) {
            faults << describe(now) + QStringLiteral(" is met twice");
            break;
        }
        forward.append(now);
    }
    for (QWidget *w : stops)
        if (!forward.contains(w))
            faults << describe(w) + QStringLiteral(" is not reached by Tab");
    if (!faults.isEmpty())
        return faults.join(QStringLiteral(", "));

    start->setFocus(Qt::TabFocusReason);
    for (int i = forward.size() - 1; i > 0; --i) {
        QWidget *now = pressOn(Qt::Key_Backtab);
        if (now != forward[i])
            return QStringLiteral("Shift+Tab goes to %1 instead of %2")
                .arg(now ? describe(now) : QStringLiteral("nothing"), describe(forward[i]));
    }
    return QString();
}

} // namespace AccessibilityCheck
