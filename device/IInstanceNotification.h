/*
 * Declares the calls by which an Instance passes changes on to its registered observers. Instance
 * makes them while walking its observer list, so an implementation must not add or remove
 * observers of that instance from inside a call.
 */
#pragma once

#include <cstdint>

class Instance;

/// What an instance reports to the object that mirrors its device (the Hardware object).
class IInstanceNotification
{
public:
    virtual void audioActive(bool active) = 0;
    virtual void firmwareVersion(const char *text) = 0;
    virtual void allDataReceived() = 0;
    virtual void value(std::int32_t value) = 0;
    virtual void sampleRate(std::uint32_t rate) = 0;
    virtual void inputChannels(std::uint16_t count) = 0;
    virtual void outputChannels(std::uint16_t count) = 0;
    virtual void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value, const char *text) = 0;
    virtual void parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value,
                                       std::int32_t minimum, std::int32_t maximum, std::int32_t defaultValue,
                                       const char *text) = 0;
    virtual void meterLevels(const std::int32_t *entries, std::uint32_t count) = 0;
    virtual void meterValues(const std::int32_t *entries, std::uint32_t count) = 0;
    virtual void firstFunctionResult(std::int32_t value) = 0;
    virtual void secondFunctionResult(std::int32_t value) = 0;
    virtual void thirdFunctionResult() = 0;
    virtual void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) = 0;
    virtual void modelIdRequest(std::uint16_t value) = 0;
    // Sent from the instance's destructor: the receiver must drop its pointer and not use the
    // instance afterwards.
    virtual void instanceGone(Instance *instance) = 0;
    virtual void portStatusChangeBegins() = 0;
    // In Hardware, `group` selects the status kind and `index` the value within that kind.
    virtual void portEnable(int group, int index, std::int32_t value) = 0;
    virtual void portType(int group, int index, std::int32_t value) = 0;
    virtual void portStatusChangeEnds() = 0;

protected:
    // Protected and not virtual: an observer cannot be deleted through this interface.
    ~IInstanceNotification() = default;
};
