#include "BulkPort.h"

#include "BusWatcher.h"
#include "PortLink.h"

#include "api/TaskMemory.h"
#include "protocol/WireFormat.h"

#include <QMetaObject>
#include <QThread>

namespace px::driver {

namespace {

// The largest write of the message path: the largest frame of the wire protocol.
constexpr std::uint32_t kMaxMessageWrite = protocol::WireFormat::kMaxDataLength + 64 * 1024;

} // namespace

BulkPort::BulkPort(const QString &socketPath, QThread *serviceThread, BusWatcher *watcher)
    : m_path(socketPath), m_thread(serviceThread), m_watcher(watcher)
{
}

BulkPort::~BulkPort()
{
    closeLink();
}

PxResult BulkPort::queryInterface(const PxGuid &iid, void **object)
{
    return offerInterface(iid, object);
}

PxResult BulkPort::attachObserver(std::int32_t mode, IUsbBulkPortObserver *observer)
{
    if (mode == kPortDetach) {
        closeLink();
        return kOk;
    }
    if (mode == kPortAttachWriteDone) {
        const QMutexLocker locker(&m_mutex);
        if (!m_link)
            return kFail;
        if (observer)
            observer->addRef(); // held until the link has it
        PortLink *link = m_link;
        QMetaObject::invokeMethod(link, [link, observer] {
            link->setWriteObserver(observer);
            if (observer)
                observer->release();
        }, Qt::QueuedConnection);
        return kOk;
    }
    if (mode != kPortAttach)
        return kInvalidArgument;
    if (!observer)
        return kPointer;
    closeLink();
    auto *link = new PortLink(m_path, observer);
    // As a USB host resets a device whose pipe failed: the unit leaves and arrives again, and
    // whoever used it adopts it afresh, reading its whole state (a cut loses frames). Queued, so
    // that the watcher acts after the link's own handling, on the service thread.
    QObject::connect(link, &PortLink::lost, link, [watcher = m_watcher, path = m_path] {
        if (watcher)
            watcher->enumerateAgain(path);
    }, Qt::QueuedConnection);
    link->moveToThread(m_thread);
    QMetaObject::invokeMethod(link, &PortLink::open, Qt::QueuedConnection);
    const QMutexLocker locker(&m_mutex);
    m_link = link;
    return kOk;
}

void BulkPort::closeLink()
{
    PortLink *link = nullptr;
    {
        const QMutexLocker locker(&m_mutex);
        std::swap(link, m_link);
    }
    if (!link)
        return;
    // After a detach returns, the observer hears nothing more.
    if (QThread::currentThread() == m_thread)
        link->close();
    else
        QMetaObject::invokeMethod(link, &PortLink::close, Qt::BlockingQueuedConnection);
    link->deleteLater();
}

PxResult BulkPort::write(std::int32_t mode, std::uint32_t count, std::uint8_t *buffer, std::int32_t)
{
    if (!buffer && count)
        return kPointer;
    if ((mode != kWriteMessage && mode != kWriteUpdater) || (mode == kWriteUpdater && count > kMaxUpdaterWrite)
        || count > kMaxMessageWrite)
        return kInvalidArgument;
    const QMutexLocker locker(&m_mutex);
    if (!m_link || !m_link->isOpen())
        return kFail;
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(count));
    PortLink *link = m_link;
    QMetaObject::invokeMethod(link, [link, bytes] { link->send(bytes); }, Qt::QueuedConnection);
    if (mode == kWriteMessage)
        return kOk;
    // The updater path leaves an accepted buffer to the service.
    pxTaskMemFree(buffer);
    return kWritePending;
}

} // namespace px::driver
