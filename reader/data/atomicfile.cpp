#include "atomicfile.h"

#include "errortext.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeAll(QSaveFile &file, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

namespace AtomicFile {

QString reason(const QFileDevice &file)
{
    QString kind;
    switch (file.error()) {
    case QFileDevice::ResourceError:
        kind = QStringLiteral("Der Datenträger ist voll.");
        break;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        kind = QStringLiteral("Der Ordner ist schreibgeschützt, fehlt oder ist nicht zugänglich.");
        break;
    default:
        kind = QStringLiteral("Die Datei kann nicht geschrieben werden.");
        break;
    }
    // A full disk says all there is to say.
    const QString detail =
        file.error() == QFileDevice::ResourceError ? QString() : ErrorText::ofFile(file);
    return detail.isEmpty() ? kind : kind + QStringLiteral(" (") + detail + u')';
}

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    // Unbuffered, so that a full disk shows as a short write here: through the buffer the
    // failure is lost and commit() keeps a cut file. The loop's second write reports the
    // reason.
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = reason(file);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    if (!writeAll(file, bytes.constData(), bytes.size()))
        return fail();
    return file.commit() || fail();
}

QString probe(const QString &path, qint64 size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason(file);
    const QByteArray block(64 * 1024, ' ');
    for (qint64 left = size; left > 0; left -= block.size()) {
        if (!writeAll(file, block.constData(), qMin<qint64>(left, block.size())))
            return reason(file);
    }
    file.cancelWriting();
    return {};
}

} // namespace AtomicFile
