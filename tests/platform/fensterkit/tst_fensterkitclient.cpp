/*
 * Tests how FensterkitClient finds its library through a path in a registry file, sets up a
 * window's menus with it, releases it again and copes with a path that leads nowhere or to a
 * foreign library. Each test gets a new window and an empty registry from init, and registers a
 * library before it creates its client. The message counter is the one thing carried from test to
 * test: it runs on through the whole program, so the last test also takes in the refusals of the
 * tests before it.
 */
#include "fensterkitclient.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// Never set back, because the rule under test holds for the whole run. Atomic because Qt may call
// a message handler from any thread.
std::atomic_int s_refusalsLogged{0};
QtMessageHandler s_previousHandler = nullptr;

// Counts the warnings that begin with "Fensterkit:" and hands every message on to the handler that
// was there before, so Qt Test still prints them.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Fensterkit:")))
        ++s_refusalsLogged;
    s_previousHandler(type, context, message);
}

// Depends on the test mode switched on in initTestCase, which moves the standard locations away
// from the user's real data. Before that call it would name the real file.
QString registryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Fensterkit/classes.ini");
}

// Stores the path under the class ID, replacing one registered earlier. The settings object writes
// its file when it goes out of scope at the end, so a client created afterwards finds the entry.
void registerLibrary(const QString &path)
{
    QDir().mkpath(QFileInfo(registryFile()).absolutePath());
    QSettings registry(registryFile(), QSettings::IniFormat);
    registry.setValue(QStringLiteral("{5C188E26-7A04-11D8-991F-EE78EB432A52}/Library"), path);
}

// One flat colour, so that a single pixel of the opened menu tells whether the picture was drawn.
QIcon redSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

// The reader's client of the library: found by the registry file, silent without it.
class TestFensterkitClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void setupThemesAndGivesPictures();
    void exitReleasesEverything();
    void missingLibraryLeavesPlainMenus();
    void subclassingAndTipsFromTheLibrary();
    void foreignLibraryIsPassedOver_data();
    void foreignLibraryIsPassedOver();
    void passingOverIsLoggedOncePerRun();

private:
    // Owned by the fixture. The menu and both actions belong to the window's menu bar and go with
    // it, so they are not deleted on their own.
    QMainWindow *m_form = nullptr;
    QMenu *m_file = nullptr;
    QAction *m_open = nullptr;
    QAction *m_end = nullptr;
};

void TestFensterkitClient::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    s_previousHandler = qInstallMessageHandler(countingHandler);
}

// Runs before each test function and each data row. The MDI area as central widget makes the
// window an MDI frame, which exitReleasesEverything relies on.
void TestFensterkitClient::init()
{
    QFile::remove(registryFile());
    m_form = new QMainWindow;
    m_form->setCentralWidget(new QMdiArea);
    m_file = m_form->menuBar()->addMenu(QStringLiteral("&Datei"));
    m_open = m_file->addAction(QStringLiteral("Buch öffnen"));
    m_end = m_file->addAction(QStringLiteral("Beenden"));
    m_form->show();
}

void TestFensterkitClient::cleanup()
{
    delete m_form;
    QFile::remove(registryFile());
}

void TestFensterkitClient::setupThemesAndGivesPictures()
{
    registerLibrary(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    FensterkitClient client(m_form);
    // Only m_open is given a picture, so it gets an item of the library and m_end does not.
    QVERIFY(client.setupMenus(true, {{m_open, redSquare()}}));
    QVERIFY(client.holdsSystem());
    // The library's objects are reached through their Qt properties, as the test includes none of
    // their types.
    QObject *window = client.system()->property("Window").value<QObject *>();
    QCOMPARE(window->property("Handle").toInt(), int(m_form->winId()));
    QCOMPARE(window->property("Menu").value<QObject *>()->property("Theme").toInt(), 1);
    QVERIFY(m_open->property("FensterkitItem").isValid());
    QVERIFY(!m_end->property("FensterkitItem").isValid());
    QVERIFY(m_form->property("MenuHookID").isValid());
    QVERIFY(m_file->property("MenuSubClassProcedure").isValid());

    // The pop-up opens in the light look with the picture in its column.
    m_file->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(m_file));
    const QRect item = m_file->actionGeometry(m_open);
    QCOMPARE(item.height(), 22);
    // The point 10 pixels right and down from the item's corner has to fall inside the 16-pixel
    // picture of the 22-pixel row.
    QCOMPARE(m_file->grab().toImage().pixelColor(item.topLeft() + QPoint(10, 10)), QColor(Qt::red));
    m_file->hide();
}

