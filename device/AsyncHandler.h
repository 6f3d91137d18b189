#pragma once

#include "BulkDevNotificationBridge.h"
#include "BulkPortNotificationBridge.h"
#include "HandlerObservers.h"

#include "api/IMessageCodec.h"
#include "api/IMessageHandler.h"
#include "api/IModelPlugin.h"

#include <QByteArray>
#include <QList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/// The message handler of an instance: it carries messages between the plug-in object and the
/// unit's bulk pipe, routes what arrives by message code, and drops the unit's echoes of its own
/// writes.
class AsyncHandler : public px::driver::IMessageHandler
{
public:
    /// What the instance itself takes from the handler.
    struct Callbacks
    {
        std::function<void()> allDataReceived;
        std::function<void(const QByteArray &)> firmwareVersion;
        std::function<void()> deviceStateChanged;
    };

    AsyncHandler(px::driver::IModelPlugin *plugin, MyEventDriver *driver, Callbacks callbacks);
    ~AsyncHandler();

    /// Opens the first port of the device that opens, with its device and port bridges.
    bool setUp(px::driver::IUsbBulkDevice *device);
    void stop();

    void addMeterObserver(IMeterObserver *observer) { m_meterObservers.append(observer); }
    void addStatusObserver(IStatusObserver *observer) { m_statusObservers.append(observer); }
    void addFunctionObserver(IFunctionObserver *observer) { m_functionObservers.append(observer); }

    /// A device command: code and up to four arguments.
    bool sendCommand(std::uint16_t code, const std::vector<std::int32_t> &arguments = {});
    /// Runs what the bridges gathered (on the GUI thread).
    void processBridges();
    /// Takes bytes the port delivered: complete frames are routed, an incomplete one waits.
    void receive(const QByteArray &bytes);

    std::uint16_t productId() const override { return m_productId; }
    px::driver::PxResult sendFrame(const std::uint8_t *frame, std::uint32_t length) override;

private:
    struct SentRequest
    {
        std::uint16_t code;
        std::int32_t element;
        std::int32_t sub;
        std::int32_t value;
    };

    void route(const px::driver::PxMessage &message);
    void apply(const px::driver::PxMessage &message);
    /// Removes the queue's entries up to the first that `matches`; false when none does.
    bool matchRequest(const std::function<bool(const SentRequest &)> &matches, bool dropEarlier);
    void remember(const std::uint8_t *frame, std::uint32_t length);

    px::driver::IModelPlugin *m_plugin;
    px::driver::IMessageCodec *m_codec = nullptr;
    MyEventDriver *m_driver;
    Callbacks m_callbacks;
    px::driver::IUsbBulkDevice *m_device = nullptr;
    px::driver::IUsbBulkPort *m_port = nullptr;
    std::unique_ptr<BulkDevNotificationBridge> m_deviceBridge;
    std::unique_ptr<BulkPortNotificationBridge> m_portBridge;
    QList<IMeterObserver *> m_meterObservers;
    QList<IStatusObserver *> m_statusObservers;
    QList<IFunctionObserver *> m_functionObservers;
    QByteArray m_buffer;
    std::deque<SentRequest> m_sent;
    std::uint16_t m_productId = 0;
};
