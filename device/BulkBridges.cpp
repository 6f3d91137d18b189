/*
 * Carries driver notifications over to the thread that calls process(). Each observer's rule
 * filters events and passes the accepted ones to notify(), which stores a flag or bytes under the
 * lock and posts to the event driver. process() takes what was stored and runs the work.
 */
#include "BulkBridges.h"

using namespace px::driver;

// The rule uses m_driver, which is initialised after m_observer, so the observer may be attached
// only once construction is complete.
BulkNotificationBridge::BulkNotificationBridge(MyEventDriver *driver, std::function<void()> work)
    : m_observer(kIidUsbBulkObserver,
                 [this](std::int32_t event, void *data) {
                     if (event == kEventDeviceListChanged)
                         notify(event, data);
                     return kOk; // other events are ignored
                 }),
      m_driver(driver), m_work(std::move(work))
{
}

void BulkNotificationBridge::notify(std::int32_t, void *)
{
    lock();
    m_changed = true;
    unlock();
    m_driver->post();
}

void BulkNotificationBridge::process()
{
    lock();
    // Read and cleared under one lock; a notification arriving between two separate steps would be
    // lost.
    const bool changed = m_changed;
    m_changed = false;
    unlock();
    if (changed)
        m_work();
}

BulkDevNotificationBridge::BulkDevNotificationBridge(MyEventDriver *driver, std::function<void()> work)
    : m_observer(kIidUsbBulkDevObserver,
                 [this](std::int32_t event, void *data) {
                     // Unlike the device-list bridge, this one answers kFail to events it does not
                     // handle.
                     if (event != kEventDeviceStateChanged)
                         return kFail;
                     notify(event, data);
                     return kOk;
                 }),
      m_driver(driver), m_work(std::move(work))
{
}

void BulkDevNotificationBridge::notify(std::int32_t, void *)
{
    lock();
    m_changed = true;
    unlock();
    m_driver->post();
}

void BulkDevNotificationBridge::process()
{
    lock();
    const bool changed = m_changed;
    m_changed = false;
    unlock();
    // Runs unlocked, so notify() is not held up by the work, and work that leads to a new
    // notification cannot deadlock on the mutex.
    if (changed)
        m_work();
}

BulkPortNotificationBridge::BulkPortNotificationBridge(MyEventDriver *driver, std::function<void(const QByteArray &)> work)
    : m_observer(kIidUsbBulkPortObserver,
                 [this](std::int32_t type, void *data) {
                     if (type == kPortNotice)
                         return kOk;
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
    // Appending copies the bytes, so the delivery's buffer is not needed after this call.
    m_pending.append(reinterpret_cast<const char *>(delivery->data), qsizetype(delivery->length));
    unlock();
    m_driver->post();
}

void BulkPortNotificationBridge::process()
{
    lock();
    QByteArray bytes;
    bytes.swap(m_pending);
    unlock();
    if (!bytes.isEmpty())
        m_work(bytes);
}
