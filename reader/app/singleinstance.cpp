#include "singleinstance.h"

#include "settingsstore.h"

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

SingleInstance::SingleInstance(const QString &serverPath, const QString &lockPath, QObject *parent)
    : QObject(parent)
    , m_serverPath(serverPath)
    , m_lockPath(lockPath)
{
}

SingleInstance::~SingleInstance() = default; // releases the run's lock

QString SingleInstance::defaultServerPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("Lesepult.socket"));
}

QString SingleInstance::defaultLockPath()
{
    return QFileInfo(SettingsStore::defaultFilePath())
        .dir()
        .filePath(QStringLiteral("Lesepult.lock"));
}

SingleInstance::Role SingleInstance::claim()
{
    if (m_claimed)
        return m_role;
    m_claimed = true;
    bool lockUsable = false;
    if (m_serverPath.isEmpty()) {
        if (!takeRunLock(&lockUsable))
            return m_role = Role::Locked;
        return m_role = lockUsable ? Role::Primary : Role::Alone;
    }

    // Two copies started at the same moment must not both find no server and both listen:
    // the lock orders them. A lock left by a killed copy names a dead process and is taken.
    QLockFile lock(m_serverPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    const bool locked = lock.tryLock(5000);

    if (askRunningCopy())
        return m_role = Role::Secondary;
    // A copy that runs without a usable runtime folder holds only the run's lock.
    if (!takeRunLock(&lockUsable))
        return m_role = Role::Locked;
    const bool listening = locked && listen();
    return m_role = listening || lockUsable ? Role::Primary : Role::Alone;
}

UserMessage SingleInstance::lockedMessage()
{
    return UserMessage::information(
        QStringLiteral("Lesepult läuft bereits.\n\nBitte wechseln Sie zum geöffneten "
                       "Lesepult-Fenster. Ein zweites Lesepult würde Ihre Listen überschreiben."),
        QStringLiteral("Lesepult"));
}

bool SingleInstance::takeRunLock(bool *usable)
{
    *usable = false;
    if (m_lockPath.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a live copy's lock counts; a killed copy's names a dead process and is taken.
    lock->setStaleLockTime(0);
    if (lock->tryLock(2000)) {
        m_runLock = std::move(lock);
        *usable = true;
        return true;
    }
    // A folder that cannot hold the file is no sign of another copy.
    return lock->error() != QLockFile::LockFailedError;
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
