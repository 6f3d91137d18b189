/*
 * Joins a device observer to the inherited changed flag.
 */
#pragma once

#include "BridgeObserver.h"
#include "ChangedFlagBridge.h"

/// A device's state notifications: a changed flag.
class BulkDevNotificationBridge final : public ChangedFlagBridge
{
public:
    BulkDevNotificationBridge(MyEventDriver *driver, std::function<void()> work);

    // Points into the bridge, so it must be detached before the bridge is destroyed.
    px::driver::IUsbBulkDevObserver *observer() { return &m_observer; }

private:
    BridgeObserver<px::driver::IUsbBulkDevObserver> m_observer;
};
