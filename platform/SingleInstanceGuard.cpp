#include "SingleInstanceGuard.h"

#include "PlatformLog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace px::platform {

namespace {
const QByteArray kActivateRequest = "activate\n";
const QByteArray kActivatedReply = "activated\n";
const QByteArray kNothingReply = "none\n";

// The user's runtime folder is private to the user and lives as long as the session; empty when
// it cannot be had.
QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::stopListening()
{
    delete m_server;
    m_server = nullptr;
}

QString SingleInstanceGuard::lockFilePath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

QString SingleInstanceGuard::socketPath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name + QStringLiteral(".socket");
}

SingleInstanceGuard::Result SingleInstanceGuard::acquire()
{
    if (runtimeFolder().isEmpty()) {
        qCWarning(lcPlatform) << "no runtime folder for the single-instance lock";
        return Result::Failed;
    }
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // A running controller holds the lock for days; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Acquired;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Result::AlreadyRunning;
    qCWarning(lcPlatform) << "single-instance lock cannot be taken:" << lockFilePath() << lock->error();
    return Result::Failed;
}

bool SingleInstanceGuard::listen(ActivationHandler handler)
{
    if (!m_lock || m_server)
        return false;
    m_handler = std::move(handler);
    // We hold the lock, so a socket file left here belongs to a process that has ended.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::answer);
    const bool listening = m_server->listen(socketPath());
    if (!listening)
        qCWarning(lcPlatform) << "later starts cannot hand over:" << m_server->errorString();
    return listening;
}

void SingleInstanceGuard::answer()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > kActivateRequest.size())
                    peer->abort();
                return;
            }
            const bool request = peer->readLine(kActivateRequest.size() + 1) == kActivateRequest;
            const bool activated = request && m_handler && m_handler();
            peer->write(activated ? kActivatedReply : kNothingReply);
            peer->disconnectFromServer();
        });
    }
}

bool SingleInstanceGuard::requestActivation(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    // A running instance that is still starting has no server yet: nothing to activate.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivateRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kActivatedReply;
}

} // namespace px::platform
