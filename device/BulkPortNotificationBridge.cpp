/*
 * Gathers the bytes a port delivers and hands them over in one block when process() runs.
 */
#include "BulkPortNotificationBridge.h"

using namespace px::driver;

BulkPortNotificationBridge::BulkPortNotificationBridge(MyEventDriver *driver, std::function<void(const QByteArray &)> work)
    : m_observer(kIidUsbBulkPortObserver,
                 [this](std::int32_t type, void *data) {
                     if (type == kPortNotice)
                         return kOk;
                     // A data event without a delivery is refused here, so notify() can use the
                     // pointer unchecked.
                     if (type != kPortDataReceived || !data)
                         return kFail;
                     notify(type, data);
                     return kOk;
                 }),
      m_driver(driver), m_work(std::move(work))
{
}

void BulkPortNotificationBridge::notify(std::int32_t, void *data)
{
    const auto *delivery = static_cast<const PxReceivedData *>(data);
    lock();
    m_pending.append(reinterpret_cast<const char *>(delivery->data), qsizetype(delivery->length));
    unlock();
    m_driver->post();
}

void BulkPortNotificationBridge::process()
{
    lock();
    QByteArray bytes;
    // Swapping empties the store without copying, keeping the lock short. Deliveries of 3 and 5
    // bytes become one call with 8.
    bytes.swap(m_pending);
    unlock();
    if (!bytes.isEmpty())
        m_work(bytes);
}
