/*
 * Binds one USB unit to its plug-in object and fans out what both report to the registered
 * observers. attach fetches the spec tables, sets up the message handler and reads the unit's
 * attributes; detach undoes this, and the destructor calls it. Reads and writes go straight to the
 * plug-in object, while device commands go through the handler. Incoming data takes the other way:
 * an event leads to handle, which lets the handler process its bridges, and the observer methods
 * pass the results on.
 */
#include "Instance.h"

#include <QRegularExpression>

using namespace px::driver;

Instance::Instance(IModelPlugin *plugin, std::uint16_t position, int serviceIndex, IUsbBulkDevice *device,
                   const QString &deviceName)
    : m_plugin(plugin), m_position(position), m_serviceIndex(serviceIndex), m_device(device), m_name(deviceName)
{
    // Both references are held for the instance's whole life, attached or not, and given back in
    // the destructor.
    m_plugin->addRef();
    m_device->addRef();
}

Instance::~Instance()
{
    // Observers hear of the end first, while the instance is still whole; the device and plug-in
    // references go last because detach still uses the plug-in object.
    tellObservers([this](IInstanceNotification *o) { o->instanceGone(this); });
    detach();
    m_device->release();
    m_plugin->release();
}

bool Instance::attach()
{
    if (m_attached)
        return true;
    // Nothing has been acquired yet at this point, so a failure needs no clean-up.
    if (failed(m_plugin->queryInterface(kIidSpecTables, reinterpret_cast<void **>(&m_tables))))
        return false;
    m_handler = std::make_unique<AsyncHandler>(
        m_plugin, &m_driver,
        AsyncHandler::Callbacks{[this] { tellObservers([](IInstanceNotification *o) { o->allDataReceived(); }); },
                                [this](const QByteArray &text) { firmwareReceived(text); },
                                [this] { deviceStateChanged(); }});
    m_handler->addMeterObserver(this);
    m_handler->addStatusObserver(this);
    m_handler->addFunctionObserver(this);
    // The plug-in object gets the handler only if its set-up succeeded. On failure the handler and
    // the tables are dropped here, because detach returns at once while m_attached is false.
    if (!m_handler->setUp(m_device) || failed(m_plugin->attachMessageHandler(m_handler.get()))) {
        m_handler.reset();
        m_tables->release();
        m_tables = nullptr;
        return false;
    }
    m_plugin->attachNotification(this);
    m_attached = true;
    // Runs after m_attached is set, so an observer told of a change can already reach the plug-in
    // object through plugin().
    deviceStateChanged(); // the attributes as the unit has them now
    return true;
}

void Instance::detach()
{
    if (!m_attached)
        return;
    // Cleared first, so that plugin(), specTables() and the read and write calls already refuse
    // while the rest is taken apart.
    m_attached = false;
    // The plug-in object is given null before the handler is destroyed, so that it is not left
    // with a pointer to it.
    m_plugin->attachMessageHandler(nullptr);
    m_plugin->detachNotification(this);
    m_handler.reset(); // the handler stops and is released
    if (m_tables) {
        m_tables->release();
        m_tables = nullptr;
    }
}

void Instance::addObserver(IInstanceNotification *observer)
{
    // Null and duplicates are ignored, so an observer gets each report once.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void Instance::removeObserver(IInstanceNotification *observer)
{
    m_observers.removeAll(observer);
}

template <typename Call>
void Instance::tellObservers(Call call)
{
    // Walks the list itself, not a copy: a called observer must not add or remove observers here.
    for (IInstanceNotification *observer : std::as_const(m_observers))
        call(observer);
}

bool Instance::read(std::uint16_t element, std::uint16_t sub, std::int32_t &value, std::uint16_t position) const
{
    // While detached, the test of m_attached fails first: the plug-in object is not called and
    // `value` stays as it was.
    return m_attached && succeeded(m_plugin->read(element, sub, &value, position));
}

bool Instance::write(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::uint16_t position, bool send)
{
    return m_attached && succeeded(m_plugin->write(element, sub, value, position, 0, send));
}

bool Instance::writeRecords(const std::vector<PxWriteRecord> &records)
{
    return m_attached && succeeded(m_plugin->writeRecords(records.data(), std::uint32_t(records.size())));
}

bool Instance::range(std::uint16_t element, std::uint16_t sub, std::int32_t &minimum, std::int32_t &maximum) const
{
    return m_attached && succeeded(m_plugin->range(element, sub, &minimum, &maximum));
}

bool Instance::defaultValue(std::uint16_t element, std::uint16_t sub, std::int32_t &value) const
{
    return m_attached && succeeded(m_plugin->defaultValue(element, sub, &value));
}

bool Instance::sendCommand(std::uint16_t code, const std::vector<std::int32_t> &arguments)
{
    return m_attached && m_handler && m_handler->sendCommand(code, arguments);
}

void Instance::parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text)
{
    tellObservers([&](IInstanceNotification *o) { o->parameterChanged(element, sub, value, text); });
}

