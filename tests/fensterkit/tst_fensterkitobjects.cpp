/*
 * Tests a built shared library from outside, through its exported Dll functions and the Qt
 * meta-object system, so objects are reached by class id, property name and method name.
 * initTestCase() registers the library, looks its path up again and loads it into m_library;
 * around each test a new root object in m_system is created and deleted. The tests walk from that
 * root to its children by name, call them, and check return values, properties and the dynamic
 * properties left on forms. Tests that alter the registry file or unload the library restore that
 * state at their end, because the functions after them share it.
 */
#include "fensterkitclient.h"
#include "fensterkitregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace FensterkitClient;

namespace {

// Whether the library file is mapped into this process.
bool libraryMapped()
{
    // Linux lists the process's mapped files here by path, so a plain substring search is enough;
    // it also matches versioned names such as libfensterkit.so.1. If the file cannot be opened the
    // result is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfensterkit.so");
}

} // namespace

// The library as a client sees it: found through the registry file, bound by name.
class TestFensterkitObjects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls these four by name: the TestCase pair once around the whole run, init() and
    // cleanup() around each test function and, for data-driven tests, around each row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Private slots run in the order of declaration. That matters here because the registry file
    // and m_library are shared between the tests.
    void registrationWritesEveryClass();
    void unregistrationKeepsOtherLibraries();
    // A slot ending in _data is not a test itself; it fills the rows for the function of the same
    // name.
    void classObjectRefusesWhatClientsDoNotCreate_data();
    void classObjectRefusesWhatClientsDoNotCreate();

    void membersInInterfaceOrder_data();
    void membersInInterfaceOrder();
    void enumerationValues_data();
    void enumerationValues();
    void everyPropertyReads();

    void sameChildTwice();
    void childrenKnowTheirSystem();
    void initWithNothingChangesNothing();
    void initTwiceRemovesFirstSubclassing();
    void mdiChildHandleIsTheFrames();
    void animateOnMdiFrameDoesNothing();
    void animateShowsAndHidesForm();
    void translucencyAndAlwaysOnTop();
    void uninitRemovesEverything();
    void osAndProjectOnThisSystem();

    void registryFileIsPlainIni();
    void olderPercentEncodedFileIsRead();
    void userFileWinsOverSystemFile();
    void registerToolWritesTheSystemFile();
    void installedRegistryNamesEveryClass();
    void onlyTheEntryPointsAreExported();
    void headerValuesAreTheLibrarys_data();
    void headerValuesAreTheLibrarys();

    void unloadableOnlyWithoutLiveObjects();
    void loadsAndUnloadsRepeatedly();

private:
    // Asks m_system on each call instead of keeping a pointer, so it follows the object that
    // init() created for the current test.
    QObject *window() { return child(m_system, "Window"); }

    // Stays loaded across the tests, which resolve entry points from it; only
    // loadsAndUnloadsRepeatedly() unloads it, and loads it again at its end.
    QLibrary m_library;
    // A QPointer, because some tests delete the system themselves; it then turns null and
    // cleanup() has nothing left to delete.
    QPointer<QObject> m_system;
};

// Leaves the test registry file written and m_library loaded, the state that all later functions
// start from.
void TestFensterkitObjects::initTestCase()
{
    // Switches QStandardPaths to its test locations. It has to come before the first path is
    // requested, since a path fetched earlier would lie in the user's own directories.
    QStandardPaths::setTestModeEnabled(true);
    // An entry left by an earlier run could otherwise satisfy the lookup below without this
    // registration having worked.
    QFile::remove(registryFile());
    // Register the built library the way the build does, then find it again by class id.
    QLibrary builder(builtLibrary());
    // A separate QLibrary does the registering, so that m_library can be opened purely from the
    // path found in the registry.
    QVERIFY2(builder.load(), qPrintable(builder.errorString()));
    auto reg = entry<DllRegisterServerFunction>(builder, "DllRegisterServer");
    QVERIFY(reg);
    QCOMPARE(reg(), FK_S_OK);
    // After this the function pointer in reg must not be called any more, as it points into the
    // library just released.
    builder.unload();

    const QString path = registeredLibrary(FK_CLSID_SYSTEM);
    QVERIFY(!path.isEmpty());
    // Canonical paths resolve symbolic links, so a link name and the file it points to count as
    // the same library. A missing file gives an empty canonical path, which is why the plain path
    // is checked first.
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(builtLibrary()).canonicalFilePath());
    m_library.setFileName(path);
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestFensterkitObjects::cleanupTestCase()
{
    QFile::remove(registryFile());
}

// Each test gets its own system, so no binding to a form carries over from the test before. If the
// check here fails, Qt Test skips the test function.
void TestFensterkitObjects::init()
{
    m_system = createSystem(m_library);
    QVERIFY(m_system);
}

void TestFensterkitObjects::cleanup()
{
    // Deleting a null pointer does nothing, which covers the tests that have already deleted the
    // system.
    delete m_system.data();
}

// Relies on the registration done in initTestCase() and only reads the file.
void TestFensterkitObjects::registrationWritesEveryClass()
{
    QSettings settings(registryFile(), QSettings::IniFormat);
    // These seven ids are looked up one by one; registryFileIsPlainIni() compares the total number
    // of groups with the library's class list.
    const QStringList expected = {FK_CLSID_SYSTEM, FK_CLSID_WINDOW, FK_CLSID_MENU,
                                  FK_CLSID_USER,   FK_CLSID_OS,     FK_CLSID_COMPUTER,
                                  FK_CLSID_PROJECT};
    // In QSettings the slash separates group and key, so an id followed by /Library names the
    // Library key in that class's group.
    for (const QString &id : expected) {
        QVERIFY2(settings.childGroups().contains(id), qPrintable(id));
        QCOMPARE(QFileInfo(settings.value(id + QStringLiteral("/Library")).toString())
                     .canonicalFilePath(),
                 QFileInfo(builtLibrary()).canonicalFilePath());
    }
    // The id macros are string literals, which lets the preprocessor output join them with the key
    // name into one literal.
    QCOMPARE(settings.value(QStringLiteral(FK_CLSID_SYSTEM "/Interface")).toString(),
             QStringLiteral(FK_IID_SYSTEM));
    QCOMPARE(settings.value(QStringLiteral(FK_CLSID_SYSTEM "/Name")).toString(),
             QStringLiteral("System"));
}

