#pragma once

#include <cstdint>

// What a message handler routes to, by message code.

/// First (levels) and second (values) meter reports: 32-bit entries, low 16 bits used.
class IMeterObserver
{
public:
    virtual void meterLevels(const std::int32_t *entries, std::uint32_t count) = 0;
    virtual void meterValues(const std::int32_t *entries, std::uint32_t count) = 0;

protected:
    ~IMeterObserver() = default;
};

/// HDMI information and the model identifier.
class IStatusObserver
{
public:
    virtual void hdmiInformation(const std::uint8_t *bytes, std::uint32_t count) = 0;
    virtual void modelIdRequest(std::uint16_t value) = 0;

protected:
    ~IStatusObserver() = default;
};

/// Results of the device functions: save, discard, factory reset.
class IFunctionObserver
{
public:
    virtual void functionResult(int which, std::int32_t argument) = 0;

protected:
    ~IFunctionObserver() = default;
};