void TestFensterkitClient::exitReleasesEverything()
{
    registerLibrary(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    FensterkitClient client(m_form);
    QVERIFY(client.setupMenus(false, {{m_open, redSquare()}}));
    // The guarded pointer turns null when the object is destroyed, so the check after the release
    // proves that the System is gone and not merely forgotten by the client.
    QPointer<QObject> system = client.system();
    client.animateAndRelease();
    QVERIFY(!system);
    QVERIFY(!client.holdsSystem());
    QVERIFY(m_form->isVisible()); // an MDI frame is not animated
    QVERIFY(!m_form->property("MenuHookID").isValid());
    QVERIFY(!m_file->property("MenuSubClassProcedure").isValid());
}

void TestFensterkitClient::missingLibraryLeavesPlainMenus()
{
    // Registered where nothing is, and nothing beside the test program either.
    registerLibrary(QDir::temp().filePath(QStringLiteral("nowhere/libfensterkit.so.1")));
    // Rules out a copy beside the test program, which would make a successful setup possible and
    // the test meaningless.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/libfensterkit.so.1")));
    FensterkitClient client(m_form);
    QVERIFY(!client.setupMenus(true, {{m_open, redSquare()}}));
    QVERIFY(!client.holdsSystem());
    QVERIFY(!m_open->property("FensterkitItem").isValid());
    // No flat look and no balloons either; their users fall back to the plain controls.
    QCOMPARE(client.subclasser(), nullptr);
    QCOMPARE(client.toolTips(), nullptr);
    // With nothing loaded, the exit must still pass quietly and leave the window open.
    client.animateAndRelease();
    QVERIFY(m_form->isVisible());
}

void TestFensterkitClient::subclassingAndTipsFromTheLibrary()
{
    registerLibrary(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    FensterkitClient client(m_form);
    QObject *subclass = client.subclasser();
    QVERIFY(subclass);
    QCOMPARE(client.subclasser(), subclass);
    // The index is -1 when the method is missing. The signature must match to the letter, since it
    // is looked up as text.
    QVERIFY(subclass->metaObject()->indexOfMethod("AttachMessage(QObject*,QObject*,int)") >= 0);
    QObject *tips = client.toolTips();
    QVERIFY(tips);
    QCOMPARE(tips->property("System").value<QObject *>(), client.system());
    // The subclassing outlives the System, which the exit releases first.
    client.release();
    QCOMPARE(client.subclasser(), subclass);
}

void TestFensterkitClient::foreignLibraryIsPassedOver_data()
{
    QTest::addColumn<QString>("registered");
    QTest::addColumn<bool>("itsCodeRuns");
    // Its file shows it lacks the entry points: it is never loaded, so nothing of it runs.
    QTest::newRow("no-entry-points") << QStringLiteral(FOREIGN_PLAIN_LIBRARY) << false;
    // It has them, so it is asked; its System is no Fensterkit's.
    QTest::newRow("other-class-id") << QStringLiteral(FOREIGN_IMPOSTOR_LIBRARY) << true;
    // An executable file that exists but is no library of this kind.
    QTest::newRow("no-library-file") << QStringLiteral("/bin/sh") << false;
}

// Both marker paths lie in a folder made anew for each row, so a marker can only come from this
// row. The variables are set before the client exists, because the foreign code reads them when it
// runs.
void TestFensterkitClient::foreignLibraryIsPassedOver()
{
    QFETCH(QString, registered);
    QFETCH(bool, itsCodeRuns);
    QTemporaryDir markers;
    const QString plainMarker = markers.filePath(QStringLiteral("plain"));
    const QString impostorMarker = markers.filePath(QStringLiteral("impostor"));
    qputenv("FK_FOREIGN_MARKER", QFile::encodeName(plainMarker));
    qputenv("FK_IMPOSTOR_MARKER", QFile::encodeName(impostorMarker));
    registerLibrary(registered);

    // The second argument names the program's own library, the one that has to step in when the
    // registered one is refused.
    FensterkitClient client(m_form, QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    QVERIFY(client.setupMenus(true, {{m_open, redSquare()}}));
    // The program's own library took its place.
    const QMetaObject *meta = client.system()->metaObject();
    QCOMPARE(QLatin1String(meta->classInfo(meta->indexOfClassInfo("ClassId")).value()),
             QLatin1String("{5C188E26-7A04-11D8-991F-EE78EB432A52}"));
    QVERIFY(client.refusal().contains(registered));
    QVERIFY(!QFile::exists(plainMarker));
    // The impostor leaves its marker when asked for an object, so the file proves that it was
    // loaded and asked before it was turned down.
    QCOMPARE(QFile::exists(impostorMarker), itsCodeRuns);
    client.release();
}

// Gives the same count when run alone: this client's own refusal is then the first one and is
// logged.
void TestFensterkitClient::passingOverIsLoggedOncePerRun()
{
    registerLibrary(QStringLiteral(FOREIGN_PLAIN_LIBRARY));
    FensterkitClient client(m_form, QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    QVERIFY(client.system());
    QVERIFY(!client.refusal().isEmpty());
    // Three libraries were passed over by now; the log told of the first only.
    QCOMPARE(s_refusalsLogged.load(), 1);

    // The real library, registered, is taken without a word.
    registerLibrary(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    FensterkitClient real(m_form);
    QVERIFY(real.system());
    QVERIFY(real.refusal().isEmpty());
    real.release();
    client.release();
}

QTEST_MAIN(TestFensterkitClient)
#include "tst_fensterkitclient.moc"
