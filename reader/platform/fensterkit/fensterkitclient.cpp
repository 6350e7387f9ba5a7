#include "fensterkitclient.h"

#include "fensterkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Window.Animate's flag word for fading out.
constexpr int FadeOut = 0x90000;
constexpr int FadeOutMs = 300;

QObject *child(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

} // namespace

FensterkitClient::FensterkitClient(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
}

FensterkitClient::~FensterkitClient()
{
    release();
    delete m_subclasser.data();
}

QString FensterkitClient::registeredLibrary()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/" FK_REGISTRY_FILE);
    if (!QFileInfo::exists(file))
        return {};
    QSettings registry(file, QSettings::IniFormat);
    return registry.value(QStringLiteral(FK_CLSID_SYSTEM "/Library")).toString();
}

bool FensterkitClient::load()
{
    if (m_library.isLoaded())
        return true;
    if (m_loadTried)
        return false;
    m_loadTried = true;
    const QString registered = registeredLibrary();
    if (!registered.isEmpty()) {
        m_library.setFileName(registered);
        if (m_library.load())
            return true;
    }
    m_library.setFileNameAndVersion(
        QCoreApplication::applicationDirPath() + QStringLiteral("/fensterkit"), 1);
    return m_library.load();
}

QObject *FensterkitClient::system()
{
    if (m_system)
        return m_system;
    if (!load())
        return nullptr;
    auto create =
        reinterpret_cast<DllGetClassObjectFunction>(m_library.resolve("DllGetClassObject"));
    QObject *created = nullptr;
    if (!create || create(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &created) != FK_S_OK || !created)
        return nullptr;
    m_system = created;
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
    if (!menu || !menu->setProperty("Theme", lightLook ? 1 : 0))
        return false;
    for (const MenuPicture &entry : pictures) {
        if (!entry.item ||
            !QMetaObject::invokeMethod(menu, "BitmapImage", Qt::DirectConnection,
                                       Q_ARG(QObject *, entry.item), Q_ARG(QIcon, entry.picture)))
            return false;
    }
    return true;
}

void FensterkitClient::animateAndRelease()
{
    if (QObject *window = child(system(), "Window")) {
        QMetaObject::invokeMethod(window, "Animate", Qt::DirectConnection, Q_ARG(int, FadeOut),
                                  Q_ARG(int, FadeOutMs));
    }
    release();
}

void FensterkitClient::release()
{
    if (!m_system)
        return;
    QMetaObject::invokeMethod(child(m_system, "Window"), "UnInit", Qt::DirectConnection);
    delete m_system.data();
}
