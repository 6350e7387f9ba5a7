#include "listfileio.h"

#include "atomicfile.h"
#include "errortext.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ListFileIo {

namespace {

// Opens without blocking and checks what was opened, so that a pipe or a device named like
// a list file cannot hang the program; -1 with a German reason otherwise.
int openRegularFile(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            *error = QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(shown);
        else if (e == EACCES || e == EPERM)
            *error = QStringLiteral("Die Datei %1 darf nicht gelesen werden.").arg(shown);
        else
            *error = QStringLiteral("Die Datei %1 kann nicht geöffnet werden (%2).")
                         .arg(shown, ErrorText::ofErrno(e));
        return -1;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = S_ISDIR(info.st_mode)
                     ? QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(shown)
                     : QStringLiteral("%1 ist keine gewöhnliche Datei (sondern etwa eine Pipe "
                                      "oder ein Gerät) und wird nicht eingelesen.")
                           .arg(shown);
        return -1;
    }
    // A regular file never blocks; reading goes on in the usual mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool readHead(const QString &path, qint64 limit, Head *head, QString *error)
{
    const int fd = openRegularFile(path, error);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = ErrorText::ofFile(file);
        return false;
    }
    head->size = file.isSequential() ? -1 : file.size();
    const qint64 wanted = head->size < 0 ? limit + 1 : qMin(head->size, limit + 1);
    head->bytes = QByteArray(qsizetype(wanted), Qt::Uninitialized);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = file.read(head->bytes.data() + got, wanted - got);
        if (n < 0) {
            *error = ErrorText::ofFile(file);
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
            QStringLiteral("Fehler Import/Export"), MessageIcon::Error, UserMessage::Buttons::Ok};
}

} // namespace ListFileIo
