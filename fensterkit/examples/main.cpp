// An example client of Fensterkit. It finds the library through the registry files (or takes
// the file given as its argument), themes its menus, shows a balloon tip, subclasses a button
// and unloads the library again when its window closes.
//
//   fensterkit-example [--quit-after MS] [LIBRARY]
//
// With --quit-after it closes itself after MS milliseconds; it ends with 0 when the library
// was unloaded cleanly.
#include "fensterkit.h"
#include "fensterkitregistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

using namespace Fensterkit::Values;

namespace {

QObject *child(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

template <typename... Args> bool call(QObject *object, const char *member, Args... args)
{
    return object && QMetaObject::invokeMethod(object, member, Qt::DirectConnection, args...);
}

} // namespace

// Our side of ISubclass: any QObject with a MsgResponse property and a WindowProc method.
class ClickCounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MsgResponse READ msgResponse WRITE setMsgResponse)

public:
    explicit ClickCounter(QLabel *label)
        : m_label(label)
    {
    }
    int msgResponse() const { return emrPreprocess; } // the button still clicks
    void setMsgResponse(int) {}
    Q_INVOKABLE int WindowProc(QObject *, int iMsg, int, int lParam)
    {
        if (iMsg == WM_LBUTTONDOWN) {
            ++m_clicks;
            m_label->setText(QStringLiteral("Pressed %1 times, last at %2,%3")
                                 .arg(m_clicks)
                                 .arg(lParam & 0xFFFF)
                                 .arg(lParam >> 16));
        }
        return 0;
    }

private:
    QLabel *m_label;
    int m_clicks = 0;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int quitAfter = 0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--quit-after")); at >= 0) {
        quitAfter = args.value(at + 1).toInt();
        args.remove(at, 2);
    }
    QTextStream out(stdout);

    // 1. Find the library: the registry files name it for the System class id.
    const QString file =
        args.isEmpty() ? Fensterkit::Registry::libraryFor(FK_CLSID_SYSTEM) : args.first();
    QLibrary library(file);
    QString why;
    if (file.isEmpty() || !library.load() ||
        !Fensterkit::Registry::answersAsFensterkit(library, &why)) {
        out << "No Fensterkit library found (" << (why.isEmpty() ? library.errorString() : why)
            << ")\n";
        return 1;
    }
    auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(library.resolve("DllGetClassObject"));
    auto canUnloadNow =
        reinterpret_cast<DllCanUnloadNowFunction>(library.resolve("DllCanUnloadNow"));

    // 2. A window of our own with a menu, a button and a label.
    auto *window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Fensterkit example"));
    QMenu *fileMenu = window->menuBar()->addMenu(QStringLiteral("&File"));
    QAction *open = fileMenu->addAction(QStringLiteral("&Open\tCtrl+O"));
    fileMenu->addSeparator();
    QAction *quit = fileMenu->addAction(QStringLiteral("&Quit"), window, &QWidget::close);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *button = new QPushButton(QStringLiteral("Press me"));
    auto *label = new QLabel(QStringLiteral("Not pressed yet"));
    layout->addWidget(button);
    layout->addWidget(label);
    window->setCentralWidget(central);
    window->resize(360, 200);

    // 3. The System, bound to our window; its Menu themes every pop-up of the window.
    QObject *system = nullptr;
    getClassObject(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &system);
    QObject *fkWindow = child(system, "Window");
    call(fkWindow, "Init", Q_ARG(QObject *, window));
    QObject *menu = child(fkWindow, "Menu");
    menu->setProperty("Theme", MENU_THEME_WINXP);
    call(menu, "BitmapImage", Q_ARG(QObject *, open),
         Q_ARG(QIcon, window->style()->standardIcon(QStyle::SP_DialogOpenButton)));
    call(menu, "BitmapImage", Q_ARG(QObject *, quit),
         Q_ARG(QIcon, window->style()->standardIcon(QStyle::SP_DialogCloseButton)));

    // 4. A balloon tip on the button, shown at once below its middle.
    QObject *tip = nullptr;
    call(child(system, "ToolTips"), "add", Q_RETURN_ARG(QObject *, tip), Q_ARG(QObject *, window),
         Q_ARG(QObject *, button),
         Q_ARG(QString, QStringLiteral("The library counts your presses.")),
         Q_ARG(QString, QStringLiteral("button")), Q_ARG(QString, QStringLiteral("Hello")),
         Q_ARG(int, TOOLTIP_BALLOON), Q_ARG(int, ICON_INFO), Q_ARG(int, TRACKING));

    // 5. The button's presses, before the button's own handling.
    QObject *subclass = nullptr;
    getClassObject(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &subclass);
    ClickCounter counter(label);
    int error = 0;
    call(subclass, "AttachMessage", Q_RETURN_ARG(int, error), Q_ARG(QObject *, &counter),
         Q_ARG(QObject *, button), Q_ARG(int, WM_LBUTTONDOWN));
    if (error != 0)
        out << "AttachMessage failed: " << subclass->property("ErrorDescription").toString()
            << '\n';

    window->show();
    QTimer::singleShot(300, window, [tip] {
        call(tip, "Activate", Q_ARG(int, ACTIVATION_CENTER), Q_ARG(int, 0), Q_ARG(int, 0),
             Q_ARG(bool, true));
    });
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, window, &QWidget::close);
    window->setAttribute(Qt::WA_QuitOnClose);
    app.exec();

    // 6. Give everything back, then unload once the library says it holds nothing.
    call(subclass, "DetachMessage", Q_RETURN_ARG(int, error), Q_ARG(QObject *, &counter),
         Q_ARG(QObject *, button), Q_ARG(int, WM_LBUTTONDOWN));
    delete subclass;
    call(fkWindow, "UnInit");
    delete system;
    const bool unloadable = canUnloadNow() == FK_S_OK;
    const bool unloaded = unloadable && library.unload();
    delete window;
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool gone = maps.open(QIODevice::ReadOnly) && !maps.readAll().contains("libfensterkit");
    out << (unloaded && gone ? "Fensterkit unloaded\n" : "Fensterkit still loaded\n");
    return unloaded && gone ? 0 : 1;
}

#include "main.moc"
