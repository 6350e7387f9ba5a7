#include "messageboxsink.h"
#include "programfolder.h"
#include "programsession.h"
#include "startup.h"
#include "translationtable.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The settings store is addressed by the executable's name.
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).baseName());
    QApplication::setQuitOnLastWindowClosed(true);

    MessageBoxSink messages;
    MessageSink::install(&messages);

    ProgramSession session(ProgramFolder::path());
    Startup::Steps steps = session.startupSteps();
    steps.openMainWindow = [] {
        auto *frame = new QMainWindow;
        frame->setObjectName(QStringLiteral("MDIFrm"));
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(QStringLiteral("Lesepult"));
        frame->setCentralWidget(new QMdiArea(frame));
        frame->showMaximized();
        return frame;
    };
    Startup startup(ProgramFolder::path(), TranslationTable::instance(), steps);
    if (startup.run() == Startup::Outcome::NoTranslations)
        return 0;
    return app.exec();
}
