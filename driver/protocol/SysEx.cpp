/*
 * Builds, recognises and splits the unit's system exclusive messages, and packs 8-bit data into
 * bytes below 0x80, since MIDI keeps the top bit for status bytes. For sending, values go through
 * the put functions into a body, which shortMessage or bulkMessage then frames. For receiving,
 * Splitter cuts the raw stream into whole messages, parse locates the code and body of one, and
 * the get functions undo the packing. Only Splitter keeps state between calls.
 */
#include "SysEx.h"

#include "ModelConfig.h"

namespace px::protocol {

namespace {

// Adjacent in short messages, but bulkMessage puts the two count bytes between them, so parse
// looks for the second one at a different index there.
constexpr std::uint8_t kModelHigh = 0x3E;
constexpr std::uint8_t kModelLow = 0x14;

} // namespace

SysEx::Bytes SysEx::shortMessage(std::uint8_t form, std::uint8_t code, const Bytes &body)
{
    Bytes out = {kStart, kSysExManufacturerId, form, kModelHigh, kModelLow, 0x00, 0x70, code};
    out.insert(out.end(), body.begin(), body.end());
    out.push_back(kEnd);
    return out;
}

SysEx::Bytes SysEx::bulkMessage(std::uint8_t code, const Bytes &body)
{
    // Counted: the 00 after 14, the 70, the code and the body.
    const std::size_t count = body.size() + 3;
    // The count travels as two 7-bit digits, high first: a 200-byte body counts 203, sent as 01
    // 4B. Two digits reach 16383, so a body may hold at most 16380 bytes.
    Bytes out = {kStart, kSysExManufacturerId, kBulk, kModelHigh, std::uint8_t((count >> 7) & 0x7F),
                 std::uint8_t(count & 0x7F), kModelLow, 0x00, 0x70, code};
    out.insert(out.end(), body.begin(), body.end());
    // Index 7 is the 00 after kModelLow, so the sum covers exactly the counted bytes.
    out.push_back(checksum7(out.data() + 7, count));
    out.push_back(kEnd);
    return out;
}

void SysEx::put8(Bytes &out, std::uint8_t value)
{
    out.push_back(std::uint8_t(value >> 7));
    out.push_back(std::uint8_t(value & 0x7F));
}

// Splits 2+7+7 bits, high first: 0xFFFF becomes 03 7F 7F.
void SysEx::put16(Bytes &out, std::uint16_t value)
{
    out.push_back(std::uint8_t((value >> 14) & 0x03));
    out.push_back(std::uint8_t((value >> 7) & 0x7F));
    out.push_back(std::uint8_t(value & 0x7F));
}

void SysEx::put32(Bytes &out, std::uint32_t value)
{
    out.push_back(std::uint8_t((value >> 28) & 0x0F));
    for (int shift = 21; shift >= 0; shift -= 7)
        out.push_back(std::uint8_t((value >> shift) & 0x7F));
}

std::uint8_t SysEx::get8(const std::uint8_t *in)
{
    return std::uint8_t(((in[0] & 0x01) << 7) | (in[1] & 0x7F));
}

std::uint16_t SysEx::get16(const std::uint8_t *in)
{
    return std::uint16_t(((in[0] & 0x03) << 14) | ((in[1] & 0x7F) << 7) | (in[2] & 0x7F));
}

std::uint32_t SysEx::get32(const std::uint8_t *in)
{
    std::uint32_t value = in[0] & 0x0F;
    for (int i = 1; i < 5; ++i)
        value = (value << 7) | (in[i] & 0x7F);
    return value;
}

// Each group of seven bytes becomes eight: the low seven bits of each, then a byte collecting
// their top bits, the first byte's in bit 6. A lone 0x81 gives 01, six zeros and 40.
void SysEx::putData(Bytes &out, const std::uint8_t *data, std::size_t length)
{
    for (std::size_t at = 0; at < length; at += 7) {
        std::uint8_t tops = 0;
        for (std::size_t i = 0; i < 7; ++i) {
            // The last group is padded with zeros, so 10 bytes come back from getData as 14; the
            // reader must know the real length.
            const std::uint8_t byte = at + i < length ? data[at + i] : 0;
            out.push_back(byte & 0x7F);
            tops |= std::uint8_t((byte >> 7) << (6 - i));
        }
        out.push_back(tops);
    }
}

SysEx::Bytes SysEx::getData(const std::uint8_t *in, std::size_t length)
{
    Bytes out;
    out.reserve(length / 8 * 7);
    // A trailing group of fewer than eight bytes is dropped.
    for (std::size_t at = 0; at + 8 <= length; at += 8) {
        const std::uint8_t tops = in[at + 7];
        for (std::size_t i = 0; i < 7; ++i)
            out.push_back(std::uint8_t((in[at + i] & 0x7F) | (((tops >> (6 - i)) & 1) << 7)));
    }
    return out;
}

std::uint8_t SysEx::checksum7(const std::uint8_t *data, std::size_t length)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += data[i];
    // Chosen so that data plus checksum is 0 modulo 128: a sum of 0x90 gives 0x70.
    return std::uint8_t((0u - sum) & 0x7F);
}

