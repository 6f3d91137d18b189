/*
 * Turns device-list changes into the changed flag and accepts other events without acting.
 */
#include "BulkNotificationBridge.h"

using namespace px::driver;

BulkNotificationBridge::BulkNotificationBridge(MyEventDriver *driver, std::function<void()> work)
    : ChangedFlagBridge(driver, std::move(work)),
      m_observer(kIidUsbBulkObserver,
                 [this](std::int32_t event, void *data) {
                     // Both paths answer kOk, so the service sees no failure.
                     if (event == kEventDeviceListChanged)
                         notify(event, data);
                     return kOk; // other events are ignored
                 })
{
}
