#include "fensterkitclient.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

QString registryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Fensterkit/classes.ini");
}

void registerLibrary(const QString &path)
{
    QDir().mkpath(QFileInfo(registryFile()).absolutePath());
    QSettings registry(registryFile(), QSettings::IniFormat);
    registry.setValue(QStringLiteral("{5C188E26-7A04-11D8-991F-EE78EB432A52}/Library"), path);
}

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

private:
    QMainWindow *m_form = nullptr;
    QMenu *m_file = nullptr;
    QAction *m_open = nullptr;
    QAction *m_end = nullptr;
};

void TestFensterkitClient::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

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
    QVERIFY(client.setupMenus(true, {{m_open, redSquare()}}));
    QVERIFY(client.holdsSystem());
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
    QCOMPARE(m_file->grab().toImage().pixelColor(item.topLeft() + QPoint(10, 10)), QColor(Qt::red));
    m_file->hide();
}

void TestFensterkitClient::exitReleasesEverything()
{
    registerLibrary(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    FensterkitClient client(m_form);
    QVERIFY(client.setupMenus(false, {{m_open, redSquare()}}));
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
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/libfensterkit.so.1")));
    FensterkitClient client(m_form);
    QVERIFY(!client.setupMenus(true, {{m_open, redSquare()}}));
    QVERIFY(!client.holdsSystem());
    QVERIFY(!m_open->property("FensterkitItem").isValid());
    // No flat look and no balloons either; their users fall back to the plain controls.
    QCOMPARE(client.subclasser(), nullptr);
    QCOMPARE(client.toolTips(), nullptr);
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
    QVERIFY(subclass->metaObject()->indexOfMethod("AttachMessage(QObject*,QObject*,int)") >= 0);
    QObject *tips = client.toolTips();
    QVERIFY(tips);
    QCOMPARE(tips->property("System").value<QObject *>(), client.system());
    // The subclassing outlives the System, which the exit releases first.
    client.release();
    QCOMPARE(client.subclasser(), subclass);
}

QTEST_MAIN(TestFensterkitClient)
#include "tst_fensterkitclient.moc"
