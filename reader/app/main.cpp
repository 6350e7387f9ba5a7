#include "accessibility.h"
#include "focusstyle.h"
#include "mainwindowsetup.h"
#include "mdifrm.h"
#include "messageboxsink.h"
#include "programfolder.h"
#include "programsession.h"
#include "singleinstance.h"
#include "startup.h"
#include "translationselectors.h"
#include "translationtable.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The settings store is addressed by the executable's name.
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).baseName());
    QApplication::setQuitOnLastWindowClosed(true);
    FocusStyle::install();
    Accessibility::install();

    // Lesepult speaks German: so do Qt's own buttons and dialogs.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    MessageBoxSink messages;
    MessageSink::install(&messages);

    // One copy per user: a second would save its own lists over the first one's.
    SingleInstance instance(SingleInstance::defaultServerPath(), SingleInstance::defaultLockPath());
    switch (instance.claim()) {
    case SingleInstance::Role::Secondary:
        return 0;
    case SingleInstance::Role::Locked:
        Messages::show(SingleInstance::lockedMessage());
        return 0;
    default:
        break;
    }

    ProgramSession session(ProgramFolder::path());
    Startup::Steps steps = session.startupSteps();
    // Destroyed before the session: its destruction saves the state once more.
    std::unique_ptr<MDIFrm> mainWindow;
    steps.prepareMainWindow = [&] { mainWindow = createMainWindow(session); };
    steps.openMainWindow = [&] {
        if (!mainWindow)
            mainWindow = createMainWindow(session);
        mainWindow->load();
        return mainWindow.get();
    };
    QObject::connect(&instance, &SingleInstance::raiseRequested, &app, [&mainWindow] {
        if (!mainWindow)
            return;
        // Back from the taskbar as it was, maximised or not.
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
        mainWindow->raise();
        mainWindow->activateWindow();
    });
    // LesepultUpdate installed a translation: the table and every open selector take it in.
    QObject::connect(&instance, &SingleInstance::translationsChanged, &app, [] {
        TranslationTable &table = TranslationTable::instance();
        table.clear();
        Startup::discoverTranslations(ProgramFolder::path(), table);
        TranslationSelectors::refill(table);
    });
    Startup startup(ProgramFolder::path(), TranslationTable::instance(), steps);
    if (startup.run() == Startup::Outcome::NoTranslations)
        return 0;
    // Once the main window is up: which settings the load had to reset.
    QTimer::singleShot(0, &app, [&session] { session.reportResetValues(); });
    return app.exec();
}
