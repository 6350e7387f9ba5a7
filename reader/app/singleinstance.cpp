#include "singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
constexpr int ConnectMs = 1000;
constexpr int AnswerMs = 3000;
} // namespace

SingleInstance::SingleInstance(const QString &serverPath, QObject *parent)
    : QObject(parent)
    , m_serverPath(serverPath)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("Lesepult.socket"));
}

SingleInstance::Role SingleInstance::claim()
{
    if (m_claimed)
        return m_role;
    m_claimed = true;
    if (m_serverPath.isEmpty())
        return m_role = Role::Alone;

    // Two copies started at the same moment must not both find no server and both listen:
    // the lock orders them. A lock left by a killed copy names a dead process and is taken.
    QLockFile lock(m_serverPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    const bool locked = lock.tryLock(5000);

    if (askRunningCopy())
        return m_role = Role::Secondary;
    if (!locked)
        return m_role = Role::Alone;
    return m_role = listen() ? Role::Primary : Role::Alone;
}

bool SingleInstance::tellTranslationsChanged(const QString &serverPath)
{
    if (serverPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(ConnectMs))
        return false;
    socket.write(TranslationsRequest);
    socket.waitForBytesWritten(AnswerMs);
    const bool answered = socket.waitForReadyRead(AnswerMs) && socket.readLine(64) == RaiseAnswer;
    socket.disconnectFromServer();
    return answered;
}

bool SingleInstance::askRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverPath);
    if (!socket.waitForConnected(ConnectMs))
        return false;
    socket.write(RaiseRequest);
    socket.waitForBytesWritten(AnswerMs);
    // A copy that accepts but does not answer is busy, not gone: it still owns the lists.
    socket.waitForReadyRead(AnswerMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(m_serverPath))
        return true;
    // Nobody answered on the socket: a killed copy left it behind.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError &&
        QLocalServer::removeServer(m_serverPath) && m_server->listen(m_serverPath))
        return true;
    qWarning("SingleInstance: cannot listen on %s: %s", qUtf8Printable(m_serverPath),
             qUtf8Printable(m_server->errorString()));
    delete m_server;
    m_server = nullptr;
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only these requests are understood; anything else closes the connection.
            if (!socket->canReadLine() && socket->bytesAvailable() < 64)
                return;
            const QByteArray line = socket->readLine(64);
            if (line == RaiseRequest) {
                socket->write(RaiseAnswer);
                socket->flush();
                Q_EMIT raiseRequested();
            } else if (line == TranslationsRequest) {
                socket->write(RaiseAnswer);
                socket->flush();
                Q_EMIT translationsChanged();
            }
            socket->disconnectFromServer();
        });
    }
}
