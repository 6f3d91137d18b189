// Random bytes as port data: the frame splitter and decoder must take whatever a unit (or a broken
// cable) delivers without reading out of bounds, and every frame they accept must decode.

#include "protocol/MessageCodes.h"
#include "protocol/WireFormat.h"

#include <cstdlib>
#include <vector>

namespace {

// Random bytes rarely make a frame with a valid checksum, so half of the inputs are turned into
// well-formed frames first, followed by the rest of the input as damage or further frames.
std::vector<std::uint8_t> stream(const std::uint8_t *data, std::size_t size)
{
    using namespace px::protocol;
    if (size < 4 || !(data[0] & 0x80))
        return std::vector<std::uint8_t>(data, data + size);
    Message message;
    message.code = std::uint16_t(256 + (data[1] | (data[2] << 8)) % 300);
    if (!code::isKnown(message.code))
        message.code = code::kValues;
    const std::size_t arguments = data[3] % 5;
    for (std::size_t i = 0; i < arguments; ++i)
        message.arguments.push_back(std::int32_t(data[3] * 2654435761u * (i + 1)));
    const std::size_t dataLength = std::min<std::size_t>(size - 4, data[1]);
    message.data.assign(data + 4, data + 4 + dataLength);
    std::vector<std::uint8_t> bytes = WireFormat::encode(message);
    // Flip one byte of the frame, chosen by the input, on odd lengths.
    if (!bytes.empty() && (data[2] & 1))
        bytes[data[2] % bytes.size()] ^= std::uint8_t(data[3] | 1);
    bytes.insert(bytes.end(), data + 4 + dataLength, data + size);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *input, std::size_t inputSize)
{
    using px::protocol::WireFormat;
    const std::vector<std::uint8_t> bytes = stream(input, inputSize);
    const std::uint8_t *data = bytes.data();
    const std::size_t size = bytes.size();
    // The first byte splits the input into deliveries, as the port hands data over in pieces.
    const std::size_t delivery = inputSize ? std::size_t(input[0] % 64) + 1 : 1;
    std::vector<std::uint8_t> buffer;
    for (std::size_t at = 0; at < size; at += delivery) {
        buffer.insert(buffer.end(), data + at, data + std::min(size, at + delivery));
        while (true) {
            const WireFormat::Scan scan = WireFormat::scan(buffer.data(), buffer.size());
            if (scan.consumed > buffer.size())
                std::abort();
            if (scan.complete) {
                const auto message = WireFormat::decode(buffer.data() + scan.offset, scan.length);
                if (!message || WireFormat::encode(*message).size() != scan.length)
                    std::abort(); // an accepted frame must decode and encode back alike
            }
            buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(scan.consumed));
            if (!scan.complete)
                break;
        }
    }
    WireFormat::decode(data, size);
    return 0;
}
