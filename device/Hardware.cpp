/*
 * Mirrors one device: the reports of its instance come in as notification calls and go on to the
 * controller that holds the matching values. init registers with the instance first, then loads
 * the two spec tables, builds the parameter, meter, status and function controllers, and seeds
 * three status values. Each forwarding method checks its controller for null, so a report that
 * arrives before that controller is built, or after teardown, is dropped.
 */
#include "Hardware.h"

#include "FunctionValueController.h"
#include "Instance.h"
#include "MeterValueController.h"
#include "PrmValueController.h"
#include "StatusValueController.h"

using namespace px::driver;

namespace {

// Status kinds (the status name table).
enum StatusKind {
    AudioActive = 0,
    FirmwareVersion = 1,
    FinishStore = 2,
    SampleRate = 3,
    InputChannels = 4,
    OutputChannels = 5,
    PortStatusChanging = 6,
    // Base of a block of kinds, 7 to 10: portEnable adds its group number to it.
    PortEnable = 7,
    // Base of the block 11 to 14, used by portType in the same way.
    PortType = 11,
    HdmiInformation = 15,
    ModelIdRequest = 16,
};

} // namespace

Hardware::Hardware(Instance *instance, QObject *valueParent, std::function<void()> allData)
    : m_instance(instance), m_valueParent(valueParent), m_allData(std::move(allData))
{
}

Hardware::~Hardware()
{
    teardown();
    // instanceGone clears the pointer, so an instance that was destroyed earlier is not touched
    // here.
    if (m_instance)
        m_instance->removeObserver(this);
}

IModelPlugin *Hardware::plugin() const
{
    // Null when the instance has gone, and also while it is not attached, because Instance hides
    // its plug-in object then.
    return m_instance ? m_instance->plugin() : nullptr;
}

ISpecTables *Hardware::specTables() const
{
    return m_instance ? m_instance->specTables() : nullptr;
}

// A false result leaves the parts built so far in place until teardown or the destructor drops
// them.
bool Hardware::init()
{
    if (!m_instance)
        return false;
    // The instance ignores an observer it already has, so running init again after teardown does
    // not double the reports.
    m_instance->addObserver(this);
    m_numbers = std::make_unique<px::device::NumSpecContainer>(this);
    m_strings = std::make_unique<px::device::StrSpecContainer>(this);
    // The tables come before the controllers, which receive this object and can read the tables
    // through it.
    if (!m_numbers->load() || !m_strings->load())
        return false;
    m_parameters = std::make_unique<PrmValueController>(*this, m_valueParent);
    if (!m_parameters->init())
        return false;
    m_meters = std::make_unique<MeterValueController>(*this, m_valueParent);
    if (!m_meters->init())
        return false;
    m_status = std::make_unique<StatusValueController>(*this, m_valueParent);
    if (!m_status->init())
        return false;
    m_functions = std::make_unique<FunctionValueController>(*this, m_valueParent);
    if (!m_functions->init())
        return false;
    // The instance reports changes, and InstanceManager attaches it before announcing it, so what
    // the unit said during attach has to be fetched here. The values are stored without notifying.
    const Instance::Attributes attributes = m_instance->attributes();
    m_status->findValue(AudioActive, 0)->setValueSilently(attributes.audioActive ? 1 : 0);
    m_status->findValue(SampleRate, 0)->setValueSilently(std::int32_t(attributes.sampleRate));
    m_status->findValue(FirmwareVersion, 0)->setText(m_instance->firmwareVersion(), false);
    return true;
}

// Each controller's own teardown runs before the controller is destroyed, and the tables go last
// because the controllers can reach them through this object. A second call finds null pointers
// and does nothing. The registration with the instance stays until the destructor.
void Hardware::teardown()
{
    if (m_status) {
        m_status->teardown();
        m_status.reset();
    }
    if (m_functions) {
        m_functions->teardown();
        m_functions.reset();
    }
    if (m_meters) {
        m_meters->teardown();
        m_meters.reset();
    }
    if (m_parameters) {
        m_parameters->teardown();
        m_parameters.reset();
    }
    m_strings.reset();
    m_numbers.reset();
}

int Hardware::numberSpecCount(int row) const
{
    return m_numbers ? m_numbers->count(row) : 0;
}

bool Hardware::numberSpecElement(std::uint16_t &value, int row, int position) const
{
    return m_numbers && m_numbers->element(value, row, position);
}

bool Hardware::stringSpecElement(const char *&value, int row, int position) const
{
    return m_strings && m_strings->element(value, row, position);
}

