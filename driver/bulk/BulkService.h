#pragma once

#include "VirtualBus.h"

#include "api/IUsbBulk.h"
#include "RefCountedObject.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

namespace px::driver {

class BulkDevice;
class BusWatcher;

/// The bulk service of the virtual bus: the units found as sockets in one folder. It runs its own
/// thread, from which every notification comes.
class BulkService final : public RefCountedObject<IUsbBulkService>
{
public:
    /// A service over the units of a folder; with an empty folder, a service that lists nothing.
    /// The units already on the bus are listed when the constructor returns (as a USB service
    /// knows the attached devices), unless they take longer than kSettleMs to tell who they are.
    explicit BulkService(const QString &folder);
    static constexpr int kSettleMs = 3000;

    PxResult queryInterface(const PxGuid &iid, void **object) override;

    PxResult devices(std::uint32_t *count, std::uint8_t **records) override;
    PxResult device(std::uint32_t index, IUsbBulkDevice **device) override;
    PxResult attachObserver(std::int32_t attach, IUsbBulkObserver *observer) override;

    // From the service thread.
    void addDevice(const QString &path, const VirtualBus::DeviceInfo &info);
    void updateDevice(const QString &path, const VirtualBus::DeviceInfo &info);
    void removeDevice(const QString &path);

private:
    ~BulkService() override;
    void notifyListChanged();

    QThread m_thread;
    BusWatcher *m_watcher = nullptr;
    QSemaphore m_settled;
    QMutex m_mutex;
    QList<BulkDevice *> m_devices;
    QList<IUsbBulkObserver *> m_observers;
};

} // namespace px::driver
