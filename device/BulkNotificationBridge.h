/*
 * Joins a service observer to the inherited changed flag.
 */
#pragma once

#include "BridgeObserver.h"
#include "ChangedFlagBridge.h"

/// The service's device-list notifications: a changed flag.
class BulkNotificationBridge final : public ChangedFlagBridge
{
public:
    BulkNotificationBridge(MyEventDriver *driver, std::function<void()> work);

    // Owned by the bridge; its reference count never deletes it.
    px::driver::IUsbBulkObserver *observer() { return &m_observer; }

private:
    BridgeObserver<px::driver::IUsbBulkObserver> m_observer;
};