void TestFensterkitObjects::unregistrationKeepsOtherLibraries()
{
    // Another copy of the library registered one class; unregistering this one leaves it.
    {
        // The inner block matters: destroying the QSettings writes the changed entry to disk
        // before the library opens the same file.
        QSettings settings(registryFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral(FK_CLSID_OS "/Library"), QStringLiteral("/opt/other.so"));
    }
    auto unreg = entry<DllUnregisterServerFunction>(m_library, "DllUnregisterServer");
    QCOMPARE(unreg(), FK_S_OK);
    {
        QSettings settings(registryFile(), QSettings::IniFormat);
        // Compares the whole list, so both a lost foreign entry and a leftover entry of this
        // library fail. Only the class whose Library was changed to /opt/other.so may remain.
        QCOMPARE(settings.childGroups(), QStringList{QStringLiteral(FK_CLSID_OS)});
    }
    // Puts the full registration back for the tests that follow. The last check shows that
    // registering also replaces the foreign path for the OS class.
    auto reg = entry<DllRegisterServerFunction>(m_library, "DllRegisterServer");
    QCOMPARE(reg(), FK_S_OK);
    QCOMPARE(QFileInfo(registeredLibrary(FK_CLSID_OS)).canonicalFilePath(),
             QFileInfo(builtLibrary()).canonicalFilePath());
}

// The rows separate two kinds of refusal: a class id that cannot be created here, and a known
// class asked for with the wrong interface.
void TestFensterkitObjects::classObjectRefusesWhatClientsDoNotCreate_data()
{
    QTest::addColumn<QByteArray>("classId");
    QTest::addColumn<QByteArray>("interfaceId");
    QTest::addColumn<int>("result");
    QTest::newRow("system") << QByteArray(FK_CLSID_SYSTEM) << QByteArray(FK_IID_SYSTEM) << FK_S_OK;
    // The same two ids as in the first row without braces and in lower case: the lookup has to
    // accept either spelling.
    QTest::newRow("no-braces-lower-case")
        << QByteArray("5c188e26-7a04-11d8-991f-ee78eb432a52")
        << QByteArray("5c188e25-7a04-11d8-991f-ee78eb432a52") << FK_S_OK;
    // Window has a class id and a registry entry, yet it is refused here; clients reach it through
    // the system's Window property.
    QTest::newRow("window-is-not-created-by-clients")
        << QByteArray(FK_CLSID_WINDOW) << QByteArray(FK_IID_WINDOW) << FK_CLASS_E_CLASSNOTAVAILABLE;
    QTest::newRow("wrong-interface")
        << QByteArray(FK_CLSID_SYSTEM) << QByteArray(FK_IID_MENU) << FK_E_NOINTERFACE;
    QTest::newRow("not-an-id") << QByteArray("System") << QByteArray(FK_IID_SYSTEM)
                               << FK_CLASS_E_CLASSNOTAVAILABLE;
}

void TestFensterkitObjects::classObjectRefusesWhatClientsDoNotCreate()
{
    QFETCH(QByteArray, classId);
    QFETCH(QByteArray, interfaceId);
    QFETCH(int, result);
    auto get = entry<DllGetClassObjectFunction>(m_library, "DllGetClassObject");
    // Starts as a non-null dummy address that is never dereferenced. A refusal therefore has to
    // set the pointer to null itself; leaving it untouched fails the check below.
    QObject *object = reinterpret_cast<QObject *>(quintptr(1));
    QCOMPARE(get(classId.constData(), interfaceId.constData(), &object), result);
    QCOMPARE(object != nullptr, result == FK_S_OK);
    // On success the caller owns the object. After a refusal the pointer is null, so the delete
    // does nothing.
    delete object;
    // Both ids are valid in this call, so the missing result pointer alone must cause the error.
    QCOMPARE(get(FK_CLSID_SYSTEM, FK_IID_SYSTEM, nullptr), FK_E_POINTER);
}

