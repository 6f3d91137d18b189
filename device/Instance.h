#pragma once

#include "AsyncHandler.h"
#include "HandlerObservers.h"
#include "IInstanceNotification.h"
#include "MyEventDriver.h"

#include "api/IModelPluginNotification.h"
#include "api/IPrmObserver2.h"
#include "api/ISpecTables.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

/// One attached unit bound to its model plug-in object: reads and writes go to the plug-in's
/// memory image, device commands to the unit, and everything the unit and the plug-in report goes
/// to the instance's observers (the Hardware object), on the GUI thread.
class Instance : public px::driver::IPrmObserver2,
                 public px::driver::IModelPluginNotification,
                 public IMeterObserver,
                 public IStatusObserver,
                 public IFunctionObserver,
                 public MyEventHandler
{
public:
    /// What the unit told about itself.
    struct Attributes
    {
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
        QString name;
        std::uint32_t sampleRate = 0;
        std::uint16_t inputChannels = 0;
        std::uint16_t outputChannels = 0;
        bool audioActive = false;
        int stack = -1;
    };

    /// Takes a reference to the plug-in object and to the device.
    Instance(px::driver::IModelPlugin *plugin, std::uint16_t position, int serviceIndex,
             px::driver::IUsbBulkDevice *device, const QString &deviceName);
    virtual ~Instance();

    /// Binds the plug-in object, the message handler and the device; false leaves the instance
    /// unusable (its reads answer false).
    bool attach();
    void detach();

    void addObserver(IInstanceNotification *observer);
    void removeObserver(IInstanceNotification *observer);

    px::driver::IModelPlugin *plugin() const { return m_attached ? m_plugin : nullptr; }
    px::driver::ISpecTables *specTables() const { return m_attached ? m_tables : nullptr; }
    QString deviceName() const { return m_name; }
    Attributes attributes() const { return m_attributes; }
    QByteArray firmwareVersion() const { return m_firmware; }
    std::uint16_t pluginPosition() const { return m_position; }
    int serviceIndex() const { return m_serviceIndex; }

    // Thin calls of the plug-in object at (element, sub); false without one.
    bool read(std::uint16_t element, std::uint16_t sub, std::int32_t &value, std::uint16_t position = 0) const;
    bool write(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::uint16_t position, bool send);
    bool writeRecords(const std::vector<px::driver::PxWriteRecord> &records);
    bool range(std::uint16_t element, std::uint16_t sub, std::int32_t &minimum, std::int32_t &maximum) const;
    bool defaultValue(std::uint16_t element, std::uint16_t sub, std::int32_t &value) const;

    /// A device command (Part of the wire protocol's commands): code and up to four arguments.
    bool sendCommand(std::uint16_t code, const std::vector<std::int32_t> &arguments = {});

    // What the plug-in object and the handler report.
    void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text) override;
    void parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::int32_t minimum,
                               std::int32_t maximum, std::int32_t defaultValue, const char *text) override;
    void modelSelected(unsigned) override {}
    void memoryImageReplaced() override {}
    void meterLevels(const std::int32_t *entries, std::uint32_t count) override;
    void meterValues(const std::int32_t *entries, std::uint32_t count) override;
    void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) override;
    void modelIdRequest(std::uint16_t value) override;
    void functionResult(int which, std::int32_t argument) override;
    void handle(MyEvent *event) override;

private:
    void deviceStateChanged();
    void firmwareReceived(const QByteArray &text);
    template <typename Call>
    void tellObservers(Call call);

    px::driver::IModelPlugin *m_plugin;
    px::driver::ISpecTables *m_tables = nullptr;
    std::uint16_t m_position;
    int m_serviceIndex;
    px::driver::IUsbBulkDevice *m_device;
    QString m_name;
    Attributes m_attributes;
    QByteArray m_firmware;
    MyEventDriver m_driver{this};
    std::unique_ptr<AsyncHandler> m_handler;
    QList<IInstanceNotification *> m_observers;
    bool m_attached = false;
};
