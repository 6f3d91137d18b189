#pragma once

#include "BulkNotificationBridge.h"
#include "IInstanceAddRemoveNotification.h"
#include "MemApiFactory.h"
#include "MyEventDriver.h"

#include <QList>
#include <QString>

#include <memory>

class Instance;

/// Finds the connected mixers and keeps one Instance per mixer that a model plug-in serves, in
/// step with the bulk service's device list; tells its observers what changed.
class InstanceManager : public MyEventHandler
{
public:
    explicit InstanceManager(const QString &pluginFolder);
    ~InstanceManager();

    /// Refuses null and an observer already added.
    bool addObserver(IInstanceAddRemoveNotification *observer);
    void removeObserver(IInstanceAddRemoveNotification *observer);

    /// Scans for plug-ins (once), creates the bulk services (once), and posts the first
    /// enumeration, which then runs on this thread as if the service had reported a change.
    void start();
    /// Removes every instance and releases the services and the plug-ins.
    void stop();

    QList<Instance *> instances() const { return m_instances; }
    /// A plug-in object for a device, or null.
    px::driver::IModelPlugin *findPlugin(std::uint16_t vendor, std::uint16_t product, std::uint16_t *position) const;

    void handle(MyEvent *event) override;

private:
    struct Listed
    {
        std::uint16_t vendor;
        std::uint16_t product;
        int service;
        px::driver::IUsbBulkDevice *device;
        QString name;
        bool operator==(const Listed &other) const
        {
            return vendor == other.vendor && product == other.product && service == other.service
                && device == other.device && name == other.name;
        }
    };

    void processDeviceList();
    QList<Listed> listDevices() const;
    void beginChanges();
    void endChanges();
    void addInstance(const Listed &entry);
    void removeInstance(const QString &name);
    static void releaseAll(QList<Listed> &list);

    QString m_folder;
    QList<IInstanceAddRemoveNotification *> m_observers;
    QList<Instance *> m_instances;
    std::unique_ptr<MemApiFactory> m_factory;
    MyEventDriver m_driver{this};
    std::unique_ptr<BulkNotificationBridge> m_bridge;
    px::driver::IUsbBulkService *m_services[2] = {nullptr, nullptr};
    QList<Listed> m_previous;
};