// Properties and methods are written in the order the meta-object must report them, so moving a
// declaration in the library breaks a row just as renaming it does.
void TestFensterkitObjects::membersInInterfaceOrder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QString>("classId");
    // Splits at single blanks and drops empty parts, so an empty string would give an empty list
    // rather than a list with one empty name.
    auto list = [](const char *names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // The empty path stands for the root object itself, which has properties but no methods of its
    // own.
    QTest::newRow("System") << QString() << list("ToolTips Trays OS Computer User Window Project")
                            << QStringList() << QStringLiteral(FK_CLSID_SYSTEM);
    QTest::newRow("Window") << QStringLiteral("Window")
                            << list("Handle Menu IsMDI System Translucency AlwaysOnTop")
                            << list("Animate Init UnInit") << QStringLiteral(FK_CLSID_WINDOW);
    // Names are compared letter by letter. The spelling MenuSeperator is therefore part of the
    // interface that clients bind to.
    QTest::newRow("Menu") << QStringLiteral("Window/Menu") << list("Theme System MonochromeDisable")
                          << list("MenuSeperator BitmapImage Checked Include "
                                  "SystemCloseButtonEnabled SideBar")
                          << QStringLiteral(FK_CLSID_MENU);
    QTest::newRow("User") << QStringLiteral("User")
                          << list("Name WindowsDirectory CurrentDirectory SystemDirectory "
                                  "MyDocuments StartMenu ApplicationData StartUp Programs "
                                  "ProgramFiles Recent Favorites Desktop RecycleBin Fonts SendTo "
                                  "History Cookies MyPictures TemporaryInternetFiles System")
                          << QStringList() << QStringLiteral(FK_CLSID_USER);
    QTest::newRow("OS") << QStringLiteral("OS")
                        << list("Name Build Major Minor ServicePack ServicePackMajor "
                                "ServicePackMinor isServicePackInstalled System")
                        << QStringList() << QStringLiteral(FK_CLSID_OS);
    QTest::newRow("Computer") << QStringLiteral("Computer") << list("Name System")
                              << list("ShutDown") << QStringLiteral(FK_CLSID_COMPUTER);
    QTest::newRow("Project") << QStringLiteral("Project") << list("System")
                             << list("WorkingInIDE IDEVisible") << QStringLiteral(FK_CLSID_PROJECT);
    QTest::newRow("ToolTips") << QStringLiteral("ToolTips")
                              << list("System Count ErrorNumber ErrorDescription ErrorSource")
                              << list("add NewEnum Item remove exists")
                              << QStringLiteral(FK_CLSID_TOOLTIPS);
    QTest::newRow("Trays") << QStringLiteral("Trays")
                           << list(
                                  "System Count ErrorNumber ErrorDescription ErrorSource Available")
                           << list("add NewEnum Item remove exists")
                           << QStringLiteral(FK_CLSID_TRAYS);
}

// Reads the class's own members from its meta-object and compares names and order with the row.
void TestFensterkitObjects::membersInInterfaceOrder()
{
    QFETCH(QString, path);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, methods);
    QFETCH(QString, classId);
    QObject *object = m_system;
    // Goes down one child per path part: Window/Menu takes two steps, and the empty path takes
    // none and stays at the system.
    for (const QString &step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        object = child(object, step.toLatin1().constData());
    QVERIFY(object);
    const QMetaObject *meta = object->metaObject();

    QStringList ownProperties;
    // Starting at propertyOffset() leaves out inherited properties such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        ownProperties << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(ownProperties, properties);

    QStringList ownMethods;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Keeps public invokable methods and drops signals and slots, which have other method
        // types. The moc lists a method with default arguments once per possible argument count,
        // so such a method would appear here as a repeated name.
        if (method.access() == QMetaMethod::Public && method.methodType() == QMetaMethod::Method)
            ownMethods << QString::fromLatin1(method.name());
    }
    QCOMPARE(ownMethods, methods);

    // The index is -1 when neither the class nor a base class carries this entry.
    const int info = meta->indexOfClassInfo("ClassId");
    QVERIFY(info >= 0);
    QCOMPARE(QString::fromLatin1(meta->classInfo(info).value()), classId);
}

// Pins the numbers themselves, because a client that binds by name may pass a plain integer
// instead of the enumerator.
void TestFensterkitObjects::enumerationValues_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    // This is the value that osAndProjectOnThisSystem() expects from the OS object's Name
    // property.
    QTest::newRow("os-unknown") << "OS"
                                << "OPERATING_SYSTEM"
                                << "UNKNOWN" << 8;
    QTest::newRow("os-95") << "OS"
                           << "OPERATING_SYSTEM"
                           << "WINDOWS95" << 0;
    QTest::newRow("os-2000") << "OS"
                             << "OPERATING_SYSTEM"
                             << "WINDOWS2000" << 5;
    QTest::newRow("os-xp") << "OS"
                           << "OPERATING_SYSTEM"
                           << "WINDOWSXP" << 6;
    QTest::newRow("os-server") << "OS"
                               << "OPERATING_SYSTEM"
                               << "WINDOWSNETSERVER" << 7;
    QTest::newRow("logoff") << "Computer"
                            << "SHUTDOWN_ACTION"
                            << "LOGOFF" << 0;
    QTest::newRow("shutdown") << "Computer"
                              << "SHUTDOWN_ACTION"
                              << "SHUTDWN" << 1;
    QTest::newRow("reboot") << "Computer"
                            << "SHUTDOWN_ACTION"
                            << "REBOOT" << 2;
    // The actions are not numbered in sequence: 0, 1 and 2 are followed by 8.
    QTest::newRow("poweroff") << "Computer"
                              << "SHUTDOWN_ACTION"
                              << "POWEROFF" << 8;
    // The one negative value in the table; it is also what makes the separate ok flag in
    // enumerationValues() necessary.
    QTest::newRow("theme-auto") << "Window/Menu"
                                << "MENU_THEME"
                                << "MENU_THEME_AUTO" << -1;
    QTest::newRow("theme-2k") << "Window/Menu"
                              << "MENU_THEME"
                              << "MENU_THEME_WIN2K" << 0;
    QTest::newRow("theme-xp") << "Window/Menu"
                              << "MENU_THEME"
                              << "MENU_THEME_WINXP" << 1;
    // The animation tests pass such values as bare integers. Of those they use, 0x60001, 0x60010,
    // 0xA0000 and 0x90000 have their names in the rows here.
    QTest::newRow("slide-left") << "Window"
                                << "ANIMATION"
                                << "ACTIVATE_SLIDE_FROM_LEFT" << 0x60001;
    QTest::newRow("expand-centre") << "Window"
                                   << "ANIMATION"
                                   << "ACTIVATE_SLIDE_EXPAND_FROM_CENTER" << 0x60010;
    QTest::newRow("fade-in") << "Window"
                             << "ANIMATION"
                             << "ACTIVATE_SLIDE_FADE_TRANSITION" << 0xA0000;
    QTest::newRow("shrink-top-left") << "Window"
                                     << "ANIMATION"
                                     << "DEACTIVATE_SLIDE_SHRINK_TO_TOP_LEFT" << 0x5000A;
    QTest::newRow("fade-out") << "Window"
                              << "ANIMATION"
                              << "DEACTIVATE_SLIDE_FADE_TRANSITION" << 0x90000;
}

