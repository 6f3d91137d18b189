/*
 * Represents one attached unit: it keeps the latest bus information, tells observers when that
 * changes and creates port connections on request. The mutex guards both the information and the
 * observer list, and observers are called or released only after it is unlocked.
 */
#include "BulkDevice.h"

#include "BulkPort.h"
#include "ObserverList.h"

#include <cstring>

namespace px::driver {

namespace {

void copyText(const QString &text, char16_t (&target)[256])
{
    // 255 units leave room for the terminator: a 300-unit text is cut to 255 and target[255]
    // becomes 0.
    const qsizetype length = std::min<qsizetype>(text.size(), 255);
    std::memcpy(target, text.utf16(), std::size_t(length) * sizeof(char16_t));
    target[length] = 0;
}

} // namespace

BulkDevice::BulkDevice(const QString &socketPath, const VirtualBus::DeviceInfo &info, QThread *serviceThread,
                       BusWatcher *watcher)
    : m_path(socketPath), m_thread(serviceThread), m_watcher(watcher), m_info(info)
{
}

BulkDevice::~BulkDevice()
{
    detachAll();
}

QString BulkDevice::name() const
{
    const QMutexLocker locker(&m_mutex);
    return m_info.name;
}

VirtualBus::DeviceInfo BulkDevice::info() const
{
    const QMutexLocker locker(&m_mutex);
    return m_info;
}

void BulkDevice::updateInfo(const VirtualBus::DeviceInfo &info)
{
    QList<IUsbBulkDevObserver *> observers;
    {
        const QMutexLocker locker(&m_mutex);
        m_info = info;
        observers = m_observers;
        // The extra reference keeps each observer alive if it is detached while the notifications
        // run.
        for (IUsbBulkDevObserver *observer : observers)
            observer->addRef();
    }
    // Runs without the mutex, so an observer can call information() or attachObserver() from its
    // callback.
    for (IUsbBulkDevObserver *observer : observers) {
        observer->notify(kEventDeviceStateChanged, nullptr);
        observer->release();
    }
}

void BulkDevice::detachAll()
{
    QList<IUsbBulkDevObserver *> observers;
    {
        const QMutexLocker locker(&m_mutex);
        // Emptying the list under the lock means a second call, such as the destructor's, releases
        // nothing twice.
        observers.swap(m_observers);
    }
    for (IUsbBulkDevObserver *observer : observers)
        observer->release();
}

PxResult BulkDevice::queryInterface(const PxGuid &iid, void **object)
{
    // No own identifier is passed, so only kIidUnknown is answered.
    return offerInterface(iid, object);
}

PxResult BulkDevice::portCount(std::uint32_t *count)
{
    if (!count)
        return kPointer;
    *count = 1;
    return kOk;
}

PxResult BulkDevice::port(std::uint32_t index, IUsbBulkPort **port)
{
    if (!port)
        return kPointer;
    *port = nullptr;
    // Index 0 is the only port, matching portCount. Each successful call makes a new port object,
    // whose reference belongs to the caller.
    if (index != 0)
        return kInvalidArgument;
    *port = new BulkPort(m_path, m_thread, m_watcher);
    return kOk;
}

PxResult BulkDevice::attachObserver(std::int32_t attach, IUsbBulkDevObserver *observer)
{
    if (!observer)
        return kPointer;
    const QMutexLocker locker(&m_mutex);
    attachToList(m_observers, attach != 0, observer);
    return kOk;
}

PxResult BulkDevice::information(PxDeviceInformation *information)
{
    if (!information)
        return kPointer;
    // Working from one locked copy keeps the fields consistent if updateInfo runs meanwhile.
    const VirtualBus::DeviceInfo info = this->info();
    *information = PxDeviceInformation{};
    information->vendorId = info.vendorId;
    information->productId = info.productId;
    copyText(info.name, information->name);
    information->sampleRate = info.sampleRate;
    information->inputChannels = info.inputChannels;
    information->outputChannels = info.outputChannels;
    information->audioActive = info.audioActive;
    copyText(QStringLiteral("StackID=%1").arg(info.stack), information->stack);
    return kOk;
}

} // namespace px::driver
