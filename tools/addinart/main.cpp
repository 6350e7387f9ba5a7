/*
 * Paints the three add-in pictures in memory and saves them as JPEG files of quality 90 in the
 * folder named on the command line, which it creates if missing. Wrong usage ends with 2. The
 * first folder or file that fails ends with 1, and files saved before that stay.
 */
#include "addinart.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// addinart FOLDER: writes the pictures of the shipped add-ins into FOLDER as JPEG files.
int main(int argc, char *argv[])
{
    // Text needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: addinart FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << args.at(1) << '\n';
        return 1;
    }
    // The initialisers paint all three pictures at once, so this must come after the
    // QGuiApplication.
    const struct
    {
        const char *file;
        QImage picture;
    } pictures[] = {{"stiftshuette.jpg", AddInArt::tabernaclePlan()},
                    {"koenige.jpg", AddInArt::kingsTimeline()},
                    {"paulus.jpg", AddInArt::paulJourneys()}};
    for (const auto &picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.file));
        if (!picture.picture.save(path, "JPG", 90)) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
