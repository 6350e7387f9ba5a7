#include "listfileio.h"

#include "atomicfile.h"

#include <QFile>

namespace ListFileIo {

bool readHead(const QString &path, qint64 limit, Head *head, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    head->size = file.isSequential() ? -1 : file.size();
    const qint64 wanted = head->size < 0 ? limit + 1 : qMin(head->size, limit + 1);
    head->bytes = QByteArray(qsizetype(wanted), Qt::Uninitialized);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = file.read(head->bytes.data() + got, wanted - got);
        if (n < 0) {
            *error = file.errorString();
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    head->bytes.truncate(qsizetype(got));
    // A file that shrank while it was read is taken as what could be read.
    if (head->size >= 0 && got < qMin(head->size, limit + 1))
        head->size = got;
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return AtomicFile::write(path, bytes, error);
}

UserMessage abortMessage(const QString &reason)
{
    return {QStringLiteral("Aktion wurde abgebrochen !!!\n") + reason,
            QStringLiteral("Fehler Import/Export"), MessageIcon::Error,
            UserMessage::Buttons::Ok};
}

} // namespace ListFileIo
