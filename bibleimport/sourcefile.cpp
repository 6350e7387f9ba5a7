#include "sourcefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <lzma.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = Result<QByteArray>;

// Opens without blocking and checks what was opened, so that a pipe or a device named like a
// Bible file cannot hang the import.
Bytes readRegularFile(const QString &path)
{
    const QString name = SourceFile::shown(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return Bytes::failure(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(name));
        if (e == EACCES || e == EPERM)
            return Bytes::failure(
                QStringLiteral("Die Datei %1 darf nicht gelesen werden.").arg(name));
        return Bytes::failure(QStringLiteral("Die Datei %1 kann nicht geöffnet werden (%2).")
                                  .arg(name, QString::fromLocal8Bit(strerror(e))));
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Bytes::failure(S_ISDIR(info.st_mode)
                                  ? QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(name)
                                  : QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(name));
    }
    if (info.st_size > SourceFile::MaxUnpackedSize) {
        ::close(fd);
        return Bytes::failure(QStringLiteral("Die Datei %1 ist zu groß für eine Bibel.").arg(name));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Bytes::failure(QStringLiteral("Die Datei %1 kann nicht gelesen werden (%2).")
                                  .arg(name, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Bytes::failure(QStringLiteral("Die Datei %1 kann nicht gelesen werden (%2).")
                                  .arg(name, file.errorString()));
    return bytes;
}

Bytes damaged(const QString &path, const char *format)
{
    return Bytes::failure(
        QStringLiteral("Die %1-Datei %2 ist beschädigt oder unvollständig und kann nicht "
                       "entpackt werden.")
            .arg(QLatin1String(format), SourceFile::shown(path)));
}

Bytes tooLarge(const QString &path)
{
    return Bytes::failure(QStringLiteral("Die Datei %1 ist entpackt zu groß für eine Bibel.")
                              .arg(SourceFile::shown(path)));
}

constexpr qsizetype Chunk = 1 << 20;

Bytes gunzip(const QString &path, const QByteArray &packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return damaged(path, "gzip");
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() > SourceFile::MaxUnpackedSize) {
            inflateEnd(&stream);
            return tooLarge(path);
        }
        const qsizetype done = out.size();
        out.resize(done + Chunk);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + done);
        stream.avail_out = uInt(Chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(done + Chunk - stream.avail_out);
        // Concatenated members (gzip -c a b) are one file to gunzip too.
        if (status == Z_STREAM_END && stream.avail_in > 0)
            status = inflateReset(&stream);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return damaged(path, "gzip");
    return out;
}

Bytes unxz(const QString &path, const QByteArray &packed)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK)
        return damaged(path, "xz");
    stream.next_in = reinterpret_cast<const uint8_t *>(packed.constData());
    stream.avail_in = size_t(packed.size());
    QByteArray out;
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        if (out.size() > SourceFile::MaxUnpackedSize) {
            lzma_end(&stream);
            return tooLarge(path);
        }
        const qsizetype done = out.size();
        out.resize(done + Chunk);
        stream.next_out = reinterpret_cast<uint8_t *>(out.data() + done);
        stream.avail_out = size_t(Chunk);
        // The whole input is there, so the decoder may finish as soon as it reaches its end.
        status = lzma_code(&stream, LZMA_FINISH);
        out.resize(done + Chunk - qsizetype(stream.avail_out));
    }
    lzma_end(&stream);
    if (status != LZMA_STREAM_END)
        return damaged(path, "xz");
    return out;
}

} // namespace

QString SourceFile::shown(const QString &path)
{
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

Result<QByteArray> SourceFile::read(const QString &path)
{
    Bytes raw = readRegularFile(path);
    if (!raw)
        return raw;
    const QByteArray &bytes = *raw;
    if (bytes.startsWith("\x1f\x8b"))
        return gunzip(path, bytes);
    if (bytes.startsWith(QByteArray("\xfd"
                                    "7zXZ\0",
                                    6)))
        return unxz(path, bytes);
    return raw;
}
