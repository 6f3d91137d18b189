#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace px::protocol {

/// One message of the wire protocol: a code, up to four arguments and a data block.
struct Message
{
    std::uint16_t code = 0;
    std::vector<std::int32_t> arguments;
    std::vector<std::uint8_t> data;

    friend bool operator==(const Message &a, const Message &b)
    {
        return a.code == b.code && a.arguments == b.arguments && a.data == b.data;
    }
};

/// Frames of the wire protocol between the model plug-in and the unit.
///
/// A frame is a start byte 0xB5, three 7-bit bytes of body length, the body packed into 7-bit
/// bytes, and a CRC-16 of the packed body in three 7-bit bytes. Apart from the start byte no byte
/// has its high bit set, so frames can be found again after damage, and they never contain the
/// status bytes of the firmware updater's system-exclusive messages (and those never contain 0xB5).
class WireFormat
{
public:
    static constexpr std::uint8_t kStartByte = 0xB5;
    static constexpr std::size_t kMaxArguments = 4;
    static constexpr std::size_t kMaxDataLength = 1u << 20;

    /// The frame of a message; empty for an unknown code or a message beyond the limits above.
    static std::vector<std::uint8_t> encode(const Message &message);

    struct Scan
    {
        bool complete = false;     ///< a whole, undamaged frame was found
        std::size_t offset = 0;    ///< where it starts
        std::size_t length = 0;    ///< its length
        std::size_t consumed = 0;  ///< bytes before this that can be dropped (including the frame)
    };
    /// Finds the next whole, undamaged frame of a known code. Noise, damaged, cut-short and unknown
    /// frames before it are skipped; an incomplete frame at the end is left for more data.
    static Scan scan(const std::uint8_t *data, std::size_t length);

    /// The message of a frame that scan() found; nothing for anything else.
    static std::optional<Message> decode(const std::uint8_t *frame, std::size_t length);
};

} // namespace px::protocol
