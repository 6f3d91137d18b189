/*
 * Sends frames to the unit's port and sorts out what comes back. Outgoing frames pass through
 * sendFrame(), which sendCommand() also uses, and those that expect an answer are noted in m_sent.
 * Incoming bytes wait in the port bridge until processBridges() runs; receive() then collects them
 * in m_buffer, cuts frames out with the codec and hands each decoded message to route(). route()
 * checks m_sent to tell an answer to our own write from a change to apply. setUp() must succeed
 * before anything can be written, and stop() undoes it.
 */
#include "AsyncHandler.h"

#include "DeviceLog.h"

#include "api/TaskMemory.h"
#include "protocol/MessageCodes.h"

#include <cstring>

using namespace px::driver;
namespace code = px::protocol::code;

namespace {

// Requests that the unit answers, kept until it does; older ones beyond this are forgotten.
constexpr std::size_t kMaxPendingRequests = 4096;

bool awaitsAnswer(std::uint16_t messageCode)
{
    return messageCode == code::kSetParameter || messageCode == code::kSetRecord || messageCode == code::kWriteBlock
        || messageCode == code::kRequestValue;
}

// A missing argument reads as -1, so short messages can be stored and compared without a length
// check at each use.
std::int32_t argumentOf(const PxMessage &message, int i)
{
    return i < message.argumentCount ? message.arguments[i] : -1;
}

} // namespace

AsyncHandler::AsyncHandler(IModelPlugin *plugin, MyEventDriver *driver, Callbacks callbacks)
    : m_plugin(plugin), m_driver(driver), m_callbacks(std::move(callbacks))
{
    m_plugin->addRef();
    // m_codec stays null when the plug-in offers no codec; setUp() then refuses, so the handler
    // never opens a port.
    m_plugin->queryInterface(kIidMessageCodec, reinterpret_cast<void **>(&m_codec));
}

AsyncHandler::~AsyncHandler()
{
    stop();
    if (m_codec)
        m_codec->release();
    m_plugin->release();
}

// On success the handler holds one port and one reference to the device, both given back by
// stop(). On failure neither is kept.
bool AsyncHandler::setUp(IUsbBulkDevice *device)
{
    if (!device || !m_codec)
        return false;
    PxDeviceInformation information{};
    if (failed(device->information(&information)))
        return false;
    m_productId = information.productId;
    std::uint32_t ports = 0;
    if (failed(device->portCount(&ports)))
        return false;
    // The bridge must exist before the loop, since each attach attempt hands over its observer.
    m_portBridge = std::make_unique<BulkPortNotificationBridge>(m_driver, [this](const QByteArray &bytes) { receive(bytes); });
    for (std::uint32_t i = 0; i < ports && !m_port; ++i) {
        IUsbBulkPort *port = nullptr;
        if (failed(device->port(i, &port)))
            continue;
        // The first port that accepts the observer keeps its reference in m_port, which also ends
        // the loop; a refused port is released at once.
        if (succeeded(port->attachObserver(kPortAttach, m_portBridge->observer())))
            m_port = port;
        else
            port->release();
    }
    if (!m_port) {
        m_portBridge.reset();
        return false;
    }
    m_device = device;
    m_device->addRef();
    m_deviceBridge = std::make_unique<BulkDevNotificationBridge>(m_driver, [this] {
        if (m_callbacks.deviceStateChanged)
            m_callbacks.deviceStateChanged();
    });
    m_device->attachObserver(1, m_deviceBridge->observer());
    return true;
}

// Can be called repeatedly, and before setUp(), because each pointer is cleared once released.
void AsyncHandler::stop()
{
    if (m_port) {
        // Observers live inside the bridges, so both are detached before the bridges are destroyed
        // below.
        m_port->attachObserver(kPortDetach, nullptr);
        m_port->release();
        m_port = nullptr;
    }
    if (m_device) {
        m_device->attachObserver(0, m_deviceBridge->observer());
        m_device->release();
        m_device = nullptr;
    }
    m_deviceBridge.reset();
    m_portBridge.reset();
    // Half a frame or an unanswered request from this connection must not be joined to, or matched
    // with, data of the next one.
    m_buffer.clear();
    m_sent.clear();
}

