/*
 * Loads the library, uses it from a client and unloads it again, checking that DllCanUnloadNow
 * refuses while something of the library is still in use and agrees once it is given back. The
 * data-driven test covers one kind of holder per row, while the other test runs the whole use a
 * thousand times. Both also look at what the process really has mapped. The client's widgets and
 * event loop go on after the unload, so a hook, timer or event left behind would run into code
 * that is gone.
 */
#include "fensterkitclient.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace FensterkitClient;
using namespace Fensterkit::Values;

namespace {

bool libraryMapped()
{
    // Asks the kernel, because a successful unload() does not by itself prove that the code has
    // left the process.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfensterkit");
}

// Runs the event loop's pending work, deferred deletions included.
void runEventLoop()
{
    // processEvents() called outside a running event loop does not carry out deleteLater(), so
    // those events are sent by hand. The second round picks up deletions that the processing
    // itself asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A client's ISubclass that only counts.
class CountingHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MsgResponse READ msgResponse WRITE setMsgResponse)

public:
    int msgResponse() const { return emrPreprocess; }
    void setMsgResponse(int) {}
    Q_INVOKABLE int WindowProc(QObject *, int, int, int)
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

// What a client's own window holds: a form with a menu bar and a button.
struct ClientForm
{
    ClientForm()
    {
        form = std::make_unique<QMainWindow>();
        file = form->menuBar()->addMenu(QStringLiteral("&Datei"));
        open = file->addAction(QStringLiteral("Öffnen"));
        file->addAction(QStringLiteral("Beenden"));
        button = new QPushButton(QStringLiteral("Knopf"), form.get());
        form->setCentralWidget(button);
    }
    // Owns the menu bar, the menu, its actions and the button, so the raw pointers below hold as
    // long as the form does. Being declared last, handler is destroyed before the form.
    std::unique_ptr<QMainWindow> form;
    QMenu *file = nullptr;
    QAction *open = nullptr;
    QPushButton *button = nullptr;
    CountingHandler handler;
};

// The library loaded, used and unloaded by a client that knows only the entry points and the
// names of the members; nothing of the library may be left to call after it is gone.
class TestFensterkitUnload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void unloadWaitsForWhatTheLibraryHolds_data();
    void unloadWaitsForWhatTheLibraryHolds();
    void thousandCyclesLeaveNothingBehind();

private:
    // One use of every class against form; returns the objects the client owns.
    struct Used
    {
        // Raw owning pointers: the destructors are library code, so the objects have to be deleted
        // before the library is unloaded.
        QObject *system = nullptr;
        QObject *subclass = nullptr;
        QObject *timer = nullptr;
    };
    static Used useEverything(QLibrary &library, ClientForm &client);
    static void release(Used &used);
};

void TestFensterkitUnload::initTestCase()
{
    // The starting point for the later checks: were the test linked to the library, it would be
    // mapped from the start and could not be seen to go.
    QVERIFY(!libraryMapped());
}

