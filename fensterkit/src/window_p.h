#pragma once

#include "livecount.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Fensterkit {

class Menu;
class System;
class Window;

namespace Internal {
class FormFilter;
}

class WindowPrivate
{
public:
    WindowPrivate(Window *q, System *system);
    ~WindowPrivate();

    // The form's own event handling (answers activation with a repaint); its presence shows
    // in the form's "WindowSubClassProcedure" and "WindowPointer" properties.
    void installFormSubclassing();
    void removeFormSubclassing();
    // The menu service of the Menu (styles, event filters on the pop-ups), shown by the
    // form's "MenuHookID", "MsgFilterHookID" and "MouseFilterHookID" properties.
    bool menuHooksInstalled() const;
    void removeMenuHooks();
    // The widget Handle, AlwaysOnTop and Translucency act on.
    QWidget *target() const;

    Internal::LiveToken token;
    Window *q;
    System *system;
    QPointer<QWidget> form;
    int handle = 0;
    bool isMdi = false;
    bool isMdiChild = false;
    bool alwaysOnTop = false;
    QPointer<Menu> menu;
    std::unique_ptr<Internal::FormFilter> formFilter;
};

// The most recently created Window; UnInit clears it. One process serves one active Window.
QPointer<Window> &currentWindow();

} // namespace Fensterkit