void TestFensterkitObjects::enumerationValues()
{
    QFETCH(QString, path);
    QFETCH(QString, enumeration);
    QFETCH(QString, key);
    QFETCH(int, value);
    QObject *object = m_system;
    // Empty parts are not skipped in this split, so an empty path would ask for a child with no
    // name. Every row therefore has to name an object.
    for (const QString &step : path.split(QLatin1Char('/')))
        object = child(object, step.toLatin1().constData());
    QVERIFY(object);
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfEnumerator(enumeration.toLatin1().constData());
    QVERIFY(index >= 0);
    bool ok = false;
    // keyToValue() returns -1 for an unknown key, which is also the correct value of
    // MENU_THEME_AUTO. Only ok tells the two apart, so it is checked as well.
    QCOMPARE(meta->enumerator(index).keyToValue(key.toLatin1().constData(), &ok), value);
    QVERIFY(ok);
}

void TestFensterkitObjects::everyPropertyReads()
{
    // Every readable member of every object answers without a bound form.
    const char *children[] = {"ToolTips", "Trays", "OS", "Computer", "User", "Window", "Project"};
    for (const char *name : children) {
        QObject *object = child(m_system, name);
        QVERIFY2(object, name);
        const QMetaObject *meta = object->metaObject();
        // An unreadable property gives an invalid QVariant. A null object or an empty string is
        // still a valid one, so this tests that reading works and not what is read.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            QVERIFY2(meta->property(i).read(object).isValid(), meta->property(i).name());
    }
    // Menu hangs below Window and not below the system, so the loop over the system's children
    // does not reach it.
    QVERIFY(child(window(), "Menu"));
}

// Compares pointers: asking again has to return the same object, or state set through one
// reference would not be seen through the next.
void TestFensterkitObjects::sameChildTwice()
{
    for (const char *name : {"ToolTips", "Trays", "OS", "Computer", "User", "Window", "Project"})
        QCOMPARE(child(m_system, name), child(m_system, name));
    QCOMPARE(child(window(), "Menu"), child(window(), "Menu"));
}

// Menu sits one level deeper, but its System is the root too and not the Window it was reached
// through.
void TestFensterkitObjects::childrenKnowTheirSystem()
{
    for (const char *name : {"ToolTips", "Trays", "OS", "Computer", "User", "Window", "Project"})
        QCOMPARE(child(child(m_system, name), "System"), m_system.data());
    QCOMPARE(child(child(window(), "Menu"), "System"), m_system.data());
}

void TestFensterkitObjects::initWithNothingChangesNothing()
{
    // A local form is destroyed when the test function returns, before cleanup() deletes the
    // system. The library therefore has to cope with a bound form that disappears first.
    QMainWindow form;
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &form)));
    // Kept as the reference: after each of the two ineffective Init calls the handle must still be
    // this one, so the earlier binding has survived.
    const int handle = window()->property("Handle").toInt();
    QVERIFY(handle != 0);
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, nullptr)));
    QCOMPARE(window()->property("Handle").toInt(), handle);
    // An object that is no widget is ignored just like a null pointer, and does not release the
    // form bound before.
    QObject notAForm;
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &notAForm)));
    QCOMPARE(window()->property("Handle").toInt(), handle);
}

void TestFensterkitObjects::initTwiceRemovesFirstSubclassing()
{
    QMainWindow first;
    // Include below needs a menu entry to work on, so the form gets a menu bar with one action.
    first.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("Öffnen"));
    QWidget second;
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &first)));
    // The first setter installs the form's subclassing and the menu hooks.
    QVERIFY(call(child(window(), "Menu"), "Include",
                 Q_ARG(QObject *, first.menuBar()->actions().first()->menu()->actions().first()),
                 Q_ARG(bool, true)));
    // The library marks its hooks as dynamic properties on the form. property() returns an invalid
    // QVariant for an unknown name, so validity shows whether a hook is installed.
    for (const char *name : {"WindowSubClassProcedure", "WindowPointer", "MenuHookID",
                             "MsgFilterHookID", "MouseFilterHookID"})
        QVERIFY2(first.property(name).isValid(), name);

    // Binding another form has to clean up the first without a call to UnInit; each mark seen
    // above must be gone.
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &second)));
    for (const char *name : {"WindowSubClassProcedure", "WindowPointer", "MenuHookID",
                             "MsgFilterHookID", "MouseFilterHookID"})
        QVERIFY2(!first.property(name).isValid(), name);
    // Handle is exposed as an int, so the window id is narrowed the same way before comparing.
    QCOMPARE(window()->property("Handle").toInt(), int(second.winId()));
    QCOMPARE(window()->property("IsMDI").toBool(), false);
}

// Binds first a widget inside an MDI area and then the frame around it: both report the frame's
// handle, but only the frame counts as MDI.
void TestFensterkitObjects::mdiChildHandleIsTheFrames()
{
    QMainWindow frame;
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto *view = new QWidget;
    // The area wraps the view in a subwindow, so the view is no top-level window and has no window
    // id of its own yet.
    area->addSubWindow(view);
    frame.show();

    QVERIFY(call(window(), "Init", Q_ARG(QObject *, view)));
    // The expected handle comes from the frame. Calling winId() on the view would turn it into a
    // native window, which the check further down rules out.
    QCOMPARE(window()->property("Handle").toInt(), int(frame.winId()));
    QCOMPARE(window()->property("IsMDI").toBool(), false);
    // The child itself did not become a native window.
    QVERIFY(!view->testAttribute(Qt::WA_NativeWindow));

    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &frame)));
    QCOMPARE(window()->property("IsMDI").toBool(), true);
    QCOMPARE(window()->property("Handle").toInt(), int(frame.winId()));
}