TestFensterkitUnload::Used TestFensterkitUnload::useEverything(QLibrary &library,
                                                               ClientForm &client)
{
    auto get = entry<DllGetClassObjectFunction>(library, "DllGetClassObject");
    Used used;
    get(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &used.system);
    get(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &used.subclass);
    get(FK_CLSID_CTIMER, FK_IID_CTIMER, &used.timer);

    QObject *window = child(used.system, "Window");
    call(window, "Init", Q_ARG(QObject *, client.form.get()));
    QObject *menu = child(window, "Menu");
    menu->setProperty("Theme", MENU_THEME_WINXP);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    call(menu, "BitmapImage", Q_ARG(QObject *, client.open), Q_ARG(QIcon, QIcon(red)));
    call(menu, "SystemCloseButtonEnabled", Q_ARG(bool, false));
    call(window, "Animate", Q_ARG(int, ACTIVATE_SLIDE_FADE_TRANSITION), Q_ARG(int, 0));

    QObject *tip = nullptr;
    call(child(used.system, "ToolTips"), "add", Q_RETURN_ARG(QObject *, tip),
         Q_ARG(QObject *, client.form.get()), Q_ARG(QObject *, client.button),
         Q_ARG(QString, QStringLiteral("Tipp")), Q_ARG(QString, QStringLiteral("k")),
         Q_ARG(QString, QStringLiteral("Titel")), Q_ARG(int, TOOLTIP_BALLOON),
         Q_ARG(int, ICON_INFO), Q_ARG(int, 0));
    QObject *tray = nullptr;
    call(child(used.system, "Trays"), "add", Q_RETURN_ARG(QObject *, tray),
         Q_ARG(QObject *, client.form.get()), Q_ARG(QIcon, QIcon(red)), Q_ARG(int, TRAY_SIMPLE),
         Q_ARG(QString, QStringLiteral("Tipp")), Q_ARG(QString, QString()), Q_ARG(int, 0),
         Q_ARG(QString, QStringLiteral("t")), Q_ARG(int, LEFTBUTTONUP), Q_ARG(int, 0));
    child(used.system, "OS")->property("Name");
    child(used.system, "User")->property("Name");
    child(used.system, "Computer")->property("Name");
    child(used.system, "Project");

    int result = 0;
    call(used.subclass, "AttachMessage", Q_RETURN_ARG(int, result),
         Q_ARG(QObject *, &client.handler), Q_ARG(QObject *, client.button), Q_ARG(int, WM_SIZE));
    client.button->resize(client.button->width() + 1, 20);
    // Undone before returning, because an attachment alone keeps DllCanUnloadNow at FK_S_FALSE, as
    // the attachment row shows, and release() does not detach anything.
    call(used.subclass, "DetachMessage", Q_RETURN_ARG(int, result),
         Q_ARG(QObject *, &client.handler), Q_ARG(QObject *, client.button), Q_ARG(int, WM_SIZE));
    used.timer->setProperty("Interval", 1);
    return used;
}

void TestFensterkitUnload::release(Used &used)
{
    delete used.timer;
    delete used.subclass;
    // UnInit is reached through the system, so it has to come before the system is deleted.
    call(child(used.system, "Window"), "UnInit");
    delete used.system;
    used = {};
}

void TestFensterkitUnload::unloadWaitsForWhatTheLibraryHolds_data()
{
    // The string picks the branch of the test; anything but attachment, handler and timer ends in
    // the last one, which serves the system row.
    QTest::addColumn<QString>("held");
    QTest::newRow("subclassed-widget-after-its-gsubclass") << QStringLiteral("attachment");
    QTest::newRow("watched-handler-attached-to-a-dead-widget") << QStringLiteral("handler");
    QTest::newRow("running-timer") << QStringLiteral("timer");
    QTest::newRow("system-with-menu-hooks") << QStringLiteral("system");
}

