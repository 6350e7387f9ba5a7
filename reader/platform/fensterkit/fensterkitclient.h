#pragma once

#include <QIcon>
#include <QLibrary>
#include <QList>
#include <QPointer>

class QAction;
class QWidget;

// The reader's one way into Fensterkit: it loads the library at run time (found through the
// user's registry file, else beside the executable), holds one System bound to the main
// window and talks to it by name. Without the library every call does nothing.
class FensterkitClient
{
public:
    struct MenuPicture
    {
        QAction *item;
        QIcon picture;
    };

    explicit FensterkitClient(QWidget *mainWindow);
    ~FensterkitClient();
    FensterkitClient(const FensterkitClient &) = delete;
    FensterkitClient &operator=(const FensterkitClient &) = delete;

    // The held System, created and bound to the main window on first use; null without the
    // library.
    QObject *system();
    bool holdsSystem() const { return !m_system.isNull(); }

    // Themes the main window's menus (the light look or the classic one) and gives the items
    // their pictures, in order; stops at the first call that fails.
    bool setupMenus(bool lightLook, const QList<MenuPicture> &pictures);
    // The library's GSubclass, kept until this client ends (flat controls use it for the whole
    // run); null without the library.
    QObject *subclasser();
    // The held System's ToolTips; null without the library.
    QObject *toolTips();

    // The exit steps: animate the main window away, then release the System.
    void animateAndRelease();
    // Unbinds and deletes the held System.
    void release();

    // The library file the registry file names for System, empty when none.
    static QString registeredLibrary();

private:
    bool load();

    QWidget *m_mainWindow;
    QLibrary m_library;
    bool m_loadTried = false;
    QPointer<QObject> m_system;
    QPointer<QObject> m_subclasser;
};