void TestFensterkitObjects::animateOnMdiFrameDoesNothing()
{
    QMainWindow frame;
    // The MDI area as central widget is what distinguishes this frame from the form in
    // animateShowsAndHidesForm().
    frame.setCentralWidget(new QMdiArea);
    frame.show();
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &frame)));
    // On an ordinary form this value fades the window out and hides it. Here the frame must stay
    // visible and opaque.
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0x90000), Q_ARG(int, 300)));
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.windowOpacity(), 1.0);
    // Not even the form's subclassing may be installed by a call that has no effect.
    QVERIFY(!frame.property("WindowSubClassProcedure").isValid());
}

void TestFensterkitObjects::animateShowsAndHidesForm()
{
    QWidget form;
    form.resize(200, 100);
    // Unbound: nothing happens.
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0xA0000), Q_ARG(int, 20)));
    // The form exists but has not been passed to Init, so the call above had no window to show.
    QVERIFY(!form.isVisible());

    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &form)));
    // The results are checked directly after the call without running the event loop, so Animate
    // has to be finished when it returns.
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0x60001), Q_ARG(int, 40)));
    QVERIFY(form.isVisible());
    // An empty mask means that no part of the window is clipped; a region left over from the slide
    // would keep some of it hidden.
    QVERIFY(form.mask().isEmpty()); // fully revealed at the end
    // Animating a plain form installs the subclassing, unlike the call on an MDI frame.
    QVERIFY(form.property("WindowSubClassProcedure").isValid());
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0x90000), Q_ARG(int, 40)));
    QVERIFY(!form.isVisible());
    // The fade must put the opacity back once the form is hidden, or the form would come up
    // transparent when shown again.
    QCOMPARE(form.windowOpacity(), 1.0);
    // Shows the form a second time, now with the expanding slide, which proves that the fade left
    // it in a usable state.
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0x60010), Q_ARG(int, 40)));
    QVERIFY(form.isVisible());
    QVERIFY(call(window(), "Animate", Q_ARG(int, 0x50010), Q_ARG(int, 40)));
    QVERIFY(!form.isVisible());
}

