/*
 * Puts a virtual unit on the bus as a local socket and moves bytes between it and its peers. A
 * peer's first line chooses its role: device channels get the unit's info and its changes, port
 * pipes carry frames both ways. Incoming bytes go from read() to the unit; its frames come back by
 * signal to deliver(), which applies the faults, and leave through write(), directly or from the
 * delay queue. Connection numbers are not reused, so late timers and queued frames for a closed
 * peer find nothing. The unit must outlive the server.
 */
#include "UnitServer.h"

#include "VirtualUnit.h"

#include "bulk/VirtualBus.h"

#include <QDir>
#include <QLocalSocket>

namespace px::sim {

using driver::VirtualBus;

namespace {

// Read in slices, so that a peer flooding the pipe cannot keep the unit from everything else.
constexpr qint64 kReadSlice = 64 * 1024;
constexpr qsizetype kMaxHandshake = 64;

} // namespace

UnitServer::UnitServer(VirtualUnit &unit, const QString &folder, QObject *parent)
    : QObject(parent), m_unit(unit), m_folder(folder)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &UnitServer::accept);
    connect(&m_unit, &VirtualUnit::frameOut, this, &UnitServer::deliver);
    connect(&m_unit, &VirtualUnit::deviceInfoChanged, this, &UnitServer::sendDeviceInfo);
    // Queued: the unit asks while its server is still reading the pipe that made it ask.
    connect(&m_unit, &VirtualUnit::restartRequested, this, &UnitServer::restart, Qt::QueuedConnection);
    connect(&m_unit, &VirtualUnit::unplugRequested, this, &UnitServer::unplug, Qt::QueuedConnection);
    // Single shot, because releaseDelayed() starts it again for the frame then at the head of the
    // queue.
    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &UnitServer::releaseDelayed);
    m_clock.start();
}

UnitServer::~UnitServer()
{
    unplug();
}

QString UnitServer::socketPath() const
{
    return QDir(m_folder).filePath(m_unit.unitName() + QLatin1String(VirtualBus::kUnitSuffix));
}

bool UnitServer::plug(QString *error)
{
    if (m_server.isListening())
        return true;
    if (!VirtualBus::ensureFolder(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(m_folder);
        return false;
    }
    // A socket left by a unit that died is removed; a unit that answers on it keeps it.
    QLocalSocket probe;
    probe.connectToServer(socketPath());
    if (probe.waitForConnected(1000)) {
        if (error)
            *error = QStringLiteral("%1 is already on the bus").arg(m_unit.unitName());
        return false;
    }
    QLocalServer::removeServer(socketPath());
    if (!m_server.listen(socketPath())) {
        if (error)
            *error = m_server.errorString();
        return false;
    }
    return true;
}

void UnitServer::unplug()
{
    m_server.close();
    QLocalServer::removeServer(socketPath());
    // The keys are copied because closePeer() removes entries from the map during the loop.
    const QList<int> connections = m_peers.keys();
    for (int connection : connections)
        closePeer(connection);
    // Old frames left in the queue would hold back those sent after the next plug().
    m_delayed.clear();
}

void UnitServer::restart()
{
    unplug();
    m_unit.powerCycle();
    // The server is the timer's context, so destroying it cancels the return to the bus.
    QTimer::singleShot(m_restartMs, this, [this] { plug(); });
}

void UnitServer::setFaults(const Faults &faults)
{
    m_faults = faults;
}

void UnitServer::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        const int connection = m_nextConnection++;
        m_peers.insert(connection, Peer{socket, Role::Handshake, {}});
        connect(socket, &QLocalSocket::readyRead, this, [this, connection] { read(connection); });
        connect(socket, &QLocalSocket::disconnected, this, [this, connection] { closePeer(connection); });
        // Bytes that arrived before readyRead was connected would otherwise wait for the next
        // signal.
        read(connection);
    }
}

