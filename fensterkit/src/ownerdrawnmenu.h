#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>

class QAction;

namespace Fensterkit::Internal {

// A command of the window (system) menu that has a built-in glyph.
enum class WindowCommand {
    None,
    Restore,
    Move,
    Size,
    Minimize,
    Maximize,
    StayOnTop,
    Close,
    Next,
    Previous
};

// What one converted menu item shows. Made once per item; the item's "FensterkitItem"
// property holds the record number.
struct OwnerDrawnMenu
{
    int number = 0;
    // The client's menu object named by a setter; null for automatic conversion.
    QPointer<QAction> control;
    // The item itself, to read its live caption and state.
    QPointer<QAction> item;
    QIcon picture;
    QString caption;
    QString shortcut;
    bool isDefault = false;
    bool isWindowMenu = false;
    bool hasSubmenu = false;
    bool isSeparator = false;
    bool isSideBar = false;
    bool automatic = false;
    int windowHandle = 0;
    WindowCommand windowCommand = WindowCommand::None;
};

// Splits a menu text: the caption before the first tab, trimmed, and the text after it (up to
// a NUL); without a tab the whole text up to a NUL, trimmed, and no shortcut.
void splitItemText(const QString &text, QString *caption, QString *shortcut);

} // namespace Fensterkit::Internal