void TestFensterkitObjects::translucencyAndAlwaysOnTop()
{
    QWidget form;
    // setProperty() returns true only for a declared property; for an unknown name it would add a
    // dynamic one and return false. The check thus proves that the property exists, even though
    // nothing is bound.
    QVERIFY(window()->setProperty("Translucency", 128)); // unbound: no effect
    QCOMPARE(window()->property("AlwaysOnTop").toBool(), false);
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &form)));
    form.show();
    window()->setProperty("Translucency", 128);
    // The property runs up to 255 while Qt's opacity runs from 0.0 to 1.0: 128 / 255 is about
    // 0.502, and scaling back and rounding gives 128 again without an exact floating-point
    // comparison.
    QCOMPARE(qRound(form.windowOpacity() * 255), 128);
    window()->setProperty("Translucency", 255);
    QCOMPARE(form.windowOpacity(), 1.0);

    // Qt hides a window when its flags are changed with setWindowFlags(). The setter has to leave
    // the form visible and in the same place, so the geometry is saved for comparison.
    const QRect before = form.geometry();
    window()->setProperty("AlwaysOnTop", true);
    QVERIFY(window()->property("AlwaysOnTop").toBool());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(form.isVisible());
    QCOMPARE(form.geometry(), before);
    window()->setProperty("AlwaysOnTop", false);
    QVERIFY(!(form.windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestFensterkitObjects::uninitRemovesEverything()
{
    QMainWindow form;
    QMenu *file = form.menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction *open = file->addAction(QStringLiteral("Öffnen"));
    QVERIFY(call(window(), "Init", Q_ARG(QObject *, &form)));
    // The QPointer turns null when the Menu is deleted, which is how its release is observed after
    // UnInit.
    QPointer<QObject> menu = child(window(), "Menu");
    QVERIFY(call(menu, "Include", Q_ARG(QObject *, open), Q_ARG(bool, true)));
    // The drop-down menu carries a mark of its own besides those on the form, so both have to be
    // checked afterwards.
    QVERIFY(file->property("MenuSubClassProcedure").isValid());
    // Remembers the style in force after Include. The pointer is only compared later and never
    // dereferenced, as the style may be deleted by then.
    QStyle *const themed = file->style();

    QVERIFY(call(window(), "UnInit"));
    QVERIFY(!menu); // the Menu is released with the binding
    QVERIFY(!form.property("MenuHookID").isValid());
    QVERIFY(!form.property("WindowSubClassProcedure").isValid());
    QVERIFY(!file->property("MenuSubClassProcedure").isValid());
    // A different style shows that the one in use while bound has been taken off the menu.
    QVERIFY(file->style() != themed);
    // Zero is the handle of an unbound Window.
    QCOMPARE(window()->property("Handle").toInt(), 0);
}

void TestFensterkitObjects::osAndProjectOnThisSystem()
{
    QObject *os = child(m_system, "OS");
    QCOMPARE(os->property("Name").toInt(), 8); // UNKNOWN: the newest for every check
    QVERIFY(os->property("Major").toInt() > 0);
    // Empty results are the expected answer for values without a counterpart on this system, here
    // and for WindowsDirectory below.
    QCOMPARE(os->property("ServicePack").toString(), QString());
    QCOMPARE(os->property("isServicePackInstalled").toBool(), false);

    QObject *user = child(m_system, "User");
    QVERIFY(!user->property("Name").toString().isEmpty());
    QCOMPARE(user->property("CurrentDirectory").toString(), QDir::currentPath());
    QCOMPARE(user->property("WindowsDirectory").toString(), QString());
    QVERIFY(!child(m_system, "Computer")->property("Name").toString().isEmpty());

    QObject *project = child(m_system, "Project");
    // Starts as true so that a call that never writes its result fails the check.
    bool inIde = true;
    // Invoked directly because the return value is needed, and Qt can deliver one only if the call
    // is not queued.
    QVERIFY(QMetaObject::invokeMethod(project, "WorkingInIDE", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, inIde), Q_ARG(int, 1)));
    QVERIFY(!inIde);
}

void TestFensterkitObjects::registryFileIsPlainIni()
{
    // Reads the raw bytes, since QSettings would decode the names and hide how they are written.
    QFile file(registryFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Any INI reader finds the class ids as they are written in fensterkit.h.
    QVERIFY(text.contains("[" FK_CLSID_SYSTEM "]\nName=System\nLibrary="));
    // QSettings writes braces in group names percent-encoded, an opening one as %7B. A percent
    // sign would mean that the ids are no longer written literally.
    QVERIFY(!text.contains('%'));
    // Each group header has one opening bracket, so their number is the number of registered
    // classes.
    QCOMPARE(text.count('['), Fensterkit::Registry::classes().size());
}

void TestFensterkitObjects::olderPercentEncodedFileIsRead()
{
    const QString file = registryFile();
    // Without this the new entry would be merged into the existing plain file.
    QFile::remove(file);
    {
        QSettings old(file, QSettings::IniFormat);
        // QSettings itself produces the percent-encoded form, so nothing has to be written by
        // hand.
        old.setValue(QStringLiteral(FK_CLSID_SYSTEM "/Library"), QStringLiteral("/alt/lib.so"));
    }
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Confirms the premise of the test: the opening brace of the id really is stored encoded.
    QVERIFY(raw.readAll().contains("%7B"));
    // The lookup returns the recorded path as it stands; nothing is loaded from /alt/lib.so.
    QCOMPARE(Fensterkit::Registry::libraryFor(FK_CLSID_SYSTEM), QStringLiteral("/alt/lib.so"));
    // Registering over it leaves one plain group per class.
    auto reg = entry<DllRegisterServerFunction>(m_library, "DllRegisterServer");
    QCOMPARE(reg(), FK_S_OK);
    const Fensterkit::Registry::Groups groups = Fensterkit::Registry::readFile(file);
    // An encoded group left beside its plain twin would make the count too high.
    QCOMPARE(groups.size(), Fensterkit::Registry::classes().size());
    QCOMPARE(QFileInfo(Fensterkit::Registry::libraryFor(FK_CLSID_SYSTEM)).canonicalFilePath(),
             QFileInfo(builtLibrary()).canonicalFilePath());
}

void TestFensterkitObjects::userFileWinsOverSystemFile()
{
    QTemporaryDir system;
    // Saved because the variable belongs to the whole test process and must be back in place for
    // later tests.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    // The variable is a colon-separated list. The temporary directory stands first, and that is
    // the one the system file must lie in.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()) + ":/nowhere");
    const QString systemFile = Fensterkit::Registry::systemFile();
    QCOMPARE(systemFile, system.filePath(QStringLiteral(FK_REGISTRY_FILE)));
    // The path is only text here, different from the built library's so that the result shows
    // which file answered.
    QVERIFY(Fensterkit::Registry::registerIn(systemFile, QStringLiteral("/opt/fk/lib.so.1")));

    QString foundIn;
    // Both files hold an entry for Trays at this point; the user's has to be returned, and foundIn
    // must name that file.
    QCOMPARE(
        QFileInfo(Fensterkit::Registry::libraryFor(FK_CLSID_TRAYS, &foundIn)).canonicalFilePath(),
        QFileInfo(builtLibrary()).canonicalFilePath());
    QCOMPARE(foundIn, registryFile());
    // Without an entry of the user's, the system's counts.
    QVERIFY(Fensterkit::Registry::unregisterIn(registryFile(), registeredLibrary(FK_CLSID_SYSTEM)));
    // The same question as before the user's entries were removed now leads to the system file and
    // its path.
    QCOMPARE(Fensterkit::Registry::libraryFor(FK_CLSID_TRAYS, &foundIn),
             QStringLiteral("/opt/fk/lib.so.1"));
    QCOMPARE(foundIn, systemFile);

    qputenv("XDG_DATA_DIRS", oldDirs);
    // The user file was emptied of this library's entries above, so it is filled again for the
    // following tests.
    auto reg = entry<DllRegisterServerFunction>(m_library, "DllRegisterServer");
    QCOMPARE(reg(), FK_S_OK);
}

// Runs the register tool as a process of its own and judges it by its exit code and the file it
// writes.
void TestFensterkitObjects::registerToolWritesTheSystemFile()
{
    QTemporaryDir system;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set only in the tool's environment, so the test process keeps its own search path and
    // nothing has to be restored.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), system.path());
    // Lets the tool start on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto run = [&](const QStringList &arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(FENSTERKIT_REGISTER_TOOL), arguments);
        // False when the tool does not start or takes longer than a minute. Both give -1, like a
        // crash, which no expected exit code equals.
        if (!tool.waitForFinished(60000))
            return -1;
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    };
    const QString file = system.filePath(QStringLiteral(FK_REGISTRY_FILE));
    const QString library = QFileInfo(builtLibrary()).absoluteFilePath();
    QCOMPARE(run({QStringLiteral("--system"), library}), 0);
    const Fensterkit::Registry::Groups groups = Fensterkit::Registry::readFile(file);
    // Every class must be there, each with exactly the path passed on the command line.
    QCOMPARE(groups.size(), Fensterkit::Registry::classes().size());
    for (const Fensterkit::Registry::Group &group : groups)
        QCOMPARE(group.value(QStringLiteral("Library")), library);
    // What is no Fensterkit is not registered.
    QCOMPARE(run({QStringLiteral("--system"), QStringLiteral("/bin/sh")}), 1);
    // The same arguments with -u undo the registration; no group may remain in the file.
    QCOMPARE(run({QStringLiteral("-u"), QStringLiteral("--system"), library}), 0);
    QVERIFY(Fensterkit::Registry::readFile(file).isEmpty());
    // Without arguments the exit code is 2, which sets wrong usage apart from the 1 for a file
    // that cannot be registered.
    QCOMPARE(run({}), 2);
}

void TestFensterkitObjects::installedRegistryNamesEveryClass()
{
    // Reads the template from the source directory, which is kept by hand beside the class list in
    // the code; this test holds the two together.
    const Fensterkit::Registry::Groups groups =
        Fensterkit::Registry::readFile(QStringLiteral(FENSTERKIT_SOURCE_DIR "/classes.ini.in"));
    const QList<Fensterkit::Registry::ClassEntry> &classes = Fensterkit::Registry::classes();
    // Has to come before the loop, which uses one index for both lists.
    QCOMPARE(groups.size(), classes.size());
    // Compares position by position, so the template must list the classes in the same order as
    // classes().
    for (int i = 0; i < classes.size(); ++i) {
        QCOMPARE(groups[i].name, QLatin1String(classes[i].classId));
        QCOMPARE(groups[i].value(QStringLiteral("Name")), QLatin1String(classes[i].name));
        QCOMPARE(groups[i].value(QStringLiteral("Interface")),
                 QLatin1String(classes[i].interfaceId));
        // The template still contains the placeholder, to be replaced with the real path when the
        // file is generated.
        QCOMPARE(groups[i].value(QStringLiteral("Library")),
                 QStringLiteral("@FENSTERKIT_LIBRARY@"));
    }
}

void TestFensterkitObjects::onlyTheEntryPointsAreExported()
{
    QProcess nm;
    // Lists the dynamic symbols that the library defines itself, names only and one per line;
    // symbols it merely imports are left out.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral("--format=just-symbols"), builtLibrary()});
    // A missing nm skips the test instead of failing it, and with it the check of the library's
    // SONAME.
    if (!nm.waitForFinished(60000) || nm.exitCode() != 0)
        QSKIP("nm is not available");
    QStringList symbols = QString::fromLatin1(nm.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorting makes the comparison independent of the order nm prints. The expected names are in
    // alphabetical order for the same reason.
    symbols.sort();
    QCOMPARE(symbols, (QStringList{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                   "DllUnregisterServer"}));

    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), builtLibrary()});
    QVERIFY(objdump.waitForFinished(60000));
    // The line break belongs to the pattern, so a longer version such as libfensterkit.so.1.2 does
    // not match.
    QVERIFY(
        QString::fromLatin1(objdump.readAllStandardOutput())
            .contains(QRegularExpression(QStringLiteral("SONAME\\s+libfensterkit\\.so\\.1\\n"))));
}