void UnitServer::read(int connection)
{
    auto it = m_peers.find(connection);
    if (it == m_peers.end())
        return;
    QLocalSocket *socket = it->socket;
    if (it->role == Role::Handshake) {
        // Byte by byte, so that whatever follows the newline stays in the socket for the chosen
        // role.
        while (it->role == Role::Handshake && socket->bytesAvailable() > 0) {
            char byte = 0;
            socket->getChar(&byte);
            it->handshake.append(byte);
            if (byte != '\n') {
                if (it->handshake.size() > kMaxHandshake)
                    return closePeer(connection);
                continue;
            }
            if (it->handshake == VirtualBus::kDeviceHandshake) {
                it->role = Role::Device;
                socket->write(VirtualBus::encodeInfo(m_unit.deviceInfo()));
            } else if (it->handshake == VirtualBus::kPortHandshake) {
                // The role is set before openConnection(), since the unit may send at once and
                // write() serves only Port peers.
                it->role = Role::Port;
                m_unit.openConnection(connection);
                it = m_peers.find(connection); // a fault may have cut the pipe already
                if (it == m_peers.end())
                    return;
            } else {
                return closePeer(connection);
            }
        }
    }
    if (it->role == Role::Device) {
        socket->readAll(); // the device channel only speaks the other way
        return;
    }
    if (it->role != Role::Port)
        return;
    const QByteArray bytes = socket->read(kReadSlice);
    if (m_faults.silent)
        m_bytesIgnored += bytes.size();
    else if (!bytes.isEmpty())
        m_unit.receive(connection, bytes);
    // The rest waits for the next turn of the event loop: 150 KiB take three slices. The socket
    // pointer still holds if receive() closed the peer, as its deletion is deferred.
    if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, [this, connection] { read(connection); });
}

void UnitServer::closePeer(int connection)
{
    const auto it = m_peers.find(connection);
    if (it == m_peers.end())
        return;
    QLocalSocket *socket = it->socket;
    const bool port = it->role == Role::Port;
    // The entry goes first, so that a nested call for the same connection finds nothing. The
    // socket is deleted later because this call may come from one of its own signals.
    m_peers.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (port)
        m_unit.closeConnection(connection);
}

void UnitServer::deliver(int connection, const QByteArray &frame)
{
    if (m_faults.silent)
        return;
    // A dropped frame uses up no other fault count.
    if (m_faults.drop > 0) {
        --m_faults.drop;
        return;
    }
    QByteArray sent = frame;
    if (m_faults.corrupt > 0 && sent.size() > 8) {
        --m_faults.corrupt;
        sent[sent.size() / 2] = char(sent[sent.size() / 2] ^ 0x01);
    }
    const int copies = m_faults.duplicate > 0 ? 2 : 1;
    if (m_faults.duplicate > 0)
        --m_faults.duplicate;
    for (int copy = 0; copy < copies; ++copy) {
        // A frame without a delay of its own queues too while others wait: after one delay of 500
        // ms, a frame sent at 1000 is due at 1500, and one sent at 1100 is also due at 1500,
        // behind it.
        if (m_faults.delayCount > 0 || !m_delayed.empty()) {
            qint64 due = m_clock.elapsed();
            if (m_faults.delayCount > 0) {
                --m_faults.delayCount;
                due += m_faults.delayMs;
            }
            if (!m_delayed.empty())
                due = std::max(due, m_delayed.back().due);
            m_delayed.push_back({connection, due, sent});
            if (!m_delayTimer.isActive())
                m_delayTimer.start(int(std::max<qint64>(0, m_delayed.front().due - m_clock.elapsed())));
        } else {
            write(connection, sent);
        }
    }
}

void UnitServer::releaseDelayed()
{
    const qint64 now = m_clock.elapsed();
    while (!m_delayed.empty() && m_delayed.front().due <= now) {
        // Taken off the queue before write(), which may close the peer and call back into the
        // unit.
        const Delayed next = m_delayed.front();
        m_delayed.pop_front();
        write(next.connection, next.frame);
    }
    if (!m_delayed.empty())
        m_delayTimer.start(int(std::max<qint64>(0, m_delayed.front().due - now)));
}

void UnitServer::write(int connection, const QByteArray &frame)
{
    const auto it = m_peers.find(connection);
    if (it == m_peers.end() || it->role != Role::Port)
        return;
    if (m_faults.cutAfter >= 0) {
        // With cutAfter at 100, a 60-byte frame passes and leaves 40; the next one sends 40 bytes
        // and ends the pipe. The flush is needed because closePeer() aborts the socket, which
        // discards unsent data.
        if (frame.size() >= m_faults.cutAfter) {
            it->socket->write(frame.left(qsizetype(m_faults.cutAfter)));
            it->socket->flush();
            m_faults.cutAfter = -1;
            closePeer(connection);
            return;
        }
        m_faults.cutAfter -= frame.size();
    }
    it->socket->write(frame);
}

void UnitServer::sendDeviceInfo()
{
    const QByteArray line = VirtualBus::encodeInfo(m_unit.deviceInfo());
    for (const Peer &peer : std::as_const(m_peers)) {
        if (peer.role == Role::Device)
            peer.socket->write(line);
    }
}

} // namespace px::sim
