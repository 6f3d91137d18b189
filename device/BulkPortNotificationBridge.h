/*
 * Keeps received bytes in order between the port's notifications and process(), where a changed
 * flag alone would lose them.
 */
#pragma once

#include "BridgeObserver.h"
#include "IBulkLibProcess.h"
#include "MyEventDriver.h"

#include <QByteArray>
#include <QMutex>

#include <functional>

/// A port's data: the bytes received since the last processing.
class BulkPortNotificationBridge final : public IBulkLibProcess
{
public:
    BulkPortNotificationBridge(MyEventDriver *driver, std::function<void(const QByteArray &)> work);

    px::driver::IUsbBulkPortObserver *observer() { return &m_observer; }
    void notify(std::int32_t event, void *data) override;
    void process() override;
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    // Declared first, so it is built before the members its rule relies on; attach it only after
    // construction.
    BridgeObserver<px::driver::IUsbBulkPortObserver> m_observer;
    QMutex m_mutex;
    // Guarded by m_mutex, and emptied by each process().
    QByteArray m_pending;
    MyEventDriver *m_driver;
    std::function<void(const QByteArray &)> m_work;
};
