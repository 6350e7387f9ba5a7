#include "skinfile.h"

#include "atomicfile.h"
#include "btdformat.h"
#include "programfolder.h"
#include "windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

namespace SkinFile {
namespace {

struct Header
{
    qint32 sizeA = 0;
    qint16 version = 0;
    qint16 compression = 0;
    qint32 sizeB = 0;
    qint32 kind = 0;
    QString name;
    qint32 position = 0;
    qint32 storedLength = 0;
    qint32 uncompressedLength = 0;
    quint32 crc = 0;
};

// Steps shared by both readers: the file exists and is long enough, the magic and the
// version fit. Also returns the file length.
std::optional<Header> readHeader(const QString &path, qint64 *length)
{
    if (!ProgramFolder::fileExists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < HeaderSize)
        return std::nullopt;
    *length = file.size();
    const QByteArray b = file.read(HeaderSize);
    if (b.size() != HeaderSize || qFromLittleEndian<quint32>(b.constData()) != Magic)
        return std::nullopt;
    const char *p = b.constData();
    Header h;
    h.sizeA = qFromLittleEndian<qint32>(p + 4);
    h.version = qFromLittleEndian<qint16>(p + 8);
    h.compression = qFromLittleEndian<qint16>(p + 10);
    h.sizeB = qFromLittleEndian<qint32>(p + 16);
    h.kind = qFromLittleEndian<qint32>(p + 20);
    h.name = Windows1252::decode(QByteArrayView(p + 24, NameLength)).trimmed();
    h.position = qFromLittleEndian<qint32>(p + 88);
    h.storedLength = qFromLittleEndian<qint32>(p + 92);
    h.uncompressedLength = qFromLittleEndian<qint32>(p + 96);
    h.crc = qFromLittleEndian<quint32>(p + 100);
    if (h.version > BtdFormat::Revision)
        return std::nullopt;
    return h;
}

} // namespace

QString readName(const QString &path, int kind)
{
    qint64 length = 0;
    const auto h = readHeader(path, &length);
    if (!h || qint64(h->sizeA) + h->sizeB != length || h->sizeB == 0 || h->kind != kind)
        return {};
    return h->name;
}

bool extract(const QString &path, const QString &target, int kind, QString *name)
{
    qint64 length = 0;
    const auto h = readHeader(path, &length);
    if (!h || qint64(h->sizeA) + h->sizeB != length || h->kind != kind)
        return false;
    if (h->position <= 0 || h->storedLength <= 0 || h->uncompressedLength <= 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || qint64(h->position) - 1 + h->storedLength > length ||
        !file.seek(qint64(h->position) - 1))
        return false;
    const QByteArray stored = file.read(h->storedLength);
    if (stored.size() != h->storedLength)
        return false;
    QByteArray picture;
    if (h->compression == 1) {
        auto unpacked = BtdFormat::uncompress(stored, h->uncompressedLength);
        if (!unpacked)
            return false;
        picture = std::move(*unpacked);
    } else if (h->compression > 1) {
        return false;
    } else {
        picture = stored;
    }
    if (BtdFormat::crc32(picture) != h->crc)
        return false;

    // The save would write through a link placed under the picture's fixed name into
    // whatever file it points to; the link itself goes instead.
    if (QFileInfo(target).isSymLink())
        QFile::remove(target);
    if (!AtomicFile::write(target, picture))
        return false;
    if (name)
        *name = h->name;
    return true;
}

QString pictureFile(const QString &folder)
{
    return ProgramFolder::join(folder, QStringLiteral("btsf.dat"));
}

void removePicture(const QString &folder)
{
    // Only the name itself goes. Changing a file's permissions reaches through a link planted
    // under that name to any file it points to, so none are changed: deleting needs no write
    // permission on the file here, a read-only picture goes as well.
    const QString path = pictureFile(folder);
    const QFileInfo entry(path);
    if (entry.isSymLink() || entry.isFile())
        QFile::remove(path);
}

QByteArray build(const QByteArray &picture, const QString &name, const BuildOptions &options)
{
    const QByteArray stored = options.compression == 1 ? BtdFormat::compress(picture) : picture;
    QByteArray file(HeaderSize, '\0');
    char *p = file.data();
    qToLittleEndian<quint32>(Magic, p);
    qToLittleEndian<qint16>(qint16(options.formatVersion), p + 8);
    qToLittleEndian<qint16>(qint16(options.compression), p + 10);
    qToLittleEndian<qint32>(options.kind, p + 20);
    QByteArray nameBytes = Windows1252::encode(name.left(NameLength));
    nameBytes.append(QByteArray(NameLength - nameBytes.size(), ' '));
    file.replace(24, NameLength, nameBytes);
    p = file.data();
    qToLittleEndian<qint32>(HeaderSize + 1, p + 88);
    qToLittleEndian<qint32>(qint32(stored.size()), p + 92);
    qToLittleEndian<qint32>(qint32(picture.size()), p + 96);
    qToLittleEndian<quint32>(BtdFormat::crc32(picture), p + 100);
    qToLittleEndian<qint32>(HeaderSize, p + 4);
    qToLittleEndian<qint32>(qint32(stored.size()), p + 16);
    file.append(stored);
    return file;
}

} // namespace SkinFile
