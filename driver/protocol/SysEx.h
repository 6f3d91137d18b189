#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace px::protocol {

/// The system-exclusive messages of the firmware updater, shared by the controller's transport
/// and the unit: framing, the 7-bit encodings of numbers and data, and recognition of a message.
///
/// Short messages: F0, manufacturer, form (0x30 request, 0x10 change or reply), 3E 14 00 70,
/// code, body ..., F7. Bulk messages: F0, manufacturer, 00, 3E, count (two 7-bit halves), 14 00 70,
/// code, body ..., checksum, F7; the count covers the bytes from the 00 after 14 to the last body
/// byte, the checksum is the 7-bit two's complement of their sum.
class SysEx
{
public:
    static constexpr std::uint8_t kStart = 0xF0;
    static constexpr std::uint8_t kEnd = 0xF7;
    static constexpr std::uint8_t kShortRequest = 0x30;
    static constexpr std::uint8_t kShortChange = 0x10;
    static constexpr std::uint8_t kBulk = 0x00;
    /// Bytes before the code of a short message, and of a bulk message.
    static constexpr std::size_t kShortHeader = 7;
    static constexpr std::size_t kBulkHeader = 9;

    using Bytes = std::vector<std::uint8_t>;

    static Bytes shortMessage(std::uint8_t form, std::uint8_t code, const Bytes &body = {});
    static Bytes bulkMessage(std::uint8_t code, const Bytes &body);

    // 7-bit groups, most significant first.
    static void put8(Bytes &out, std::uint8_t value);
    static void put16(Bytes &out, std::uint16_t value);
    static void put32(Bytes &out, std::uint32_t value);
    static std::uint8_t get8(const std::uint8_t *in);
    static std::uint16_t get16(const std::uint8_t *in);
    static std::uint32_t get32(const std::uint8_t *in);
    /// Every 7 bytes become 8: their low seven bits, then their top bits (first byte's at bit 6).
    static void putData(Bytes &out, const std::uint8_t *data, std::size_t length);
    /// The bytes of encoded data; a partial last group gives its whole 7 bytes.
    static Bytes getData(const std::uint8_t *in, std::size_t length);
    static std::size_t encodedSize(std::size_t length) { return (length + 6) / 7 * 8; }

    /// A recognised message: its form, code and body (for bulk messages without the checksum).
    struct Parsed
    {
        bool bulk = false;
        std::uint8_t form = 0;
        std::uint8_t code = 0;
        /// Offset of the body in the message, and its length.
        std::size_t bodyOffset = 0;
        std::size_t bodyLength = 0;
        /// Bulk messages with count bytes: whether count and checksum agree with the bytes.
        bool intact = true;
    };
    /// Recognises a whole message (F0 ... F7) of the manufacturer; nothing for anything else.
    static std::optional<Parsed> parse(const std::uint8_t *message, std::size_t length);

    /// 7-bit two's complement of a byte sum.
    static std::uint8_t checksum7(const std::uint8_t *data, std::size_t length);
    /// 8-bit two's complement of a byte sum (sector and area checksums).
    static std::uint8_t checksum8(const std::uint8_t *data, std::size_t length, std::uint8_t start = 0);

    /// Splits a byte stream into messages; bytes outside F0 ... F7 are skipped, an unfinished
    /// message waits for the next bytes.
    class Splitter
    {
    public:
        /// Oversized messages are dropped; the largest one of the updater is well below this.
        static constexpr std::size_t kMaxMessage = 1 << 20;
        void feed(const std::uint8_t *data, std::size_t length, std::vector<Bytes> &messages);

    private:
        Bytes m_partial;
        bool m_inside = false;
    };
};

} // namespace px::protocol
