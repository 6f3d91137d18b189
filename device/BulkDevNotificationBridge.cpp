/*
 * Lets only state changes through to the changed flag and answers kFail to other events.
 */
#include "BulkDevNotificationBridge.h"

using namespace px::driver;

BulkDevNotificationBridge::BulkDevNotificationBridge(MyEventDriver *driver, std::function<void()> work)
    : ChangedFlagBridge(driver, std::move(work)),
      m_observer(kIidUsbBulkDevObserver,
                 [this](std::int32_t event, void *data) {
                     if (event != kEventDeviceStateChanged)
                         return kFail;
                     // The inherited notify() only sets the flag and posts.
                     notify(event, data);
                     return kOk;
                 })
{
}
