/*
 * Keeps one Instance for each listed USB unit that a plug-in serves, and tells observers as units
 * come and go. start opens two bulk services and asks for a first scan; later list changes arrive
 * through the bridge, whose event reaches handle and ends in processDeviceList. That method
 * compares a fresh list with the previous one and adds or removes instances by the difference.
 * Each list entry owns a device reference, which is separate from the one the Instance holds.
 */
#include "InstanceManager.h"

#include "DeviceLog.h"
#include "Instance.h"

#include "api/TaskMemory.h"

#include <cstring>

using namespace px::driver;

InstanceManager::InstanceManager(const QString &pluginFolder) : m_folder(pluginFolder) {}

InstanceManager::~InstanceManager()
{
    stop();
}

// False for null or an observer already present. Instances that exist by now are not announced to
// a newcomer.
bool InstanceManager::addObserver(IInstanceAddRemoveNotification *observer)
{
    if (!observer || m_observers.contains(observer))
        return false;
    m_observers.append(observer);
    return true;
}

void InstanceManager::removeObserver(IInstanceAddRemoveNotification *observer)
{
    m_observers.removeAll(observer);
}

void InstanceManager::start()
{
    if (!m_factory)
        m_factory = std::make_unique<MemApiFactory>(m_folder);
    // A second start keeps the bridge and services and just asks for another scan. The bridge has
    // to exist before the services, since they are given its observer.
    if (!m_bridge) {
        m_bridge = std::make_unique<BulkNotificationBridge>(&m_driver, [this] { processDeviceList(); });
        const PxGuid classes[2] = {kClsidUsbBulkService, kClsidUsbBulkServiceLegacy};
        for (int i = 0; i < 2; ++i) {
            // A class that cannot be created leaves its slot empty; the other still works.
            if (succeeded(pxCreateBulkService(classes[i], kIidUsbBulkService, reinterpret_cast<void **>(&m_services[i]))))
                m_services[i]->attachObserver(1, m_bridge->observer());
            else
                qCWarning(lcDevice) << "USB bulk service" << i << "cannot be created";
        }
    }
    // Asks for a scan by hand, so that units already plugged in are found without waiting for a
    // change.
    m_bridge->notify(kEventDeviceListChanged, nullptr);
}

void InstanceManager::stop()
{
    // Observers are told while the instance is still attached, so they can let go of it before it
    // is destroyed.
    for (Instance *instance : std::as_const(m_instances)) {
        for (IInstanceAddRemoveNotification *observer : std::as_const(m_observers))
            observer->instanceRemoved(instance);
        instance->detach();
        delete instance;
    }
    m_instances.clear();
    for (IUsbBulkService *&service : m_services) {
        if (!service)
            continue;
        // A service in a slot implies a bridge, because start creates the bridge first. The
        // observer is withdrawn before the bridge that provides it is destroyed.
        service->attachObserver(0, m_bridge->observer());
        service->release();
        service = nullptr;
    }
    m_bridge.reset();
    releaseAll(m_previous);
    // Goes after the instances, which have by now released the plug-in objects it created.
    m_factory.reset();
}

// The caller must release the returned object; null means no plug-in fits or there is no factory.
IModelPlugin *InstanceManager::findPlugin(std::uint16_t vendor, std::uint16_t product, std::uint16_t *position) const
{
    return m_factory ? m_factory->create(vendor, product, position) : nullptr;
}

void InstanceManager::handle(MyEvent *)
{
    if (m_bridge)
        m_bridge->process();
}

