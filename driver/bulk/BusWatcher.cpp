/*
 * Turns the socket files of one folder into listed devices. Each matching path gets a channel on
 * which the unit sends information lines; the first valid line lists the device and later ones
 * update it. Errors, disconnects, overlong lines and vanished files end in drop, which removes the
 * channel and, if listed, the device. The channel table has no lock, so the work after
 * construction must stay on the service thread.
 */
#include "BusWatcher.h"

#include "BulkService.h"
#include "DriverLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSemaphore>

namespace px::driver {

namespace {

// A device channel carries short lines; a peer that sends more without a line end is not a unit.
constexpr qsizetype kMaxInfoLine = 4096;

} // namespace

BusWatcher::BusWatcher(BulkService &service, const QString &folder, QSemaphore *settled)
    : m_service(service), m_folder(folder), m_settled(settled)
{
}

void BusWatcher::start()
{
    if (m_folder.isEmpty() || !VirtualBus::ensureFolder(m_folder)) {
        m_settled->release();
        return;
    }
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &BusWatcher::rescan);
    // Watching begins before the scan, so a socket created in between still causes a rescan.
    m_watcher->addPath(m_folder);
    rescan();
    // A connection that failed within rescan has already lost its channel and is not waited for.
    m_firstScan = m_channels.keys();
    if (m_firstScan.isEmpty())
        m_settled->release();
}

void BusWatcher::settle(const QString &path)
{
    // A path counts once, so the semaphore is released once: with units a and b, listing a leaves
    // one entry, and b being listed or dropped releases it. Later arrivals are not in this list.
    if (m_firstScan.removeOne(path) && m_firstScan.isEmpty())
        m_settled->release();
}

void BusWatcher::stop()
{
    delete m_watcher;
    // A null watcher marks the stop: enumerateAgain then returns without opening anything.
    m_watcher = nullptr;
    const QStringList paths = m_channels.keys();
    for (const QString &path : paths)
        drop(path);
}

void BusWatcher::enumerateAgain(const QString &path)
{
    const auto it = m_channels.find(path);
    // A unit already gone, or one being enumerated again (each of its ports may report the cut).
    if (!m_watcher || it == m_channels.end() || !it->listed)
        return;
    qCInfo(lcDriver) << "pipe to" << path << "cut while the unit is on the bus: enumerated again";
    drop(path);
    if (QFileInfo::exists(path))
        open(path);
}

void BusWatcher::rescan()
{
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + VirtualBus::kUnitSuffix},
                                                       QDir::System | QDir::Files, QDir::Name);
    QStringList present;
    for (const QString &name : names)
        present.append(QDir(m_folder).filePath(name));
    const QStringList known = m_channels.keys();
    for (const QString &path : known) {
        if (!present.contains(path))
            drop(path);
    }
    for (const QString &path : present) {
        if (!m_channels.contains(path))
            open(path);
    }
}

void BusWatcher::open(const QString &path)
{
    auto *socket = new QLocalSocket(this);
    // The channel must be in the table before connecting, since a failure reported inside
    // connectToServer calls drop, which looks it up. The socket is then only scheduled for
    // deletion, so the write below still has an object.
    m_channels.insert(path, Channel{socket, {}, false});
    connect(socket, &QLocalSocket::readyRead, this, [this, path] { readInfo(path); });
    // A unit that goes away, or a socket nobody listens on, is removed; a new socket file of the
    // same name is a new arrival.
    connect(socket, &QLocalSocket::disconnected, this, [this, path] { drop(path); });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, path, socket] {
        qCDebug(lcDriver) << "device channel" << path << "ends:" << socket->errorString();
        drop(path);
    });
    socket->connectToServer(path);
    socket->write(VirtualBus::kDeviceHandshake);
}

void BusWatcher::readInfo(const QString &path)
{
    const auto it = m_channels.find(path);
    if (it == m_channels.end())
        return;
    it->pending += it->socket->readAll();
    while (true) {
        const qsizetype end = it->pending.indexOf('\n');
        if (end < 0) {
            // Only the unfinished rest is measured: 4096 bytes wait for more, 4097 end the
            // channel.
            if (it->pending.size() > kMaxInfoLine) {
                qCInfo(lcDriver) << "not a unit, dropped:" << path << "sends more than" << kMaxInfoLine
                                 << "bytes without a line end";
                drop(path);
            }
            return;
        }
        const QByteArray line = it->pending.left(end);
        it->pending.remove(0, end + 1);
        VirtualBus::DeviceInfo info;
        if (!VirtualBus::decodeInfo(line, info)) {
            qCInfo(lcDriver) << "line of" << line.size() << "bytes from" << path << "is no device information; ignored";
            continue;
        }
        if (!it->listed) {
            it->listed = true;
            m_service.addDevice(path, info);
            settle(path);
        } else {
            m_service.updateDevice(path, info);
        }
    }
}

void BusWatcher::drop(const QString &path)
{
    const auto it = m_channels.find(path);
    if (it == m_channels.end())
        return;
    QLocalSocket *socket = it->socket;
    const bool listed = it->listed;
    // Taken out before the socket is touched, so a nested call for the same path finds nothing;
    // the disconnect keeps abort from signalling back here.
    m_channels.erase(it);
    socket->disconnect(this);
    socket->abort();
    // This can run inside one of the socket's own signals, where a direct delete would destroy the
    // sender.
    socket->deleteLater();
    if (listed) {
        if (m_watcher) // not when the service stops
            qCInfo(lcDriver) << "unit left the bus:" << path;
        m_service.removeDevice(path);
    }
    settle(path);
}

} // namespace px::driver
