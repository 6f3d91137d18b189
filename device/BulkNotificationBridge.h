#pragma once

#include "BridgeObserver.h"
#include "IBulkLibProcess.h"
#include "MyEventDriver.h"

#include <QMutex>

#include <functional>

/// The service's device-list notifications: a changed flag.
class BulkNotificationBridge final : public IBulkLibProcess
{
public:
    BulkNotificationBridge(MyEventDriver *driver, std::function<void()> work);

    px::driver::IUsbBulkObserver *observer() { return &m_observer; }
    void notify(std::int32_t event, void *data) override;
    void process() override;
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    BridgeObserver<px::driver::IUsbBulkObserver> m_observer;
    QMutex m_mutex;
    bool m_changed = false;
    MyEventDriver *m_driver;
    std::function<void()> m_work;
};
