/*
 * Serves a temporary directory over HTTP from a thread of its own, so that a test can run its
 * client against it. The constructor and addConf() fill the directory; start() then packs the
 * confs, launches the thread and returns once the port is known. Requests reach answer(), which
 * notes the path, looks up its fault and sends a file, a directory listing or an error; slow
 * bodies go on through sendSlowly(). The fault table and the request list are used by both threads
 * and are guarded by m_mutex. The hook for slow chunks has no lock and belongs before start().
 */
#pragma once

// A SWORD repository served over HTTP on 127.0.0.1 by the test itself, laid out from the
// system's sword-text-* modules, with faults to order: a stalled answer, a 404, a body cut
// off after its announced length, bytes that are no gzip, and a slow file.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>

class LoopbackRepository : public QThread
{
public:
    enum class Fault { None, NotFound, Stall, Truncate, Garbage, Slow };

    static constexpr const char *SystemSword = "/usr/share/sword";

    // modules: names of installed system modules (zText), each served with its conf.
    explicit LoopbackRepository(const QStringList &modules)
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("mods.d"));
        for (const QString &name : modules) {
            const QString conf =
                QStringLiteral("%1/mods.d/%2.conf").arg(SystemSword, name.toLower());
            // The lower-case file name is tried first, then the name as given; the copy is named
            // as given in either case.
            QFile::copy(QFile::exists(conf)
                            ? conf
                            : QStringLiteral("%1/mods.d/%2.conf").arg(SystemSword, name),
                        root.filePath(QStringLiteral("mods.d/%1.conf").arg(name)));
            const QString data = QStringLiteral("modules/texts/ztext/%1").arg(name);
            root.mkpath(data);
            const QDir source(QStringLiteral("%1/%2").arg(SystemSword, data));
            for (const QString &file : source.entryList(QDir::Files))
                QFile::copy(source.filePath(file), root.filePath(data + u'/' + file));
        }
    }

    ~LoopbackRepository() override
    {
        // Ends the event loop and waits for run() to return, because the thread still uses the
        // members that are destroyed next.
        quit();
        wait();
    }

    // A conf of one's own, such as a German test module on another module's data or one with
    // CipherKey=.
    void addConf(const QString &name, const QByteArray &text)
    {
        QFile file(QDir(m_root.path()).filePath(QStringLiteral("mods.d/%1.conf").arg(name)));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }

    bool isAvailable() const
    {
        // One conf is enough, whether copied from the system or written by addConf(). When none of
        // the requested modules is installed, the directory stays empty and this is false.
        return QDir(QDir(m_root.path()).filePath(QStringLiteral("mods.d")))
                   .entryList(QDir::Files)
                   .size() > 0;
    }

    // Packs mods.d into mods.d.tar.gz and starts serving; the address of the repository.
    QString start()
    {
        // Blocks until tar is done, so the archive exists before the first request. With -C the
        // packed names begin at mods.d, and a conf added after this call is not in the archive.
        QProcess::execute(QStringLiteral("tar"),
                          {QStringLiteral("-czf"),
                           QDir(m_root.path()).filePath(QStringLiteral("mods.d.tar.gz")),
                           QStringLiteral("-C"), m_root.path(), QStringLiteral("mods.d")});
        QThread::start();
        // run() releases this after it has stored the port; reading m_port earlier could yield 0.
        m_ready.acquire();
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
    }

    void setFault(const QString &path, Fault fault)
    {
        // The key is the decoded request path with its leading slash, as "/mods.d.tar.gz". A later
        // fault for the same path replaces the earlier one, and None lifts it.
        QMutexLocker lock(&m_mutex);
        m_faults.insert(path, fault);
    }
    // Called on the server's thread after each slow chunk with the bytes sent so far.
    void onSlowChunk(std::function<void(qint64)> hook) { m_slowHook = std::move(hook); }
    QStringList requested() const
    {
        // Returns a copy in order of arrival, with repeated requests repeated; stalled and refused
        // ones are included.
        QMutexLocker lock(&m_mutex);
        return m_requested;
    }
    QString root() const { return m_root.path(); }

protected:
    void run() override
    {
        // Created here and not as a member, so that the server and its sockets belong to this
        // thread and are served by exec().
        QTcpServer server;
        // Port 0 lets the system pick a free one, so several tests can run side by side.
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
        });
        m_ready.release();
        exec();
    }

private:
    void answer(QTcpSocket *socket)
    {
        // readyRead can come several times for one request. Nothing happens until the first line
        // is complete, and the property keeps the remaining header lines from starting a second
        // answer.
        if (!socket->canReadLine() || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        // "GET /mods.d/ HTTP/1.1" gives the path at index 1; value() yields an empty path for a
        // line without one.
        const QList<QByteArray> request = socket->readLine().split(' ');
        const QString path = QUrl::fromPercentEncoding(request.value(1));
        Fault fault = Fault::None;
        {
            QMutexLocker lock(&m_mutex);
            m_requested.append(path);
            fault = m_faults.value(path, Fault::None);
        }
        if (fault == Fault::Stall)
            return; // the socket stays open and silent
        const QString local = m_root.path() + path;
        QByteArray body;
        if (fault == Fault::Garbage) {
            // The explicit length is needed because the literal contains a zero byte, at which a C
            // string would end. This fault comes first and so also applies to paths that do not
            // exist.
            body = QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(2000, 'x');
        } else if (fault != Fault::NotFound && QFileInfo(local).isDir()) {
            body = "<html><body><pre>\n";
            for (const QFileInfo &entry :
                 QDir(local).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
                const QString name =
                    entry.fileName() + (entry.isDir() ? QStringLiteral("/") : QString());
                body += QStringLiteral("<a href=\"%1\">%1</a>\n").arg(name).toUtf8();
            }
            body += "</pre></body></html>\n";
        } else if (fault != Fault::NotFound && QFileInfo(local).isFile()) {
            QFile file(local);
            file.open(QIODevice::ReadOnly);
            body = file.readAll();
        } else {
            socket->write(
                "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // Announces the full size even for a body that will be cut: of 10001 bytes, Truncate sends
        // 5000 and closes.
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n");
        if (fault == Fault::Truncate) {
            socket->write(body.left(body.size() / 2));
            socket->disconnectFromHost();
        } else if (fault == Fault::Slow) {
            sendSlowly(socket, body, 0);
        } else {
            socket->write(body);
            socket->disconnectFromHost();
        }
    }

    void sendSlowly(QTcpSocket *socket, const QByteArray &body, qint64 sent)
    {
        // The client may have gone during the pause; returning here ends the chain of timers.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        // The last piece is what remains: 20000 bytes go out as 8192, 8192 and 3616.
        const qint64 chunk = std::min<qint64>(8192, body.size() - sent);
        socket->write(body.mid(sent, chunk));
        sent += chunk;
        if (m_slowHook)
            m_slowHook(sent);
        if (sent >= body.size()) {
            socket->disconnectFromHost();
            return;
        }
        // The lambda holds its own copy of the body, since the caller's is gone by then. With the
        // socket as context, the timer is dropped if the socket is destroyed.
        QTimer::singleShot(50, socket, [=, this] { sendSlowly(socket, body, sent); });
    }

    QTemporaryDir m_root;
    QSemaphore m_ready;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Fault> m_faults;
    QStringList m_requested;
    std::function<void(qint64)> m_slowHook;
};
