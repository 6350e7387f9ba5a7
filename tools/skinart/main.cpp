/*
 * Saves each picture from SkinArt::all() as a PNG file named after its skin, stopping at the first
 * failure; pictures already written stay.
 */
#include "skinart.h"

#include <QDir>
#include <QCoreApplication>
#include <QTextStream>

// skinart FOLDER: writes the pictures of the shipped skins into FOLDER as PNG files.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: skinart FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    // Creates the folder itself with any missing parents, and succeeds if it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << args.at(1) << '\n';
        return 1;
    }
    for (const SkinArt::Skin &skin : SkinArt::all()) {
        const QString path = folder.filePath(skin.fileName + QStringLiteral(".png"));
        if (!skin.picture.save(path, "PNG")) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
