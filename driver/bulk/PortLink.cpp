/*
 * Carries the bytes of one attached port over a local socket. After open, arriving data goes to
 * the observer and sends go out, until the socket ends or close is called; m_closed records both
 * and is atomic because BulkPort reads it from other threads. A link that ended by itself keeps
 * its observers until close.
 */
#include "PortLink.h"

#include "DriverLog.h"
#include "VirtualBus.h"

namespace px::driver {

PortLink::PortLink(const QString &socketPath, IUsbBulkPortObserver *observer)
    : m_path(socketPath), m_observer(observer)
{
    m_observer->addRef();
}

PortLink::~PortLink()
{
    close();
}

void PortLink::open()
{
    // A detach on the service thread calls close directly and can overtake this queued call.
    if (m_closed.load() || m_socket)
        return;
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &PortLink::deliver);
    connect(m_socket, &QLocalSocket::bytesWritten, this, &PortLink::written);
    connect(m_socket, &QLocalSocket::connected, this, [this] { m_connected = true; });
    connect(m_socket, &QLocalSocket::disconnected, this, &PortLink::end);
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] {
        qCInfo(lcDriver) << "port of" << m_path << "lost:" << m_socket->errorString();
        end();
    });
    m_socket->connectToServer(m_path);
    // Buffered until connected; the unit reads the handshake first.
    m_socket->write(VirtualBus::kPortHandshake);
}

void PortLink::end()
{
    // An error and a disconnect can both report the same break; the exchange lets only the first
    // through. A unit that never accepted the connection is not announced as lost.
    if (m_closed.exchange(true))
        return;
    if (m_connected)
        emit lost();
}

void PortLink::send(const QByteArray &bytes)
{
    if (m_socket && !m_closed.load())
        m_socket->write(bytes);
    else // the write was accepted before the port went
        qCWarning(lcDriver) << "port of" << m_path << "is closed:" << bytes.size() << "bytes dropped";
}

void PortLink::setWriteObserver(IUsbBulkPortObserver *observer)
{
    // Taken before the old reference goes, in case both are the same observer.
    if (observer)
        observer->addRef();
    if (m_writeObserver)
        m_writeObserver->release();
    m_writeObserver = m_closed.load() ? nullptr : observer;
    if (m_closed.load() && observer)
        observer->release();
}

void PortLink::written()
{
    // bytesWritten also comes for partial writes, so several sends may end in one notice.
    if (m_writeObserver && m_socket->bytesToWrite() == 0)
        m_writeObserver->notify(kPortWriteDone, nullptr);
}

void PortLink::deliver()
{
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty() || !m_observer)
        return;
    // Points into the local array, so the data is valid only during notify.
    PxReceivedData received{std::uint32_t(bytes.size()), reinterpret_cast<const std::uint8_t *>(bytes.constData())};
    m_observer->notify(kPortDataReceived, &received);
}

void PortLink::close()
{
    m_closed = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    if (m_observer) {
        m_observer->release();
        m_observer = nullptr;
    }
    if (m_writeObserver) {
        m_writeObserver->release();
        m_writeObserver = nullptr;
    }
}

} // namespace px::driver