// Pairs each key of the library's enumerations with the constant of the public header, so a number
// changed on one side only is noticed.
void TestFensterkitObjects::headerValuesAreTheLibrarys_data()
{
    using namespace Fensterkit::Values;
    using Values = QList<std::pair<QByteArray, int>>;
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("enumeration");
    // The column type must be the very type that QFETCH names in the test function, so the alias
    // has to be the same in both.
    QTest::addColumn<Values>("values");
    QTest::newRow("menu-theme") << "Window/Menu"
                                << "MENU_THEME"
                                << Values{{"MENU_THEME_AUTO", MENU_THEME_AUTO},
                                          {"MENU_THEME_WIN2K", MENU_THEME_WIN2K},
                                          {"MENU_THEME_WINXP", MENU_THEME_WINXP}};
    QTest::newRow("shutdown") << "Computer"
                              << "SHUTDOWN_ACTION"
                              << Values{{"LOGOFF", LOGOFF},
                                        {"SHUTDWN", SHUTDWN},
                                        {"REBOOT", REBOOT},
                                        {"POWEROFF", POWEROFF}};
    // Here key and constant differ in name: SIMPLE and BALLOON also occur in TRAY_STYLE, and in
    // the header's single namespace the prefix keeps them apart.
    QTest::newRow("tooltip-style") << "ToolTips"
                                   << "TOOLTIP_STYLE"
                                   << Values{{"SIMPLE", TOOLTIP_SIMPLE},
                                             {"NOANIMATION", TOOLTIP_NOANIMATION},
                                             {"NOFADE", TOOLTIP_NOFADE},
                                             {"BALLOON", TOOLTIP_BALLOON}};
    QTest::newRow("behavior") << "ToolTips"
                              << "BEHAVIOR"
                              << Values{{"CENTER_POSITIONING", CENTER_POSITIONING},
                                        {"RIGHT_TO_LEFT_READING", RIGHT_TO_LEFT_READING},
                                        {"NON_TRACKING", NON_TRACKING},
                                        {"TRACKING", TRACKING},
                                        {"ABSOLUTE_POSITIONING", ABSOLUTE_POSITIONING},
                                        {"TRANSPARENT", TRANSPARENT}};
    QTest::newRow("icon") << "ToolTips"
                          << "ICON"
                          << Values{{"NONE", ICON_NONE},
                                    {"INFO", ICON_INFO},
                                    {"WARN", ICON_WARN},
                                    {"CRITICAL", ICON_CRITICAL}};
    QTest::newRow("delay") << "ToolTips"
                           << "DELAYTIME"
                           << Values{{"AUTOMATIC", AUTOMATIC},
                                     {"RESHOW", RESHOW},
                                     {"AUTOPOPUP", AUTOPOPUP},
                                     {"INITIAL", INITIAL}};
    QTest::newRow("direction") << "ToolTips"
                               << "ACTIVATION_DIRECTION"
                               << Values{{"ACTIVATION_LEFT", ACTIVATION_LEFT},
                                         {"ACTIVATION_RIGHT", ACTIVATION_RIGHT},
                                         {"ACTIVATION_CENTER", ACTIVATION_CENTER},
                                         {"ACTIVATION_CUSTOM", ACTIVATION_CUSTOM}};
    QTest::newRow("tray-style") << "Trays"
                                << "TRAY_STYLE"
                                << Values{{"SIMPLE", TRAY_SIMPLE}, {"BALLOON", TRAY_BALLOON}};
    // NONE, INFO and WARN are keys of the ICON enumeration too, hence the long prefix on the
    // constants.
    QTest::newRow("tray-icon") << "Trays"
                               << "TRAY_MESSAGEICON"
                               << Values{{"NONE", TRAY_MESSAGEICON_NONE},
                                         {"INFO", TRAY_MESSAGEICON_INFO},
                                         {"WARN", TRAY_MESSAGEICON_WARN},
                                         {"EXCL", TRAY_MESSAGEICON_EXCL}};
    QTest::newRow("mouse") << "Trays"
                           << "MOUSEMESSAGES"
                           << Values{{"MOUSEOVER", MOUSEOVER},
                                     {"LEFTBUTTONDOWN", LEFTBUTTONDOWN},
                                     {"LEFTBUTTONUP", LEFTBUTTONUP},
                                     {"LEFTBUTTONDOUBLECLICK", LEFTBUTTONDOUBLECLICK},
                                     {"RIGHTBUTTONDOWN", RIGHTBUTTONDOWN},
                                     {"RIGHTBUTTONUP", RIGHTBUTTONUP},
                                     {"RIGHTBUTTONDOUBLECLICK", RIGHTBUTTONDOUBLECLICK},
                                     {"MIDDLEBUTTONDOWN", MIDDLEBUTTONDOWN},
                                     {"MIDDLEBUTTONUP", MIDDLEBUTTONUP},
                                     {"MIDDLEBUTTONDOUBLECLICK", MIDDLEBUTTONDOUBLECLICK}};
}

