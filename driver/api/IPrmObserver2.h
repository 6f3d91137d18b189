#pragma once

#include <cstdint>

namespace px::driver {

/// Told by a model plug-in object when a value it holds changed (attached per element and sub).
class IPrmObserver2
{
public:
    /// A value changed; `text` is the element's text for text elements, empty for numbers.
    virtual void parameterChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value,
                                  const char *text) = 0;
    /// A value's range or default changed.
    virtual void parameterRangeChanged(std::uint16_t element, std::uint16_t sub, std::int32_t value,
                                       std::int32_t minimum, std::int32_t maximum,
                                       std::int32_t defaultValue, const char *text) = 0;

protected:
    ~IPrmObserver2() = default;
};

} // namespace px::driver
