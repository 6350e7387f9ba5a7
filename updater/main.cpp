// LesepultUpdate: the translation installer, a program of its own in the program folder.
#include "accessibility.h"
#include "frmupdate.h"
#include "messageboxsink.h"
#include "programfolder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LesepultUpdate"));
    QApplication::setApplicationDisplayName(QStringLiteral("LesepultUpdate"));
    QApplication::setDesktopFileName(QStringLiteral("de.lesepult.Lesepult"));

    Accessibility::install();

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    MessageBoxSink messages;
    MessageSink::install(&messages);

    FrmUpdate window{ProgramPaths(ProgramFolder::path())};
    window.show();
    // Files named on the command line (a file manager's "Open with") are imported at once;
    // Lesepult's first start asks for the German Bibles of the repositories.
    QStringList files = QApplication::arguments().mid(1);
    if (files.removeAll(QStringLiteral("--deutsche-bibel")) > 0)
        QMetaObject::invokeMethod(
            &window, [&window] { window.showGermanModules(); }, Qt::QueuedConnection);
    if (!files.isEmpty())
        QMetaObject::invokeMethod(
            &window, [&window, files] { window.importFiles(files); }, Qt::QueuedConnection);
    return app.exec();
}