// The caller takes over one device reference per returned entry and must release it, as releaseAll
// does.
QList<InstanceManager::Listed> InstanceManager::listDevices() const
{
    QList<Listed> listed;
    for (int service = 0; service < 2; ++service) {
        if (!m_services[service])
            continue;
        std::uint32_t count = 0;
        std::uint8_t *records = nullptr;
        // A service that fails adds no entries, and the other one is still asked.
        if (failed(m_services[service]->devices(&count, &records)))
            continue;
        for (std::uint32_t i = 0; i < count; ++i) {
            IUsbBulkDevice *device = nullptr;
            std::uint32_t ports = 0;
            if (failed(m_services[service]->device(i, &device)))
                continue;
            if (failed(device->portCount(&ports)) || ports < 1) {
                qCInfo(lcDevice) << "listed device" << i << "of service" << service << "has no port; skipped";
                // The skipped device does not enter the list, so its reference has to be given
                // back here.
                device->release();
                continue;
            }
            // Record i describes device i. The fields are copied with memcpy because the record is
            // plain bytes with no promise of alignment.
            const std::uint8_t *record = records + std::size_t(i) * kDeviceRecordSize;
            Listed entry{};
            std::memcpy(&entry.vendor, record + kDeviceRecordVendorOffset, 2);
            std::memcpy(&entry.product, record + kDeviceRecordProductOffset, 2);
            char16_t name[kDeviceRecordNameLength] = {};
            // Copies one character less than the array holds, so the last one stays zero and the
            // name is terminated.
            std::memcpy(name, record + kDeviceRecordNameOffset, sizeof name - sizeof(char16_t));
            entry.name = QString::fromUtf16(name);
            entry.service = service;
            entry.device = device;
            listed.append(entry);
        }
        pxTaskMemFree(records);
    }
    return listed;
}

void InstanceManager::processDeviceList()
{
    QList<Listed> current = listDevices();
    // Emptying the previous list here makes the comparison below treat each current unit as new.
    // Observers thus see two rounds of changes, first the removals and then the additions.
    if (current == m_previous) {
        // The same list again: a full refresh.
        beginChanges();
        for (const Listed &entry : std::as_const(m_previous))
            removeInstance(entry.name);
        endChanges();
        releaseAll(m_previous);
    }
    beginChanges();
    // With A and B before and B and C now, A is removed, C is added and the instance of B is left
    // alone.
    for (const Listed &entry : std::as_const(m_previous)) {
        if (!current.contains(entry)) {
            qCInfo(lcDevice) << "unit lost:" << entry.name;
            removeInstance(entry.name);
        }
    }
    for (const Listed &entry : std::as_const(current)) {
        if (!m_previous.contains(entry))
            addInstance(entry);
    }
    endChanges();
    // The old references go before the assignment, which hands those of the new list over to
    // m_previous without counting them again.
    releaseAll(m_previous);
    m_previous = current;
}

void InstanceManager::beginChanges()
{
    for (IInstanceAddRemoveNotification *observer : std::as_const(m_observers))
        observer->beginChanges();
}

void InstanceManager::endChanges()
{
    for (IInstanceAddRemoveNotification *observer : std::as_const(m_observers))
        observer->endChanges();
}

void InstanceManager::addInstance(const Listed &entry)
{
    std::uint16_t position = 0;
    IModelPlugin *plugin = findPlugin(entry.vendor, entry.product, &position);
    // The unit still enters m_previous, so it is not tried again until it leaves the list or an
    // unchanged list causes a full refresh.
    if (!plugin) {
        // No plug-in serves it: no instance, no notification.
        qCInfo(lcDevice) << "no plug-in serves" << entry.name << Qt::hex << entry.vendor << entry.product
                         << "; skipped";
        return;
    }
    auto *instance = new Instance(plugin, position, entry.service, entry.device, entry.name);
    plugin->release(); // the instance holds its own reference
    // A failed attach leaves an unusable instance.
    if (instance->attach())
        qCInfo(lcDevice) << "unit found:" << entry.name;
    else
        qCWarning(lcDevice) << "unit" << entry.name << "cannot be attached: its port or plug-in refused";
    // An instance that failed to attach is kept and announced too, so observers must expect its
    // plugin() to be null.
    m_instances.append(instance);
    for (IInstanceAddRemoveNotification *observer : std::as_const(m_observers))
        observer->instanceAdded(instance);
}

// A name without an instance, as for a unit no plug-in serves, changes nothing.
void InstanceManager::removeInstance(const QString &name)
{
    for (qsizetype i = 0; i < m_instances.size(); ++i) {
        Instance *instance = m_instances[i];
        if (instance->deviceName() != name)
            continue;
        // Told before detach, so that observers can drop what they hold while the plug-in object
        // is still reachable.
        for (IInstanceAddRemoveNotification *observer : std::as_const(m_observers))
            observer->instanceRemoved(instance);
        m_instances.removeAt(i);
        instance->detach();
        delete instance;
        return;
    }
}

void InstanceManager::releaseAll(QList<Listed> &list)
{
    for (const Listed &entry : std::as_const(list))
        entry.device->release();
    // Emptied so that the same references cannot be released twice.
    list.clear();
}
