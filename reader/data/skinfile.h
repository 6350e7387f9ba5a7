#pragma once

#include <QByteArray>
#include <QString>

// Skin data files (".bsf"): a 104-byte header and one compressed, CRC-checked picture.
namespace SkinFile {

constexpr int HeaderSize = 104;
constexpr quint32 Magic = 0x46445342; // "BSDF"
constexpr int BookViewKind = 0;
constexpr int NameLength = 64;

// The display name, empty on any failure (and for a skin whose size B is 0).
QString readName(const QString &path, int kind);

// Writes the picture to target (replacing it) and gives the display name; false on any
// failure, leaving target untouched.
bool extract(const QString &path, const QString &target, int kind, QString *name = nullptr);

// "btsf.dat" in the folder: where a skin's picture is extracted for loading.
QString pictureFile(const QString &folder);
// Deletes the picture file, read-only or not; a link in its place goes without its target
// being touched. Failures are ignored.
void removePicture(const QString &folder);

struct BuildOptions
{
    int kind = BookViewKind;
    int compression = 1; // 1 = zlib, 0 = stored
    int formatVersion = 363;
};
// A complete skin file for a picture (the tool and the tests make skins with it).
QByteArray build(const QByteArray &picture, const QString &name, const BuildOptions &options);

} // namespace SkinFile
