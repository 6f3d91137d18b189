/*
 * Turns messages into 7-bit frames and finds them again in a stream of bytes. encode() lays out a
 * raw body, packs it and wraps it in header and CRC. scan() walks a receive buffer and tells where
 * a good frame lies and how much of the buffer is done with; decode() then reads that frame. Both
 * go through checkedMessage(), which checks the CRC over the packed bytes before it unpacks and
 * parses. Nothing is kept between calls, so the caller holds the buffer and drops the consumed
 * bytes.
 */
#include "WireFormat.h"

#include "MessageCodes.h"

#include <cstring>

namespace px::protocol {

namespace {

constexpr std::size_t kHeaderLength = 4;  // start byte and three length bytes
constexpr std::size_t kTrailerLength = 3; // CRC-16 in three 7-bit bytes
// Raw body: code (2), argument count (1), arguments (4 each), data length (4), data.
constexpr std::size_t kMaxBodyLength = 2 + 1 + 4 * WireFormat::kMaxArguments + 4 + WireFormat::kMaxDataLength;

// One extra byte for each started group of seven: 7 raw bytes take 8, 11 take 13. encode() puts
// this number in the header before packing, so it must agree with what pack() appends.
constexpr std::size_t packedLength(std::size_t raw)
{
    return raw + (raw + 6) / 7;
}

// About 1.2 million, which fits the 21 bits of the header's length field. Raising the limits must
// keep it below 2097152.
constexpr std::size_t kMaxPackedLength = packedLength(kMaxBodyLength);

// Polynomial 0x1021, highest bit first, starting from 0xFFFF and without a final XOR. Sender and
// receiver must agree on all of these.
std::uint16_t crc16(const std::uint8_t *data, std::size_t length)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= std::uint16_t(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
    }
    return crc;
}

// Groups of seven bytes become eight: first the seven high bits, then the seven low parts.
void pack(const std::vector<std::uint8_t> &raw, std::vector<std::uint8_t> &out)
{
    // The last group may be short but still gets its high-bits byte: raw 81 02 becomes 01 01 02.
    for (std::size_t group = 0; group < raw.size(); group += 7) {
        const std::size_t count = std::min<std::size_t>(7, raw.size() - group);
        std::uint8_t highBits = 0;
        for (std::size_t i = 0; i < count; ++i)
            highBits |= std::uint8_t((raw[group + i] >> 7) << i);
        out.push_back(highBits);
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(raw[group + i] & 0x7F);
    }
}

std::vector<std::uint8_t> unpack(const std::uint8_t *packed, std::size_t length)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(length);
    for (std::size_t group = 0; group < length; group += 8) {
        const std::uint8_t highBits = packed[group];
        // group is below length, so this cannot wrap. A lone high-bits byte at the end gives a
        // count of 0 and adds nothing.
        const std::size_t count = std::min<std::size_t>(7, length - group - 1);
        for (std::size_t i = 0; i < count; ++i)
            raw.push_back(std::uint8_t(packed[group + 1 + i] | (((highBits >> i) & 1) << 7)));
    }
    return raw;
}

void putLE(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

std::uint32_t getLE(const std::uint8_t *in, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t(in[i]) << (8 * i);
    return value;
}

std::optional<Message> parseBody(const std::vector<std::uint8_t> &body)
{
    if (body.size() < 3)
        return std::nullopt;
    Message message;
    message.code = std::uint16_t(getLE(body.data(), 2));
    if (!code::isKnown(message.code))
        return std::nullopt;
    const std::size_t argumentCount = body[2];
    if (argumentCount > WireFormat::kMaxArguments)
        return std::nullopt;
    std::size_t at = 3;
    // Makes sure that the arguments and the data length field are there before they are read.
    if (body.size() < at + 4 * argumentCount + 4)
        return std::nullopt;
    for (std::size_t i = 0; i < argumentCount; ++i, at += 4)
        message.arguments.push_back(std::int32_t(getLE(body.data() + at, 4)));
    const std::size_t dataLength = getLE(body.data() + at, 4);
    at += 4;
    // The data must fill the rest of the body exactly; both missing and surplus bytes refuse the
    // message.
    if (dataLength != body.size() - at)
        return std::nullopt;
    message.data.assign(body.begin() + std::ptrdiff_t(at), body.end());
    return message;
}

// The body of a frame whose header and trailer check out, or nothing.
std::optional<Message> checkedMessage(const std::uint8_t *frame, std::size_t packed)
{
    const std::uint8_t *body = frame + kHeaderLength;
    const std::uint8_t *trailer = body + packed;
    // Seven, seven and two bits, lowest first: 4D 57 02 stands for 0xABCD. The caller has made
    // sure that the trailer lies within its buffer.
    const std::uint16_t expected = std::uint16_t(trailer[0] | (trailer[1] << 7) | ((trailer[2] & 0x03) << 14));
    if ((trailer[2] & ~0x03) != 0 || crc16(body, packed) != expected)
        return std::nullopt;
    return parseBody(unpack(body, packed));
}

} // namespace

