#pragma once

#include "PxResult.h"

#include <cstdint>

namespace px::driver {

/// The instance's message handler as a model plug-in object sees it: the way to the unit.
class IMessageHandler
{
public:
    /// The USB product identifier of the unit the handler talks to.
    virtual std::uint16_t productId() const = 0;
    /// Sends one complete frame to the unit; the handler does not keep `frame`.
    virtual PxResult sendFrame(const std::uint8_t *frame, std::uint32_t length) = 0;

protected:
    ~IMessageHandler() = default;
};

} // namespace px::driver
