/*
 * Loads the library on first need and passes calls on to its objects. system() and subclasser()
 * both go through load(), which tries the registered library and then the own one, and both create
 * their object through DllGetClassObject. Calls on these objects go by property and method name.
 * The two guarded pointers turn null when their object is deleted; release() ends only the System,
 * while the subclasser stays until the destructor.
 */
#include "fensterkitclient.h"

#include "elfexports.h"
#include "fensterkit.h"
#include "fensterkitregistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <atomic>

namespace {

// Window.Animate's flag word for fading out.
constexpr int FadeOut = 0x90000;
constexpr int FadeOutMs = 300;

QObject *child(QObject *object, const char *name)
{
    // A null object, an unknown property and a property without a QObject all give null, so
    // lookups can be chained without tests in between.
    return object ? object->property(name).value<QObject *>() : nullptr;
}

const QStringList &entryPoints()
{
    static const QStringList names = {
        QStringLiteral("DllRegisterServer"), QStringLiteral("DllUnregisterServer"),
        QStringLiteral("DllGetClassObject"), QStringLiteral("DllCanUnloadNow")};
    return names;
}

// The log tells of a passed-over library once per run, not at every client.
std::atomic_bool s_refusalTold{false};

} // namespace

FensterkitClient::FensterkitClient(QWidget *mainWindow, const QString &ownLibrary)
    : m_mainWindow(mainWindow)
    , m_ownLibrary(ownLibrary.isEmpty() ? QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/libfensterkit.so.1")
                                        : ownLibrary)
{
}

FensterkitClient::~FensterkitClient()
{
    release();
    delete m_subclasser.data();
}

QString FensterkitClient::registeredLibrary()
{
    return Fensterkit::Registry::libraryFor(FK_CLSID_SYSTEM);
}

bool FensterkitClient::loadChecked(const QString &path, QString *why)
{
    if (!QFileInfo(path).isFile()) {
        *why = QStringLiteral("die Datei gibt es nicht");
        return false;
    }
    // This check reads the file only; load() below is the first step that lets the library's
    // initialisers run.
    if (!ElfExports::missing(path, entryPoints()).isEmpty()) {
        *why = QStringLiteral("sie bietet nicht die vier Einstiegspunkte von Fensterkit");
        return false;
    }
    m_library.setFileName(path);
    if (!m_library.load()) {
        *why = QStringLiteral("sie lässt sich nicht laden (%1)").arg(m_library.errorString());
        return false;
    }
    if (!Fensterkit::Registry::answersAsFensterkit(m_library)) {
        // Left loaded, the refused library would make the next load() return true through
        // isLoaded().
        m_library.unload();
        *why = QStringLiteral("sie meldet sich nicht als Fensterkit %1").arg(FK_VERSION_MAJOR);
        return false;
    }
    return true;
}

bool FensterkitClient::load()
{
    if (m_library.isLoaded())
        return true;
    if (m_loadTried)
        return false;
    // Set before the attempts, so a failure is final for this client and later calls do not go
    // back to the files.
    m_loadTried = true;
    const QString registered = registeredLibrary();
    if (!registered.isEmpty()) {
        QString why;
        if (loadChecked(registered, &why))
            return true;
        m_refusal = QStringLiteral("Fensterkit: Die eingetragene Bibliothek „%1“ wird nicht "
                                   "verwendet, %2; das Programm nimmt seine eigene.")
                        .arg(registered, why);
        // exchange returns the old value, so just the first caller sees false and writes to the
        // log; m_refusal is still set for each client.
        if (!s_refusalTold.exchange(true))
            qWarning("%s", qUtf8Printable(m_refusal));
    }
    // This reason is dropped: refusal() speaks only of the registered library.
    QString why;
    return loadChecked(m_ownLibrary, &why);
}

QObject *FensterkitClient::system()
{
    // If the System was released or deleted elsewhere, the pointer is null and a new one is
    // created below.
    if (m_system)
        return m_system;
    if (!load())
        return nullptr;
    auto create =
        reinterpret_cast<DllGetClassObjectFunction>(m_library.resolve("DllGetClassObject"));
    QObject *created = nullptr;
    // A failure here leaves m_system null, so a later call tries to create the object again.
    if (!create || create(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &created) != FK_S_OK || !created)
        return nullptr;
    m_system = created;
    // A direct connection runs Init before the caller receives the System.
    QMetaObject::invokeMethod(child(created, "Window"), "Init", Qt::DirectConnection,
                              Q_ARG(QObject *, m_mainWindow));
    return m_system;
}

QObject *FensterkitClient::subclasser()
{
    if (m_subclasser || !load())
        return m_subclasser;
    auto create =
        reinterpret_cast<DllGetClassObjectFunction>(m_library.resolve("DllGetClassObject"));
    QObject *created = nullptr;
    if (create && create(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &created) == FK_S_OK)
        m_subclasser = created;
    return m_subclasser;
}

QObject *FensterkitClient::toolTips()
{
    return child(system(), "ToolTips");
}

bool FensterkitClient::setupMenus(bool lightLook, const QList<MenuPicture> &pictures)
{
    QObject *menu = child(child(system(), "Window"), "Menu");
    // setProperty returns true only for a declared property that accepts the value, so a menu
    // object without Theme ends the setup here.
    if (!menu || !menu->setProperty("Theme", lightLook ? 1 : 0))
        return false;
    for (const MenuPicture &entry : pictures) {
        // A null item counts as a failure too; items before it keep their pictures.
        if (!entry.item ||
            !QMetaObject::invokeMethod(menu, "BitmapImage", Qt::DirectConnection,
                                       Q_ARG(QObject *, entry.item), Q_ARG(QIcon, entry.picture)))
            return false;
    }
    return true;
}

void FensterkitClient::animateAndRelease()
{
    // The direct call returns when Animate does, and only then is the System deleted.
    if (QObject *window = child(system(), "Window")) {
        QMetaObject::invokeMethod(window, "Animate", Qt::DirectConnection, Q_ARG(int, FadeOut),
                                  Q_ARG(int, FadeOutMs));
    }
    release();
}

void FensterkitClient::release()
{
    // Makes a second release harmless: the destructor calls this again after animateAndRelease().
    if (!m_system)
        return;
    QMetaObject::invokeMethod(child(m_system, "Window"), "UnInit", Qt::DirectConnection);
    // Deletion clears the guarded pointer, so holdsSystem() turns false without an assignment.
    delete m_system.data();
}