std::vector<std::uint8_t> WireFormat::encode(const Message &message)
{
    if (message.arguments.size() > kMaxArguments || message.data.size() > kMaxDataLength
        || !code::isKnown(message.code))
        return {};
    std::vector<std::uint8_t> body;
    body.reserve(11 + 4 * message.arguments.size() + message.data.size());
    putLE(body, message.code, 2);
    body.push_back(std::uint8_t(message.arguments.size()));
    for (std::int32_t argument : message.arguments)
        putLE(body, std::uint32_t(argument), 4);
    putLE(body, std::uint32_t(message.data.size()), 4);
    body.insert(body.end(), message.data.begin(), message.data.end());

    std::vector<std::uint8_t> frame;
    // Needed ahead of pack(), because the length goes out before the body.
    const std::size_t packed = packedLength(body.size());
    frame.reserve(kHeaderLength + packed + kTrailerLength);
    frame.push_back(kStartByte);
    // Lowest seven bits first: a length of 200 is sent as 48 01 00.
    for (int i = 0; i < 3; ++i)
        frame.push_back(std::uint8_t((packed >> (7 * i)) & 0x7F));
    pack(body, frame);
    const std::uint16_t crc = crc16(frame.data() + kHeaderLength, packed);
    frame.push_back(crc & 0x7F);
    frame.push_back((crc >> 7) & 0x7F);
    frame.push_back((crc >> 14) & 0x03);
    return frame;
}

WireFormat::Scan WireFormat::scan(const std::uint8_t *data, std::size_t length)
{
    Scan result;
    std::size_t position = 0;
    while (true) {
        const void *found = position < length ? std::memchr(data + position, kStartByte, length - position) : nullptr;
        if (!found) {
            result.consumed = length; // noise only
            return result;
        }
        const std::size_t start = std::size_t(static_cast<const std::uint8_t *>(found) - data);
        // The header is still arriving, so the start byte is kept for the next call.
        if (length - start < kHeaderLength) {
            result.consumed = start;
            return result;
        }
        const std::uint8_t *header = data + start;
        if ((header[1] | header[2] | header[3]) & 0x80) {
            // Goes on right after the start byte, since one of the header bytes may itself begin a
            // real frame.
            position = start + 1;
            continue;
        }
        const std::size_t packed = std::size_t(header[1]) | (std::size_t(header[2]) << 7) | (std::size_t(header[3]) << 14);
        // Without this limit a damaged length could keep the scan waiting for up to 2 MB that
        // never come.
        if (packed > kMaxPackedLength) {
            position = start + 1;
            continue;
        }
        // Every byte after the header is 7-bit; a byte with its high bit set means this frame was
        // cut short (often by the start of the next one).
        const std::size_t frameLength = kHeaderLength + packed + kTrailerLength;
        const std::size_t available = std::min(length - start, frameLength);
        // Zero can mean "none" because a broken byte lies at least four bytes into the data.
        std::size_t broken = 0;
        for (std::size_t i = kHeaderLength; i < available; ++i) {
            if (header[i] & 0x80) {
                broken = start + i;
                break;
            }
        }
        if (broken) {
            // Resumes at the broken byte itself, not after it, as it may be the next start byte.
            position = broken;
            continue;
        }
        // Tested after the search for broken bytes, so a frame already known to be cut short is
        // not waited for.
        if (available < frameLength) {
            result.consumed = start;
            return result;
        }
        if (!checkedMessage(header, packed)) {
            position = start + 1;
            continue;
        }
        result.complete = true;
        result.offset = start;
        result.length = frameLength;
        // Includes what was skipped: three noise bytes and a 15-byte frame give 18.
        result.consumed = start + frameLength;
        return result;
    }
}

std::optional<Message> WireFormat::decode(const std::uint8_t *frame, std::size_t length)
{
    if (length < kHeaderLength + kTrailerLength || frame[0] != kStartByte)
        return std::nullopt;
    const std::size_t packed = std::size_t(frame[1]) | (std::size_t(frame[2]) << 7) | (std::size_t(frame[3]) << 14);
    if ((frame[1] | frame[2] | frame[3]) & 0x80 || kHeaderLength + packed + kTrailerLength != length)
        return std::nullopt;
    // Starts at 1 because the start byte is the one byte allowed to have its high bit set.
    for (std::size_t i = 1; i < length; ++i) {
        if (frame[i] & 0x80)
            return std::nullopt;
    }
    return checkedMessage(frame, packed);
}

} // namespace px::protocol