bool AsyncHandler::sendCommand(std::uint16_t messageCode, const std::vector<std::int32_t> &arguments)
{
    if (!m_codec || !m_port || arguments.size() > 4)
        return false;
    std::uint8_t *frame = nullptr;
    std::uint32_t length = 0;
    if (failed(m_codec->buildMessage(messageCode, arguments.data(), std::uint32_t(arguments.size()), nullptr, 0,
                                     &frame, &length)))
        return false;
    const PxResult result = sendFrame(frame, length);
    pxTaskMemFree(frame); // freed whatever the write's result
    return succeeded(result);
}

PxResult AsyncHandler::sendFrame(const std::uint8_t *frame, std::uint32_t length)
{
    if (!m_port)
        return kNotReady;
    // Noted before the write, so the entry is already there when the answer is routed.
    remember(frame, length);
    // The message path writes a buffer of its own and frees it after the call.
    auto *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(length));
    if (!buffer)
        return kOutOfMemory;
    std::memcpy(buffer, frame, length);
    const PxResult result = m_port->write(kWriteMessage, length, buffer, 0);
    pxTaskMemFree(buffer);
    if (failed(result))
        qCWarning(lcDevice) << "frame of" << length << "bytes refused by the port:" << Qt::hex << std::uint32_t(result);
    return result;
}

// Decodes the outgoing frame again to learn its code and first three arguments, so frames built
// elsewhere are tracked like those of sendCommand(). A frame that does not decode is still sent,
// just not tracked.
void AsyncHandler::remember(const std::uint8_t *frame, std::uint32_t length)
{
    PxMessage message{};
    if (failed(m_codec->decode(frame, length, &message)))
        return;
    // Only the arguments are needed here, but decode() also allocates the data, which the caller
    // must free.
    pxTaskMemFree(message.data);
    if (!awaitsAnswer(message.code))
        return;
    m_sent.push_back({message.code, argumentOf(message, 0), argumentOf(message, 1), argumentOf(message, 2)});
    if (m_sent.size() > kMaxPendingRequests)
        m_sent.pop_front();
}

// Either bridge may be absent, before setUp() or after stop(), and is then skipped.
void AsyncHandler::processBridges()
{
    if (m_deviceBridge)
        m_deviceBridge->process();
    if (m_portBridge)
        m_portBridge->process();
}

void AsyncHandler::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    while (m_codec) {
        std::uint32_t offset = 0, length = 0, consumed = 0;
        const auto *data = reinterpret_cast<const std::uint8_t *>(m_buffer.constData());
        const PxResult found = m_codec->nextFrame(data, std::uint32_t(m_buffer.size()), &offset, &length, &consumed);
        PxMessage message{};
        // Must come before the removal below, because data points into m_buffer. A frame that
        // fails to decode is dropped with its consumed bytes, and the loop goes on to the next.
        const bool decoded = found == kOk && succeeded(m_codec->decode(data + offset, length, &message));
        // Done whatever the search found, so bytes the codec has given up are not scanned again.
        m_buffer.remove(0, qsizetype(consumed));
        if (decoded) {
            route(message);
            pxTaskMemFree(message.data);
        }
        if (found != kOk)
            break; // what is incomplete stays for the next delivery
    }
}

void AsyncHandler::apply(const PxMessage &message)
{
    m_plugin->applyMessage(&message);
}

// Finds the oldest matching request and removes it. With A, B, C queued and B matching,
// dropEarlier leaves only C, as an answer to B means A's will not come; without it A and C stay.
bool AsyncHandler::matchRequest(const std::function<bool(const SentRequest &)> &matches, bool dropEarlier)
{
    for (auto it = m_sent.begin(); it != m_sent.end(); ++it) {
        if (!matches(*it))
            continue;
        // erase() invalidates the iterator, so the method returns straight after it.
        m_sent.erase(dropEarlier ? m_sent.begin() : it, it + 1);
        return true;
    }
    return false;
}

