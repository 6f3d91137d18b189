/*
 * Ties the notifications of an instance to value objects that callers look up by index or kind.
 * The owner constructs the object, calls init, and then reads through the lookup methods while the
 * notification overrides keep the values current. The object is also the IPluginAccess given to
 * the two spec containers, which reach the plug-in object and its tables through it.
 */
#pragma once

#include "IInstanceNotification.h"
#include "IPluginAccess.h"
#include "NumSpecContainer.h"
#include "StrSpecContainer.h"

#include <functional>
#include <memory>

class FunctionValueController;
class Instance;
class MeterValueController;
class MyValue;
class PrmValueController;
class QObject;
class StatusValueController;

/// The system's view of the current device: its model's table values and the four controllers
/// that mirror its parameters, meters, status and function results as values, fed by the reports
/// of its instance.
class Hardware : public IInstanceNotification, public px::device::IPluginAccess
{
public:
    /// Values are children of `valueParent`; `allData` is called when the unit sent all its data.
    Hardware(Instance *instance, QObject *valueParent, std::function<void()> allData = {});
    virtual ~Hardware();

    /// Builds everything; false at the first step that fails.
    bool init();
    /// Undoes init, the status controller first.
    void teardown();

    // Null once the instance has announced its end through instanceGone.
    Instance *instance() const { return m_instance; }
    px::driver::IModelPlugin *plugin() const override;
    px::driver::ISpecTables *specTables() const override;

    // The lookups from here to functionValue answer 0, false or null while the part they need is
    // not built.
    int numberSpecCount(int row) const;
    bool numberSpecElement(std::uint16_t &value, int row, int position) const;
    bool stringSpecElement(const char *&value, int row, int position) const;
    MyValue *parameterValue(int index, int sub) const;
    MyValue *meterValue(int index, int channel, int sub) const;
    MyValue *statusValue(int kind, int index) const;
    MyValue *functionValue(int kind) const;
    void toggleStatus(int kind);

    // Borrowed pointers: null until init has built the controller, and not to be kept past
    // teardown, which destroys it.
    PrmValueController *parameters() const { return m_parameters.get(); }
    MeterValueController *meters() const { return m_meters.get(); }

    void audioActive(bool active) override;
    void firmwareVersion(const char *text) override;
    void allDataReceived() override;
    void value(std::int32_t value) override;
    void sampleRate(std::uint32_t rate) override;
    void inputChannels(std::uint16_t count) override;
    void outputChannels(std::uint16_t count) override;
    void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text) override;
    void parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::int32_t minimum,
                               std::int32_t maximum, std::int32_t defaultValue, const char *text) override;
    void meterLevels(const std::int32_t *entries, std::uint32_t count) override;
    void meterValues(const std::int32_t *entries, std::uint32_t count) override;
    void firstFunctionResult(std::int32_t value) override;
    void secondFunctionResult(std::int32_t value) override;
    void thirdFunctionResult() override;
    void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) override;
    void modelIdRequest(std::uint16_t value) override;
    void instanceGone(Instance *instance) override;
    void portStatusChangeBegins() override;
    void portEnable(int group, int index, std::int32_t value) override;
    void portType(int group, int index, std::int32_t value) override;
    void portStatusChangeEnds() override;

private:
    // The common way in for numeric status reports; without a status controller the report is
    // dropped.
    void setStatus(int kind, int index, std::int32_t value);

    // Not owned, and cleared by instanceGone so that no later call uses a destroyed instance.
    Instance *m_instance;
    // Not owned; init hands it to each controller.
    QObject *m_valueParent;
    // May be empty, so allDataReceived tests it before the call.
    std::function<void()> m_allData;
    std::unique_ptr<px::device::NumSpecContainer> m_numbers;
    std::unique_ptr<px::device::StrSpecContainer> m_strings;
    // init creates the controllers in this order. Null means not built or already torn down, and
    // the forwarding methods rely on that.
    std::unique_ptr<PrmValueController> m_parameters;
    std::unique_ptr<MeterValueController> m_meters;
    std::unique_ptr<StatusValueController> m_status;
    std::unique_ptr<FunctionValueController> m_functions;
};
