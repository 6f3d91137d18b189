#include "BulkDevNotificationBridge.h"

using namespace px::driver;

BulkDevNotificationBridge::BulkDevNotificationBridge(MyEventDriver *driver, std::function<void()> work)
    : m_observer(kIidUsbBulkDevObserver,
                 [this](std::int32_t event, void *data) {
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
    if (changed)
        m_work();
}
