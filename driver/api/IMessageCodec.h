#pragma once

#include "IPxUnknown.h"

#include <cstdint>

namespace px::driver {

/// A decoded message: its code, up to four arguments and a data block (pxTaskMemFree).
struct PxMessage
{
    std::uint16_t code;
    std::uint16_t argumentCount;
    std::int32_t arguments[4];
    std::uint8_t *data;
    std::uint32_t dataLength;
};

/// Builds the frames sent to a unit and finds and decodes the frames it sends back.
class IMessageCodec : public IPxUnknown
{
public:
    /// A frame for (code, arguments, data), in a buffer released with pxTaskMemFree.
    virtual PxResult buildMessage(std::uint16_t code, const std::int32_t *arguments,
                                  std::uint32_t argumentCount, const std::uint8_t *data,
                                  std::uint32_t dataLength, std::uint8_t **frame,
                                  std::uint32_t *frameLength) = 0;
    /// Looks for the next complete, undamaged frame in `buffer`. kOk: found at `frameOffset`
    /// with `frameLength` bytes. kFalse: none complete yet. Either way the first `consumed`
    /// bytes are done with (the frame, or noise and damaged frames before it).
    virtual PxResult nextFrame(const std::uint8_t *buffer, std::uint32_t length,
                               std::uint32_t *frameOffset, std::uint32_t *frameLength,
                               std::uint32_t *consumed) = 0;
    /// Decodes a frame that nextFrame found; `message->data` is released with pxTaskMemFree.
    virtual PxResult decode(const std::uint8_t *frame, std::uint32_t length, PxMessage *message) = 0;

protected:
    ~IMessageCodec() = default;
};

} // namespace px::driver
