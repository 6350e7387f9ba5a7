/*
 * Starts the Qt GUI application that the commands run in and picks the command by the first
 * argument. Each command gets the full argument list, and its return value becomes the exit code
 * of the process.
 */
#include "commands.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

// Without a desktop session Qt warns about the runtime folder; the tool does not use it.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    Commands::err() << message << Qt::endl;
    // A fatal message is printed first and then ends the process.
    if (type == QtFatalMsg)
        abort();
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that messages from its start pass through
    // the handler too.
    qInstallMessageHandler(quietMessages);
    // Page tables need font metrics, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform while this object is constructed, so the variable has to be set by
    // now. A value from the environment is kept.
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    // value() gives an empty string when there is no argument; that matches no command and ends at
    // the usage.
    const QString command = args.value(1);
    if (command == QLatin1String("build"))
        return Commands::build(args);
    if (command == QLatin1String("info"))
        return Commands::info(args);
    if (command == QLatin1String("verse"))
        return Commands::verse(args);
    if (command == QLatin1String("skin"))
        return Commands::skin(args);
    if (command == QLatin1String("search"))
        return Commands::search(args);
    if (command == QLatin1String("lines"))
        return Commands::lines(args);
    if (command == QLatin1String("register"))
        return Commands::registerFile(args);
    if (command == QLatin1String("goodwords"))
        return Commands::goodwords(args);
    if (command == QLatin1String("repository"))
        return Commands::repository(args);
    if (command == QLatin1String("bgf"))
        return Commands::addIn(args);
    return Commands::usage();
}
