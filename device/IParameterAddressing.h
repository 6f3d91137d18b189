#pragma once

#include <cstdint>

namespace px::driver {
class IModelPlugin;
}

/// What a parameter value's text representation needs from its controller: the device address
/// behind a key, and the plug-in object that converts.
class IParameterAddressing
{
public:
    virtual bool addressOf(std::int32_t key, std::uint16_t &element, std::uint16_t &sub) const = 0;
    virtual px::driver::IModelPlugin *plugin() const = 0;

protected:
    ~IParameterAddressing() = default;
};