void AsyncHandler::route(const PxMessage &message)
{
    // Meter reports as 32-bit entries, the 16-bit values in their low bits.
    const auto entries = [&message] {
        // Two bytes make one entry, low byte first: 0x34 0x12 becomes 0x1234, or 4660. An odd last
        // byte is ignored, and values are not sign-extended, so they range from 0 to 65535.
        std::vector<std::int32_t> values(message.dataLength / 2);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::int32_t(std::uint32_t(message.data[2 * i]) | (std::uint32_t(message.data[2 * i + 1]) << 8));
        return values;
    };
    switch (message.code) {
    case code::kParameterChanged:
    case code::kValues:
        return apply(message);
    case code::kParameterEcho: {
        // The echo of our own write is not applied again; a different value from the unit is.
        const std::int32_t element = argumentOf(message, 0), sub = argumentOf(message, 1), value = argumentOf(message, 2);
        // A parameter write matches only with the same value: after sending 5, an echo of 5 is
        // dropped, but 7 is applied and the request stays queued. A record write matches on
        // element and sub alone. Earlier entries are kept, so their echoes can still be matched.
        const bool own = matchRequest(
            [&](const SentRequest &sent) {
                return sent.element == element && sent.sub == sub
                    && (sent.code == code::kSetRecord || (sent.code == code::kSetParameter && sent.value == value));
            },
            false);
        if (!own)
            apply(message);
        return;
    }
    case code::kImage:
        // Applied before the callback, so whoever is told that all data arrived finds the plug-in
        // already updated.
        apply(message);
        if (m_callbacks.allDataReceived)
            m_callbacks.allDataReceived();
        return;
    case code::kImageReply:
        // Only tidies the queue; the image is applied whether or not a request matched.
        matchRequest([](const SentRequest &sent) { return sent.code == code::kWriteBlock && sent.element == 5; }, true);
        apply(message);
        if (m_callbacks.allDataReceived)
            m_callbacks.allDataReceived();
        return;
    case code::kValuesReply: {
        // The answer to our own block write lists the block's values, which the plug-in took when
        // it sent the block: applied again, a late answer would undo what was written since.
        bool ownBlock = false;
        // The lambda notes which kind of request matched, since matchRequest() only tells that one
        // did. With a block write and then a value request queued, the first reply is dropped and
        // the second applied. A reply that matches nothing is applied too.
        matchRequest([&ownBlock](const SentRequest &sent) {
            if (sent.code != code::kRequestValue && sent.code != code::kWriteBlock)
                return false;
            ownBlock = sent.code == code::kWriteBlock;
            return true;
        }, true);
        if (!ownBlock)
            apply(message);
        return;
    }
    case code::kMeterLevels: {
        // The observers get a pointer into this local vector, good only during the call.
        const auto values = entries();
        for (IMeterObserver *observer : std::as_const(m_meterObservers))
            observer->meterLevels(values.data(), std::uint32_t(values.size()));
        return;
    }
    case code::kMeterValues: {
        const auto values = entries();
        for (IMeterObserver *observer : std::as_const(m_meterObservers))
            observer->meterValues(values.data(), std::uint32_t(values.size()));
        return;
    }
    case code::kVersion:
        // QByteArray copies the bytes here, which matters because receive() frees the message data
        // once route() returns.
        if (m_callbacks.firmwareVersion)
            m_callbacks.firmwareVersion(QByteArray(reinterpret_cast<const char *>(message.data), qsizetype(message.dataLength)));
        return;
    case code::kSaveDone:
    case code::kDiscardDone:
    case code::kFactoryResetDone:
        // Observers get the code's distance from kSaveDone, so a finished save reports 0;
        // renumbering these codes would change what they receive.
        for (IFunctionObserver *observer : std::as_const(m_functionObservers))
            observer->functionResult(message.code - code::kSaveDone, argumentOf(message, 0));
        return;
    case code::kHdmiInfo:
        for (IStatusObserver *observer : std::as_const(m_statusObservers))
            observer->hdmiInformation(message.data, message.dataLength);
        return;
    case code::kModelId:
        // A message without an argument is reported as 65535, the 16-bit form of -1.
        for (IStatusObserver *observer : std::as_const(m_statusObservers))
            observer->modelIdRequest(std::uint16_t(argumentOf(message, 0)));
        return;
    default:
        return; // a command or an unknown report: nothing for the computer to do
    }
}
