#include "BulkNotificationBridge.h"

using namespace px::driver;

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
    const bool changed = m_changed;
    m_changed = false;
    unlock();
    if (changed)
        m_work();
}