MyValue *Hardware::parameterValue(int index, int sub) const
{
    // The middle argument is fixed at 0, so callers choose the index and sub alone.
    return m_parameters ? m_parameters->findValue(index, 0, sub) : nullptr;
}

MyValue *Hardware::meterValue(int index, int channel, int sub) const
{
    return m_meters ? m_meters->findValue(index, channel, sub) : nullptr;
}

MyValue *Hardware::statusValue(int kind, int index) const
{
    return m_status ? m_status->findValue(kind, index) : nullptr;
}

MyValue *Hardware::functionValue(int kind) const
{
    return m_functions ? m_functions->findValue(kind) : nullptr;
}

void Hardware::toggleStatus(int kind)
{
    if (m_status)
        m_status->toggle(kind);
}

void Hardware::setStatus(int kind, int index, std::int32_t value)
{
    if (m_status)
        m_status->set(kind, index, value);
}

void Hardware::audioActive(bool active)
{
    setStatus(AudioActive, 0, active ? 1 : 0);
}

void Hardware::firmwareVersion(const char *text)
{
    // Null becomes an empty text. QByteArray copies the characters, so the status does not depend
    // on the caller's buffer.
    if (m_status)
        m_status->setText(FirmwareVersion, QByteArray(text ? text : ""));
}

void Hardware::allDataReceived()
{
    if (m_allData)
        m_allData();
}

void Hardware::value(std::int32_t value)
{
    setStatus(FinishStore, 0, value);
}

void Hardware::sampleRate(std::uint32_t rate)
{
    setStatus(SampleRate, 0, std::int32_t(rate));
}

void Hardware::inputChannels(std::uint16_t count)
{
    setStatus(InputChannels, 0, count);
}

void Hardware::outputChannels(std::uint16_t count)
{
    setStatus(OutputChannels, 0, count);
}

void Hardware::parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text)
{
    if (m_parameters)
        m_parameters->reportA(element, sub, value, text);
}

void Hardware::parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t, std::int32_t minimum,
                                     std::int32_t maximum, std::int32_t defaultValue, const char *)
{
    // The report's current value and text are not passed on; just the range and the default go to
    // the controller.
    if (m_parameters)
        m_parameters->reportB(element, sub, minimum, maximum, defaultValue);
}

void Hardware::meterLevels(const std::int32_t *entries, std::uint32_t count)
{
    if (m_meters)
        m_meters->reportA(entries, count);
}

void Hardware::meterValues(const std::int32_t *entries, std::uint32_t count)
{
    if (m_meters)
        m_meters->reportB(entries, count);
}

void Hardware::firstFunctionResult(std::int32_t value)
{
    // Kinds 0, 1 and 2 of the function controller stand for the first, second and third result.
    if (m_functions)
        m_functions->set(0, value);
}

void Hardware::secondFunctionResult(std::int32_t value)
{
    if (m_functions)
        m_functions->set(1, value);
}

void Hardware::thirdFunctionResult()
{
    if (m_functions)
        m_functions->set(2, 0); // the notification is the message
}

void Hardware::hdmiInformation(const std::uint8_t *bytes, std::uint32_t count)
{
    // Each byte becomes its own status value, with its position as the index: the bytes 2, 0, 7
    // set index 0 to 2, index 1 to 0 and index 2 to 7. A count of 0 changes nothing.
    for (std::uint32_t i = 0; i < count; ++i)
        setStatus(HdmiInformation, int(i), bytes[i]);
}

void Hardware::modelIdRequest(std::uint16_t value)
{
    setStatus(ModelIdRequest, 0, value);
}

void Hardware::instanceGone(Instance *instance)
{
    // The controllers and their values stay as they are; from here on plugin() and specTables()
    // return null.
    if (instance == m_instance)
        m_instance = nullptr;
}

void Hardware::portStatusChangeBegins()
{
    // Stays 1 until portStatusChangeEnds sets it back to 0, which brackets the port reports
    // between the two.
    setStatus(PortStatusChanging, 0, 1);
}

void Hardware::portEnable(int group, int index, std::int32_t value)
{
    // Group 2 gives kind 7 + 2 = 9. The group must be 0 to 3, as group 4 would give 11, the first
    // PortType kind.
    setStatus(PortEnable + group, index, value);
}

void Hardware::portType(int group, int index, std::int32_t value)
{
    // Group 3 gives 11 + 3 = 14; group 4 would already be 15, HdmiInformation.
    setStatus(PortType + group, index, value);
}

void Hardware::portStatusChangeEnds()
{
    setStatus(PortStatusChanging, 0, 0);
}
