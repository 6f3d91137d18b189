#pragma once

#include "BridgeObserver.h"
#include "IBulkLibProcess.h"
#include "MyEventDriver.h"

#include <QMutex>

#include <functional>

/// A device's state notifications: a changed flag.
class BulkDevNotificationBridge final : public IBulkLibProcess
{
public:
    BulkDevNotificationBridge(MyEventDriver *driver, std::function<void()> work);

    px::driver::IUsbBulkDevObserver *observer() { return &m_observer; }
    void notify(std::int32_t event, void *data) override;
    void process() override;
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    BridgeObserver<px::driver::IUsbBulkDevObserver> m_observer;
    QMutex m_mutex;
    bool m_changed = false;
    MyEventDriver *m_driver;
    std::function<void()> m_work;
};
