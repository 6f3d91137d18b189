#pragma once

#include "MyEventDriver.h"

#include "api/IUsbBulk.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <functional>

/// A bridge between a driver-side notification and the GUI thread: notify() runs on the driver's
/// thread and only stores what arrived under the lock and posts; process() runs on the GUI thread,
/// takes what was stored under the same lock and does the work outside it.
class IBulkLibProcess
{
public:
    virtual void notify(std::int32_t event, void *data) = 0;
    virtual void process() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;

protected:
    ~IBulkLibProcess() = default;
};

/// The COM observer object a bridge owns: reference count starting at 1, answering the unknown
/// interface and its own, passing notifications to the bridge by the rules of its kind.
template <typename Interface>
class BridgeObserver final : public Interface
{
public:
    using Rule = std::function<px::driver::PxResult(std::int32_t, void *)>;

    BridgeObserver(const px::driver::PxGuid &iid, Rule rule) : m_iid(iid), m_rule(std::move(rule)) {}

    px::driver::PxResult queryInterface(const px::driver::PxGuid &iid, void **object) override
    {
        if (!object)
            return px::driver::kPointer;
        if (iid != px::driver::kIidUnknown && iid != m_iid) {
            *object = nullptr;
            return px::driver::kNoInterface;
        }
        *object = this;
        addRef();
        return px::driver::kOk;
    }
    std::uint32_t addRef() override { return ++m_references; }
    std::uint32_t release() override { return --m_references; }
    px::driver::PxResult notify(std::int32_t event, void *data) override { return m_rule(event, data); }

private:
    px::driver::PxGuid m_iid;
    Rule m_rule;
    std::atomic<std::uint32_t> m_references{1};
};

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
    BridgeObserver<px::driver::IUsbBulkPortObserver> m_observer;
    QMutex m_mutex;
    QByteArray m_pending;
    MyEventDriver *m_driver;
    std::function<void(const QByteArray &)> m_work;
};