std::uint8_t SysEx::checksum8(const std::uint8_t *data, std::size_t length, std::uint8_t start)
{
    // The byte sum with the checksum is 0; `start` continues a checksum over earlier data.
    std::uint8_t sum = std::uint8_t(0u - start);
    for (std::size_t i = 0; i < length; ++i)
        sum = std::uint8_t(sum + data[i]);
    return std::uint8_t(0u - sum);
}

// Returns offsets into the caller's buffer, not a copy of the body. A bulk message with a wrong
// count or checksum is still returned, with intact false, so callers must test that flag.
std::optional<SysEx::Parsed> SysEx::parse(const std::uint8_t *m, std::size_t length)
{
    if (length < 8 || m[0] != kStart || m[1] != kSysExManufacturerId || m[length - 1] != kEnd)
        return std::nullopt;
    const std::uint8_t form = m[2];
    Parsed parsed;
    parsed.form = form;
    // Every form needs its code byte, and bulk messages their checksum, before the end.
    if (((form >> 4) == 1 || (form >> 4) == 3) && m[3] == kModelHigh && m[4] == kModelLow) {
        if (length < kShortHeader + 2)
            return std::nullopt;
        parsed.code = m[kShortHeader];
        parsed.bodyOffset = kShortHeader + 1;
        parsed.bodyLength = length - parsed.bodyOffset - 1;
        return parsed;
    }
    if (length < 10 || m[3] != kModelHigh)
        return std::nullopt;
    parsed.bulk = true;
    if (form < 0x10 && length >= kBulkHeader + 3 && m[6] == kModelLow && m[7] == 0x00 && m[8] == 0x70) {
        parsed.code = m[kBulkHeader];
        parsed.bodyOffset = kBulkHeader + 1;
        parsed.bodyLength = length - parsed.bodyOffset - 2;
        // The nine uncounted bytes are the seven up to kModelLow, the checksum and the end byte.
        const std::size_t counted = length - 9;
        const std::size_t announced = (std::size_t(m[4] & 0x7F) << 7) | (m[5] & 0x7F);
        parsed.intact = announced == counted && checksum7(m + 7, counted) == m[length - 2];
        return parsed;
    }
    // This bulk form carries no count, so only the checksum, taken from the 00 at index 5, decides
    // intact.
    if (form >= 0x20 && form < 0x30 && m[4] == kModelLow && m[5] == 0x00 && m[6] == 0x70) {
        parsed.code = m[7];
        parsed.bodyOffset = 8;
        parsed.bodyLength = length - parsed.bodyOffset - 2;
        parsed.intact = checksum7(m + 5, length - 7) == m[length - 2];
        return parsed;
    }
    return std::nullopt;
}

// Messages may span calls, as the partial one is kept in the members; finished ones are appended
// to the caller's list.
void SysEx::Splitter::feed(const std::uint8_t *data, std::size_t length, std::vector<Bytes> &messages)
{
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == kStart) {
            m_partial.assign(1, byte); // an unfinished message before it is lost
            m_inside = true;
        } else if (!m_inside) {
            continue;
        } else if (byte == kEnd) {
            m_partial.push_back(byte);
            messages.push_back(std::move(m_partial));
            m_partial.clear();
            m_inside = false;
        } else if ((byte & 0x80) || m_partial.size() >= kMaxMessage) {
            m_partial.clear(); // cut short or oversized: wait for the next start
            m_inside = false;
        } else {
            m_partial.push_back(byte);
        }
    }
}

} // namespace px::protocol