void Instance::parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::int32_t minimum,
                                     std::int32_t maximum, std::int32_t defaultValue, const char *text)
{
    tellObservers([&](IInstanceNotification *o) {
        o->parameterRangeChanged(element, sub, value, minimum, maximum, defaultValue, text);
    });
}

void Instance::meterLevels(const std::int32_t *entries, std::uint32_t count)
{
    tellObservers([&](IInstanceNotification *o) { o->meterLevels(entries, count); });
}

void Instance::meterValues(const std::int32_t *entries, std::uint32_t count)
{
    tellObservers([&](IInstanceNotification *o) { o->meterValues(entries, count); });
}

void Instance::hdmiInformation(const std::uint8_t *bytes, std::uint32_t count)
{
    tellObservers([&](IInstanceNotification *o) { o->hdmiInformation(bytes, count); });
}

void Instance::modelIdRequest(std::uint16_t value)
{
    tellObservers([&](IInstanceNotification *o) { o->modelIdRequest(value); });
}

void Instance::functionResult(int which, std::int32_t argument)
{
    tellObservers([&](IInstanceNotification *o) {
        // 0 and 1 select the first and second result; any other number counts as the third, whose
        // argument is dropped.
        if (which == 0)
            o->firstFunctionResult(argument);
        else if (which == 1)
            o->secondFunctionResult(argument);
        else
            o->thirdFunctionResult();
    });
}

void Instance::handle(MyEvent *)
{
    // The event itself carries nothing used here. Before attach and after detach there is no
    // handler, and the event has no effect.
    if (m_handler)
        m_handler->processBridges();
}

void Instance::firmwareReceived(const QByteArray &text)
{
    if (text == m_firmware)
        return;
    // Stored before the observers are told, so firmwareVersion() already gives the new text inside
    // their calls. The pointer they receive belongs to this member and must be copied to be kept.
    m_firmware = text;
    tellObservers([&](IInstanceNotification *o) { o->firmwareVersion(m_firmware.constData()); });
}

void Instance::deviceStateChanged()
{
    PxDeviceInformation information{};
    // If the unit does not answer, the last known attributes stay and nobody is told.
    if (failed(m_device->information(&information)))
        return;
    // The old set is kept for comparison, and the new one is stored completely before the first
    // report. If the rate goes from 44100 to 48000 and the rest stays, just sampleRate is sent.
    // Changes of ids, name or stack are stored without a report.
    const Attributes before = m_attributes;
    m_attributes.vendorId = information.vendorId;
    m_attributes.productId = information.productId;
    m_attributes.name = QString::fromUtf16(information.name);
    m_attributes.sampleRate = information.sampleRate;
    m_attributes.inputChannels = information.inputChannels;
    m_attributes.outputChannels = information.outputChannels;
    m_attributes.audioActive = information.audioActive;
    static const QRegularExpression stack(QStringLiteral("^StackID=(-?\\d+)$"));
    // A text of "StackID=3" gives 3 and "StackID=-1" gives -1. A text of another form leaves the
    // earlier number in place.
    const auto match = stack.match(QString::fromUtf16(information.stack).left(256));
    if (match.hasMatch())
        m_attributes.stack = match.captured(1).toInt();
    if (m_attributes.sampleRate != before.sampleRate)
        tellObservers([&](IInstanceNotification *o) { o->sampleRate(m_attributes.sampleRate); });
    if (m_attributes.inputChannels != before.inputChannels)
        tellObservers([&](IInstanceNotification *o) { o->inputChannels(m_attributes.inputChannels); });
    if (m_attributes.outputChannels != before.outputChannels)
        tellObservers([&](IInstanceNotification *o) { o->outputChannels(m_attributes.outputChannels); });
    if (m_attributes.audioActive != before.audioActive)
        tellObservers([&](IInstanceNotification *o) { o->audioActive(m_attributes.audioActive); });
}
