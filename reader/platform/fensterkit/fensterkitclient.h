#pragma once

#include <QIcon>
#include <QLibrary>
#include <QList>
#include <QPointer>

class QAction;
class QWidget;

// The reader's one way into Fensterkit: it loads the library at run time (found through the
// registry files, else the program's own beside the executable), holds one System bound to the
// main window and talks to it by name. Without the library every call does nothing.
//
// A library is loaded only when its file exports the four entry points (read from the file,
// before any of its code runs) and its System answers with Fensterkit's class id and major
// version; a registered library that does not is passed over for the program's own, and the
// log says so once per run.
class FensterkitClient
{
public:
    struct MenuPicture
    {
        QAction *item;
        QIcon picture;
    };

    // ownLibrary: the program's own library file; by default libfensterkit.so.1 beside the
    // executable.
    explicit FensterkitClient(QWidget *mainWindow, const QString &ownLibrary = QString());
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

    // The library file the registry files name for System, empty when none.
    static QString registeredLibrary();
    // Why the registered library was passed over, empty when it was not.
    QString refusal() const { return m_refusal; }

private:
    bool load();
    // Loads path if it is Fensterkit; else leaves nothing loaded and says why.
    bool loadChecked(const QString &path, QString *why);

    QWidget *m_mainWindow;
    QString m_ownLibrary;
    QString m_refusal;
    QLibrary m_library;
    bool m_loadTried = false;
    QPointer<QObject> m_system;
    QPointer<QObject> m_subclasser;
};