void TestFensterkitObjects::headerValuesAreTheLibrarys()
{
    using Values = QList<std::pair<QByteArray, int>>;
    QFETCH(QString, path);
    QFETCH(QString, enumeration);
    QFETCH(Values, values);
    QObject *object = m_system;
    for (const QString &step : path.split(QLatin1Char('/')))
        object = child(object, step.toLatin1().constData());
    QVERIFY(object);
    const QMetaObject *meta = object->metaObject();
    // An unknown name gives index -1 and from that an invalid QMetaEnum, which the next check
    // catches.
    const QMetaEnum metaEnum = meta->enumerator(meta->indexOfEnumerator(qPrintable(enumeration)));
    QVERIFY(metaEnum.isValid());
    // The loop below only visits the header's values; the count also catches a key that exists in
    // the library alone.
    QCOMPARE(metaEnum.keyCount(), values.size());
    for (const auto &[key, value] : values) {
        bool ok = false;
        QCOMPARE(metaEnum.keyToValue(key.constData(), &ok), value);
        QVERIFY2(ok, key.constData());
    }
}

void TestFensterkitObjects::unloadableOnlyWithoutLiveObjects()
{
    auto canUnload = entry<DllCanUnloadNowFunction>(m_library, "DllCanUnloadNow");
    QCOMPARE(canUnload(), FK_S_FALSE); // the fixture's System lives
    // Creates two child objects besides the system, so the answer after the delete covers them as
    // well.
    child(window(), "Menu");
    delete m_system.data();
    // Only the system was deleted, so Window and Menu must have gone with it to make the library
    // unloadable.
    QCOMPARE(canUnload(), FK_S_OK);
}

void TestFensterkitObjects::loadsAndUnloadsRepeatedly()
{
    // Must happen before the unload, because the object's code lies in the library.
    delete m_system.data();
    // Only a library nobody else holds is really unloaded.
    QVERIFY(m_library.unload());
    // The same form and menu entry serve all rounds, so anything left behind by one round would
    // still be there in the next.
    QMainWindow form;
    QAction *item =
        form.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("Öffnen"));
    for (int round = 0; round < 1000; ++round) {
        QLibrary library(builtLibrary());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QObject *system = createSystem(library);
        QVERIFY(system);
        // Touches each child once so that it exists and has to be released; Window follows
        // separately because it gets bound.
        for (const char *name : {"ToolTips", "Trays", "OS", "Computer", "User", "Project"})
            QVERIFY(child(system, name));
        QObject *win = child(system, "Window");
        call(win, "Init", Q_ARG(QObject *, &form));
        // Installs the hooks on the form and its menu, so that there is something to remove when
        // the system is deleted.
        call(child(win, "Menu"), "Include", Q_ARG(QObject *, item), Q_ARG(bool, true));
        // Deleted while still bound and without UnInit. The hooks have to come off the form here,
        // since their code is gone after the unload.
        delete system;
        auto canUnload = entry<DllCanUnloadNowFunction>(library, "DllCanUnloadNow");
        QCOMPARE(canUnload(), FK_S_OK);
        QVERIFY(!form.property("MenuHookID").isValid());
        QVERIFY(library.unload());
        // Checked in the first and the last round: once to see that unloading works at all, once
        // that it still does after a thousand repetitions.
        if (round == 0 || round == 999)
            QVERIFY(!libraryMapped());
    }
    // Loads from the path set in initTestCase() and restores the state that init() needs.
    QVERIFY(m_library.load());
}

// Supplies main() with an application object. The include after it is needed because a class with
// Q_OBJECT in a source file gets its moc output compiled into the same file.
QTEST_MAIN(TestFensterkitObjects)
#include "tst_fensterkitobjects.moc"
