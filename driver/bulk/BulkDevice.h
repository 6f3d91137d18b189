#pragma once

#include "VirtualBus.h"

#include "api/IUsbBulk.h"
#include "RefCountedObject.h"

#include <QList>
#include <QMutex>

class QThread;

namespace px::driver {

class BusWatcher;

/// A unit on the virtual bus: its information and its one bulk pipe.
class BulkDevice final : public RefCountedObject<IUsbBulkDevice>
{
public:
    BulkDevice(const QString &socketPath, const VirtualBus::DeviceInfo &info, QThread *serviceThread,
               BusWatcher *watcher);

    QString socketPath() const { return m_path; }
    QString name() const;
    VirtualBus::DeviceInfo info() const;
    /// Called in the service thread when the unit reports new information; tells the observers.
    void updateInfo(const VirtualBus::DeviceInfo &info);
    /// The unit is gone: the observers hear nothing more.
    void detachAll();

    PxResult queryInterface(const PxGuid &iid, void **object) override;

    PxResult portCount(std::uint32_t *count) override;
    PxResult port(std::uint32_t index, IUsbBulkPort **port) override;
    PxResult attachObserver(std::int32_t attach, IUsbBulkDevObserver *observer) override;
    PxResult information(PxDeviceInformation *information) override;

private:
    ~BulkDevice() override;

    const QString m_path;
    QThread *const m_thread;
    BusWatcher *const m_watcher;
    mutable QMutex m_mutex;
    VirtualBus::DeviceInfo m_info;
    QList<IUsbBulkDevObserver *> m_observers;
};

} // namespace px::driver
