/*
 * Checks how the tray objects of a library loaded at run time behave on a real desktop. init()
 * makes a new system object and a shown form for each test, add() invokes the library by member
 * name, and the results are read back through plain Qt: the QSystemTrayIcon objects below a window
 * and the balloon among the top-level widgets. cleanup() deletes the system before the form, so
 * the library lets go of its icons while their window still exists.
 */
#include "fensterkitclient.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

using namespace FensterkitClient;

namespace {

enum Style { Simple = 0, Balloon = 1 };
enum MessageIcon { NoIcon = 0, Info = 1 };
constexpr int MouseOver = 512;

QIcon square(const QColor &colour)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The balloon the desktop shows for a tray icon, when one is showing.
QWidget *shownBalloon()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // QBalloonTip is private to Qt Widgets, so there is no public header to cast with and the
        // class name has to do. Hidden ones are passed over.
        if (qstrcmp(top->metaObject()->className(), "QBalloonTip") == 0 && top->isVisible())
            return top;
    }
    return nullptr;
}

// Takes each label as one entry, so contains() in a test matches a whole text and not a part of
// one. The balloon must not be null.
QStringList texts(QWidget *balloon)
{
    QStringList all;
    for (const QLabel *label : balloon->findChildren<QLabel *>())
        all << label->text();
    return all;
}

} // namespace

// Tray icons in a real notification area (the test runs on its own X server with a tray host).
class TestFensterkitTrays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void iconShowsWithItsTip();
    void balloonThenPlainTip();
    void oneWindowCarriesOneIcon();
    void removeAndEndTakeIconsAway();

private:
    // Only the window, style, texts and key vary; the icon, the message icon and the last two
    // numbers are the same for every tray added here.
    QObject *add(QObject *window, int style, const QString &message, const QString &title,
                 const QString &key)
    {
        QObject *tray = nullptr;
        call(m_trays, "add", Q_RETURN_ARG(QObject *, tray), Q_ARG(QObject *, window),
             Q_ARG(QIcon, square(Qt::darkGreen)), Q_ARG(int, style), Q_ARG(QString, message),
             Q_ARG(QString, title), Q_ARG(int, Info), Q_ARG(QString, key), Q_ARG(int, MouseOver),
             Q_ARG(int, 20000));
        return tray;
    }
    QList<QSystemTrayIcon *> icons(QObject *window) const
    {
        // Searches the whole object tree below the window, so an icon has to be its descendant to
        // be counted.
        return window->findChildren<QSystemTrayIcon *>();
    }

    QLibrary m_library;
    QObject *m_system = nullptr;
    QObject *m_trays = nullptr;
    QWidget *m_form = nullptr;
};

void TestFensterkitTrays::initTestCase()
{
    // Loaded before the platform check, so a library that does not load is a failure on every
    // platform and not a skip.
    m_library.setFileName(builtLibrary());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The tray test needs an X server (run it through run-with-tray.sh).");
    // The tray host may still be starting.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
}

void TestFensterkitTrays::init()
{
    m_system = createSystem(m_library);
    m_trays = child(m_system, "Trays");
    QVERIFY(m_trays);
    QVERIFY(m_trays->property("Available").toBool());
    m_form = new QWidget;
    m_form->show();
}

void TestFensterkitTrays::cleanup()
{
    delete m_system;
    delete m_form;
}

void TestFensterkitTrays::iconShowsWithItsTip()
{
    add(m_form, Simple, QStringLiteral("Lesepult"), QString(), QStringLiteral("main"));
    QCOMPARE(icons(m_form).size(), 1);
    QSystemTrayIcon *icon = icons(m_form).first();
    QTRY_VERIFY(icon->isVisible());
    QCOMPARE(icon->toolTip(), QStringLiteral("Lesepult"));
    // The icon sits in the tray host: it has a place on the screen.
    QTRY_VERIFY(icon->geometry().isValid() && !icon->geometry().isEmpty());
    QVERIFY(!shownBalloon());
}

void TestFensterkitTrays::balloonThenPlainTip()
{
    QObject *tray = add(m_form, Balloon, QStringLiteral("Der Wecker klingelt."),
                        QStringLiteral("Wecker"), QString());
    // The macro leaves the test on a timeout, so the balloon used on the next line is there.
    QTRY_VERIFY(shownBalloon());
    const QStringList shown = texts(shownBalloon());
    QVERIFY2(shown.contains(QStringLiteral("Wecker")), qPrintable(shown.join(u'|')));
    QVERIFY(shown.contains(QStringLiteral("Der Wecker klingelt.")));

    // 200 characters go in as the text and 128 come back as the tool tip; the change to Simple
    // also has to take the balloon down.
    call(tray, "modify", Q_ARG(QIcon, QIcon()), Q_ARG(int, Simple),
         Q_ARG(QString, QString(200, u'x')), Q_ARG(QString, QString()), Q_ARG(int, NoIcon),
         Q_ARG(int, MouseOver), Q_ARG(int, 0));
    QTRY_VERIFY(!shownBalloon());
    QCOMPARE(icons(m_form).first()->toolTip(), QString(128, u'x'));
}

void TestFensterkitTrays::oneWindowCarriesOneIcon()
{
    QObject *first = add(m_form, Simple, QStringLiteral("eins"), QString(), QStringLiteral("a"));
    QObject *second = add(m_form, Simple, QStringLiteral("zwei"), QString(), QStringLiteral("b"));
    // Both keys belong to the same form: one icon on the desktop, which keeps the first tip,
    // though Count at the end is 2 because it counts members.
    QCOMPARE(icons(m_form).size(), 1);
    QCOMPARE(first->property("Identifier").value<QObject *>(), m_form);
    QCOMPARE(second->property("Identifier").value<QObject *>(), m_form);
    QCOMPARE(icons(m_form).first()->toolTip(), QStringLiteral("eins"));
    // Either member changes the one icon.
    call(second, "modify", Q_ARG(QIcon, QIcon()), Q_ARG(int, Simple),
         Q_ARG(QString, QStringLiteral("zwei")), Q_ARG(QString, QString()), Q_ARG(int, NoIcon),
         Q_ARG(int, MouseOver), Q_ARG(int, 0));
    QCOMPARE(icons(m_form).first()->toolTip(), QStringLiteral("zwei"));
    QCOMPARE(m_trays->property("Count").toInt(), 2);
}

void TestFensterkitTrays::removeAndEndTakeIconsAway()
{
    QWidget other;
    add(m_form, Simple, QStringLiteral("eins"), QString(), QStringLiteral("a"));
    add(&other, Simple, QStringLiteral("zwei"), QString(), QStringLiteral("b"));
    call(m_trays, "remove", Q_ARG(QVariant, QStringLiteral("a")));
    QVERIFY(icons(m_form).isEmpty());
    QCOMPARE(icons(&other).size(), 1);
    // Starts as true so that a call that writes no answer fails the check.
    bool exists = true;
    call(m_trays, "exists", Q_RETURN_ARG(bool, exists), Q_ARG(QVariant, QStringLiteral("a")));
    QVERIFY(!exists);
    delete m_system;
    // Keeps cleanup() from deleting the system a second time.
    m_system = nullptr;
    QVERIFY(icons(&other).isEmpty());
}

QTEST_MAIN(TestFensterkitTrays)
#include "tst_fensterkittrays.moc"
