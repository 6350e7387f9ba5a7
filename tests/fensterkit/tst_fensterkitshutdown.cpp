/*
 * Runs a fake login manager on a private bus and checks which request a ShutDown action sends to
 * it. initTestCase() starts the daemon, points this process's system bus address at it, registers
 * the fake and only then loads the library. Each row sets or clears the session variable, calls
 * ShutDown on the system's Computer child and compares the calls the fake has recorded.
 */
#include "fakelogin1.h"
#include "fensterkitclient.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace FensterkitClient;

// Computer.ShutDown against a login manager of our own on a private bus: the real one is
// never asked.
class TestFensterkitShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void shutDownAsksLoginManager_data();
    void shutDownAsksLoginManager();

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QLibrary m_library;
    FakeLogin1 m_login1;
    QObject *m_system = nullptr;
};

void TestFensterkitShutdown::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(m_dir.isValid());
    // A session-type bus of its own, in a folder of its own.
    m_bus.start(daemon, {QStringLiteral("--session"),
                         QStringLiteral("--address=unix:tmpdir=") + m_dir.path(),
                         QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(m_bus.waitForStarted());
    // The address comes on the daemon's standard output; reading before a whole line is there
    // would give an empty or cut address.
    QTRY_VERIFY(m_bus.canReadLine());
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // The library asks the system bus; in this process that is the private one.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);

    // Qt keeps a named connection open until disconnectFromBus(), so the service outlives this
    // local variable.
    QDBusConnection service =
        QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("login1"));
    QVERIFY(service.isConnected());
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.login1")));
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1"), &m_login1,
                                   QDBusConnection::ExportAllSlots));

    m_library.setFileName(builtLibrary());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_system = createSystem(m_library);
    QVERIFY(m_system);
}

void TestFensterkitShutdown::cleanupTestCase()
{
    // After a skipped set-up m_system is still null and the bus never ran, so both steps do
    // nothing.
    delete m_system;
    if (m_bus.state() == QProcess::Running) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

void TestFensterkitShutdown::init()
{
    m_login1.calls.clear();
}

void TestFensterkitShutdown::shutDownAsksLoginManager_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QString>("expected");
    // Without a session id the request names the user instead, so the expected text carries this
    // process's uid.
    const QString user = QStringLiteral("TerminateUser %1").arg(getuid());
    QTest::newRow("logoff-session") << 0 << QByteArray("c7") << "TerminateSession c7";
    QTest::newRow("logoff-no-session") << 0 << QByteArray() << user;
    QTest::newRow("shutdown") << 1 << QByteArray() << "PowerOff 1";
    QTest::newRow("reboot") << 2 << QByteArray() << "Reboot 1";
    QTest::newRow("poweroff") << 8 << QByteArray() << "PowerOff 1";
    QTest::newRow("forced-logoff") << 4 << QByteArray("c2") << "TerminateSession c2";
    // 10 is 2 | 8: with both bits set, the one request expected is Reboot.
    QTest::newRow("reboot-wins-over-poweroff") << 10 << QByteArray() << "Reboot 1";
}

void TestFensterkitShutdown::shutDownAsksLoginManager()
{
    QFETCH(int, action);
    QFETCH(QByteArray, session);
    QFETCH(QString, expected);
    // A session id inherited from the desktop would otherwise decide the logoff rows.
    if (session.isEmpty())
        qunsetenv("XDG_SESSION_ID");
    else
        qputenv("XDG_SESSION_ID", session);
    QObject *computer = child(m_system, "Computer");
    QVERIFY(computer);
    QVERIFY(call(computer, "ShutDown", Q_ARG(int, action)));
    // The fake lives in this thread, so its slots need the event loop, which QTRY_COMPARE keeps
    // running while it waits.
    QTRY_COMPARE(m_login1.calls, QStringList{expected});
}

QTEST_MAIN(TestFensterkitShutdown)
#include "tst_fensterkitshutdown.moc"