void TestFensterkitUnload::unloadWaitsForWhatTheLibraryHolds()
{
    QFETCH(QString, held);
    QLibrary library(builtLibrary());
    QVERIFY(library.load());
    auto get = entry<DllGetClassObjectFunction>(library, "DllGetClassObject");
    auto canUnload = entry<DllCanUnloadNowFunction>(library, "DllCanUnloadNow");
    ClientForm client;
    QObject *object = nullptr;
    // Give it back: what the client does last before asking again.
    std::function<void()> giveBack;
    if (held == QLatin1String("attachment") || held == QLatin1String("handler")) {
        get(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &object);
        auto widget = std::make_unique<QWidget>();
        int result = -1;
        call(object, "AttachMessage", Q_RETURN_ARG(int, result), Q_ARG(QObject *, &client.handler),
             Q_ARG(QObject *, widget.get()), Q_ARG(int, WM_PAINT));
        QCOMPARE(result, 0);
        delete object; // the subclassing is process-wide: it outlives the GSubclass
        if (held == QLatin1String("attachment")) {
            QCOMPARE(canUnload(), FK_S_FALSE);
            // Detaches through a new GSubclass, as the first one is already deleted, and deletes
            // that one too, so that no object made here is left. The widget goes in as a raw
            // pointer, so this must run before widget.reset().
            giveBack = [&, w = widget.get()] {
                QObject *again = nullptr;
                get(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &again);
                int detached = -1;
                call(again, "DetachMessage", Q_RETURN_ARG(int, detached),
                     Q_ARG(QObject *, &client.handler), Q_ARG(QObject *, w), Q_ARG(int, WM_PAINT));
                delete again;
            };
            QCOMPARE(canUnload(), FK_S_FALSE);
            giveBack();
            widget.reset();
        } else {
            // The widget dies attached: its dispatch goes with it, and so must the watch on
            // the handler.
            widget.reset();
        }
    } else if (held == QLatin1String("timer")) {
        get(FK_CLSID_CTIMER, FK_IID_CTIMER, &object);
        object->setProperty("Interval", 5);
        // The string form of the signal is used because the client has no header for the timer's
        // class. Waiting for a pulse proves that the timer runs before the library is asked.
        QSignalSpy pulses(object, SIGNAL(ThatTime()));
        QVERIFY(pulses.wait(1000));
        QCOMPARE(canUnload(), FK_S_FALSE);
        object->setProperty("Interval", 0);
        // A stopped timer is still an object of the library.
        QCOMPARE(canUnload(), FK_S_FALSE);
        delete object;
    } else {
        Used used = useEverything(library, client);
        delete used.timer;
        delete used.subclass;
        QCOMPARE(canUnload(), FK_S_FALSE);
        // Unlike in release(), no UnInit comes first, so the destructor alone has to undo the menu
        // hooks.
        delete used.system;
    }
    // The client's form and handler are still alive at this point; only what came from the library
    // is gone.
    QCOMPARE(canUnload(), FK_S_OK);
    QVERIFY(library.unload());
    QVERIFY(!libraryMapped());
    runEventLoop();
}

void TestFensterkitUnload::thousandCyclesLeaveNothingBehind()
{
    for (int cycle = 0; cycle < 1000; ++cycle) {
        // On the heap, so that it can outlive the unload and still be destroyed within the cycle.
        auto client = std::make_unique<ClientForm>();
        QLibrary library(builtLibrary());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto canUnload = entry<DllCanUnloadNowFunction>(library, "DllCanUnloadNow");
        Used used = useEverything(library, *client);
        QVERIFY(used.system && used.subclass && used.timer);
        // A pop-up made after the menus were set up, opened once, and a pulse of the timer.
        QMenu *later = client->form->menuBar()->addMenu(QStringLiteral("Später"));
        later->addAction(QStringLiteral("Eintrag"));
        // Polish is what a widget gets before it is first shown; sent directly, it needs no pop-up
        // on the screen.
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(later, &polish);
        QCoreApplication::processEvents();
        QCOMPARE(canUnload(), FK_S_FALSE);
        release(used);
        QCOMPARE(canUnload(), FK_S_OK);
        QVERIFY(library.unload());
        // Cycles 0, 100 and so on up to 900 read the map, which makes ten checks; the one after
        // the loop covers the last cycle.
        if (cycle % 100 == 0)
            QVERIFY2(!libraryMapped(), qPrintable(QString::number(cycle)));
        // The client's event loop goes on and its objects die after the library.
        runEventLoop();
        // The button had a handler attached in useEverything(), so resizing and then destroying it
        // would touch whatever was left on it.
        client->button->resize(30, 30);
        client->form->close();
        client.reset();
        runEventLoop();
    }
    QVERIFY(!libraryMapped());
}

QTEST_MAIN(TestFensterkitUnload)
#include "tst_fensterkitunload.moc"
