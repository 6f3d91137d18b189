#pragma once

#include "ParameterSpec.h"

#include <cstdint>
#include <optional>
#include <string>

namespace px::protocol {

/// Converts between a parameter's raw values and the texts people read and type.
class ValueDisplay
{
public:
    /// The display text of a raw value: a plain number in the parameter's unit or an entry name.
    /// Empty for a value outside the range and for record elements.
    static std::string text(const ParameterSpec &spec, std::int32_t value);
    /// The raw value a text stands for. Numbers outside the range are clamped; list parameters
    /// take the nearest entry; names match without regard to case. Garbage gives nothing.
    static std::optional<std::int32_t> value(const ParameterSpec &spec, const std::string &text);
};

} // namespace px::protocol
