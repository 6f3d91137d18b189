/*
 * Keeps the list of units found on the virtual bus and hands it out as flat records or as counted
 * device objects. A BusWatcher on the service's own thread reports arrivals, changed information
 * and departures through addDevice, updateDevice and removeDevice, while clients may ask from
 * other threads, so m_mutex guards both lists. Observers are told of a changed list after the
 * mutex is released. Construction waits for the first scan, and destruction takes the watcher down
 * before the lists are released.
 */
#include "BulkService.h"

#include "BulkDevice.h"
#include "BusWatcher.h"
#include "ObserverList.h"

#include "api/TaskMemory.h"

#include <QMetaObject>

#include <cstring>

namespace px::driver {

BulkService::BulkService(const QString &folder)
{
    m_thread.setObjectName(QStringLiteral("PX bulk service"));
    m_watcher = new BusWatcher(*this, folder, &m_settled);
    m_watcher->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_watcher, &BusWatcher::start, Qt::QueuedConnection);
    // Units that miss this wait are not lost: they come in later through addDevice like any new
    // arrival.
    m_settled.tryAcquire(1, kSettleMs);
}

BulkService::~BulkService()
{
    // Both calls block until the service thread has run them, so the last reference must not be
    // released on that thread, which would then wait for itself. Stopping removes the listed
    // devices; the watcher is deleted where its sockets and notifier live.
    QMetaObject::invokeMethod(m_watcher, &BusWatcher::stop, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(m_watcher, [this] { delete m_watcher; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    for (IUsbBulkObserver *observer : std::as_const(m_observers))
        observer->release();
    for (BulkDevice *device : std::as_const(m_devices)) {
        device->detachAll();
        device->release();
    }
}

PxResult BulkService::queryInterface(const PxGuid &iid, void **object)
{
    return offerInterface(iid, object, kIidUsbBulkService);
}

PxResult BulkService::devices(std::uint32_t *count, std::uint8_t **records)
{
    if (!count || !records)
        return kPointer;
    const QMutexLocker locker(&m_mutex);
    auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(std::size_t(m_devices.size()) * kDeviceRecordSize));
    if (!buffer)
        return kOutOfMemory;
    std::memset(buffer, 0, std::size_t(m_devices.size()) * kDeviceRecordSize);
    for (qsizetype i = 0; i < m_devices.size(); ++i) {
        std::uint8_t *record = buffer + std::size_t(i) * kDeviceRecordSize;
        const VirtualBus::DeviceInfo info = m_devices[i]->info();
        std::memcpy(record + kDeviceRecordVendorOffset, &info.vendorId, 2);
        std::memcpy(record + kDeviceRecordProductOffset, &info.productId, 2);
        // At most kDeviceRecordNameLength - 1 UTF-16 units of two bytes are copied, so a longer
        // name is cut and the zeroed buffer still ends it.
        const qsizetype length = std::min<qsizetype>(info.name.size(), kDeviceRecordNameLength - 1);
        std::memcpy(record + kDeviceRecordNameOffset, info.name.utf16(), std::size_t(length) * 2);
    }
    *count = std::uint32_t(m_devices.size());
    *records = buffer;
    return kOk;
}

PxResult BulkService::device(std::uint32_t index, IUsbBulkDevice **device)
{
    if (!device)
        return kPointer;
    // The reference is taken under the lock, or removeDevice could release the device between the
    // lookup and addRef.
    const QMutexLocker locker(&m_mutex);
    *device = nullptr;
    if (index >= std::uint32_t(m_devices.size()))
        return kInvalidArgument;
    *device = m_devices[qsizetype(index)];
    (*device)->addRef();
    return kOk;
}

PxResult BulkService::attachObserver(std::int32_t attach, IUsbBulkObserver *observer)
{
    if (!observer)
        return kPointer;
    const QMutexLocker locker(&m_mutex);
    attachToList(m_observers, attach != 0, observer);
    return kOk;
}

void BulkService::addDevice(const QString &path, const VirtualBus::DeviceInfo &info)
{
    {
        const QMutexLocker locker(&m_mutex);
        // The list owns the reference the new device starts with; removeDevice or the destructor
        // gives it back.
        m_devices.append(new BulkDevice(path, info, &m_thread, m_watcher));
    }
    notifyListChanged();
}

void BulkService::updateDevice(const QString &path, const VirtualBus::DeviceInfo &info)
{
    BulkDevice *found = nullptr;
    {
        const QMutexLocker locker(&m_mutex);
        for (BulkDevice *device : std::as_const(m_devices)) {
            if (device->socketPath() == path) {
                found = device;
                found->addRef();
                break;
            }
        }
    }
    if (!found)
        return;
    found->updateInfo(info);
    found->release();
}

void BulkService::removeDevice(const QString &path)
{
    BulkDevice *removed = nullptr;
    {
        const QMutexLocker locker(&m_mutex);
        for (qsizetype i = 0; i < m_devices.size(); ++i) {
            if (m_devices[i]->socketPath() == path) {
                removed = m_devices.takeAt(i);
                break;
            }
        }
    }
    if (!removed)
        return;
    // Clients may still hold the device, so it is silenced before the list's reference goes.
    removed->detachAll();
    removed->release();
    notifyListChanged();
}

void BulkService::notifyListChanged()
{
    // Observers are called from a copy, with a reference on each. One that calls devices() or
    // detaches inside notify would deadlock if m_mutex were still held, and a detach meanwhile
    // cannot destroy an observer still to be called.
    QList<IUsbBulkObserver *> observers;
    {
        const QMutexLocker locker(&m_mutex);
        observers = m_observers;
        for (IUsbBulkObserver *observer : observers)
            observer->addRef();
    }
    for (IUsbBulkObserver *observer : observers) {
        observer->notify(kEventDeviceListChanged, nullptr);
        observer->release();
    }
}

} // namespace px::driver

px::driver::PxResult pxCreateBulkService(const px::driver::PxGuid &classId, const px::driver::PxGuid &iid,
                                         void **object)
{
    using namespace px::driver;
    if (!object)
        return kPointer;
    *object = nullptr;
    QString folder;
    if (classId == kClsidUsbBulkService)
        folder = VirtualBus::defaultFolder();
    else if (classId != kClsidUsbBulkServiceLegacy)
        return kClassNotAvailable;
    auto *service = new BulkService(folder);
    const PxResult result = service->queryInterface(iid, object);
    // Gives up the creation reference: the interface handed out keeps the service alive, and after
    // a refused iid nobody holds it.
    service->release();
    return result;
}
