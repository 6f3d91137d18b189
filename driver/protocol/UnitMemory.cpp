/*
 * Keeps a unit's parameter values in one flat array and translates between device addresses, array
 * slots and the byte records that carry values over the wire. The constructor lays the array out
 * once for the given model; after that m_offsets stays fixed and the values alone change. Reads
 * and writes pass through contains, which turns away addresses the model lacks, and then through
 * slot, which computes a position without checking. applyValues decodes records and stores them
 * through write and setRecord, which tell whether the stored value moved.
 */
#include "UnitMemory.h"

#include "ParameterTable.h"

#include <algorithm>

namespace px::protocol {

namespace {

// The largest size_t, which no real offset into m_values can reach, so offset 0 stays free for the
// first parameter present.
constexpr std::size_t kAbsent = std::size_t(-1);
// The kind byte of a value record. encodeValues writes it and applyValues branches on it, so both
// sides of the wire must agree on the numbers.
constexpr std::uint8_t kNumberRecord = 0;
constexpr std::uint8_t kTextRecord = 1;

int positionsOf(const ParameterSpec &spec)
{
    return spec.display == Display::Record ? kRecordPositions : 1;
}

} // namespace

// Packs the values without gaps: a parameter takes sub count times positions slots, and one
// without subs keeps kAbsent. Number parameters with 2, 0 and 3 subs get the offsets 0, kAbsent
// and 2. The offsets must be complete before reset, which fills the array through them.
UnitMemory::UnitMemory(Model model) : m_model(model), m_offsets(ParameterTable::kParameterCount, kAbsent)
{
    std::size_t next = 0;
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        const int subs = ParameterTable::subCount(model, i);
        if (subs == 0)
            continue;
        m_offsets[std::size_t(i)] = next;
        next += std::size_t(subs) * std::size_t(positionsOf(ParameterTable::parameter(i)));
    }
    m_values.resize(next);
    reset();
}

std::int16_t UnitMemory::parameterElement(int index) const
{
    if (index < 0 || index >= ParameterTable::kParameterCount || m_offsets[std::size_t(index)] == kAbsent)
        return -1;
    return std::int16_t(kParameterElementBase + index);
}

int UnitMemory::parameterIndex(std::uint16_t element) const
{
    // Computed as int, so an element below the base gives a negative index and is refused instead
    // of wrapping around.
    const int index = int(element) - kParameterElementBase;
    if (index < 0 || index >= ParameterTable::kParameterCount || m_offsets[std::size_t(index)] == kAbsent)
        return -1;
    return index;
}

const ParameterSpec *UnitMemory::spec(std::uint16_t element) const
{
    const int index = parameterIndex(element);
    return index < 0 ? nullptr : &ParameterTable::parameter(index);
}

int UnitMemory::subCount(std::uint16_t element) const
{
    const int index = parameterIndex(element);
    return index < 0 ? -1 : ParameterTable::subCount(m_model, index);
}

int UnitMemory::positions(std::uint16_t element) const
{
    const ParameterSpec *found = spec(element);
    return found ? positionsOf(*found) : 0;
}

// Sums two elements per channel over the meters before this one. If meter 0 has 2 channels it
// covers 0x0800 to 0x0803, and meter 1 starts at 0x0804 even on a model without meter 0.
std::int16_t UnitMemory::meterElement(int index) const
{
    if (index < 0 || index >= ParameterTable::kMeterCount)
        return -1;
    const std::uint8_t bit = m_model == Model::PX01 ? kPX01 : kPX02;
    if (!(ParameterTable::meter(index).models & bit))
        return -1;
    int element = kMeterElementBase;
    for (int i = 0; i < index; ++i)
        element += 2 * ParameterTable::meter(i).channels; // absent meters keep their addresses free
    return std::int16_t(element);
}

std::uint16_t UnitMemory::meterElementCount(int index) const
{
    return meterElement(index) < 0 ? 0 : std::uint16_t(2 * ParameterTable::meter(index).channels);
}

bool UnitMemory::contains(std::uint16_t element, std::uint16_t sub, std::uint16_t position) const
{
    const int index = parameterIndex(element);
    return index >= 0 && sub < ParameterTable::subCount(m_model, index)
        && position < positionsOf(ParameterTable::parameter(index));
}

// Needs an address that contains has accepted, because an index of -1 would reach outside
// m_offsets. A record's positions lie side by side, so sub 2, position 3 sits 2 * kRecordPositions
// + 3 slots after the parameter's first.
std::size_t UnitMemory::slot(std::uint16_t element, std::uint16_t sub, std::uint16_t position) const
{
    const int index = parameterIndex(element);
    return m_offsets[std::size_t(index)]
        + std::size_t(sub) * std::size_t(positionsOf(ParameterTable::parameter(index))) + position;
}

bool UnitMemory::read(std::uint16_t element, std::uint16_t sub, std::uint16_t position, std::int32_t &value) const
{
    if (!contains(element, sub, position))
        return false;
    value = m_values[slot(element, sub, position)];
    return true;
}

bool UnitMemory::write(std::uint16_t element, std::uint16_t sub, std::uint16_t position, std::int32_t value,
                       bool *changed)
{
    if (!contains(element, sub, position))
        return false;
    const ParameterSpec &found = *spec(element);
    const std::int32_t stored = std::clamp(value, found.minimum, found.maximum);
    std::int32_t &cell = m_values[slot(element, sub, position)];
    // Compared after clamping and before the store, so writing an out-of-range number over a value
    // already at its limit counts as no change.
    if (changed)
        *changed = cell != stored;
    cell = stored;
    return true;
}

std::string UnitMemory::recordText(std::uint16_t element, std::uint16_t sub) const
{
    std::string text;
    for (std::uint8_t byte : record(element, sub)) {
        if (byte == 0)
            break;
        text.push_back(char(byte));
    }
    return text;
}

std::vector<std::uint8_t> UnitMemory::record(std::uint16_t element, std::uint16_t sub) const
{
    if (!contains(element, sub) || positions(element) != kRecordPositions)
        return {};
    const auto first = m_values.begin() + std::ptrdiff_t(slot(element, sub, 0));
    return std::vector<std::uint8_t>(first, first + kRecordPositions);
}

bool UnitMemory::setRecord(std::uint16_t element, std::uint16_t sub, const std::vector<std::uint8_t> &bytes,
                           bool *changed)
{
    // An overlong record is refused before the first write, so a failed call leaves the old bytes
    // whole.
    if (!contains(element, sub) || positions(element) != kRecordPositions || bytes.size() > kRecordPositions)
        return false;
    bool any = false;
    for (std::uint16_t position = 0; position < kRecordPositions; ++position) {
        bool one = false;
        write(element, sub, position, position < bytes.size() ? bytes[position] : 0, &one);
        any = any || one;
    }
    if (changed)
        *changed = any;
    return true;
}

void UnitMemory::reset()
{
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        if (m_offsets[std::size_t(i)] == kAbsent)
            continue;
        const ParameterSpec &found = ParameterTable::parameter(i);
        const std::size_t count = std::size_t(ParameterTable::subCount(m_model, i)) * std::size_t(positionsOf(found));
        const std::int32_t initial = found.display == Display::Record ? 0 : found.defaultValue;
        std::fill_n(m_values.begin() + std::ptrdiff_t(m_offsets[std::size_t(i)]), count, initial);
    }
}

std::vector<ValueAddress> UnitMemory::allAddresses() const
{
    std::vector<ValueAddress> addresses;
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        const std::int16_t element = parameterElement(i);
        // An absent parameter has element -1, which ends this loop before its first pass.
        for (int sub = 0; element >= 0 && sub < ParameterTable::subCount(m_model, i); ++sub)
            addresses.push_back({std::uint16_t(element), std::uint16_t(sub)});
    }
    return addresses;
}

// A value record: element (16 bits), sub (16 bits), kind (8 bits), then a 32-bit number or a
// length byte and that many record bytes. Little-endian.
std::vector<std::uint8_t> UnitMemory::encodeValues(const std::vector<ValueAddress> &addresses) const
{
    std::vector<std::uint8_t> out;
    for (const ValueAddress &address : addresses) {
        if (!contains(address.element, address.sub))
            continue;
        // Value -2 at element 0x0102, sub 1, becomes the bytes 02 01 01 00 00 FE FF FF FF.
        out.push_back(std::uint8_t(address.element));
        out.push_back(std::uint8_t(address.element >> 8));
        out.push_back(std::uint8_t(address.sub));
        out.push_back(std::uint8_t(address.sub >> 8));
        if (positions(address.element) == kRecordPositions) {
            std::vector<std::uint8_t> bytes = record(address.element, address.sub);
            // Trailing zeros need not travel, since setRecord fills missing positions with zero.
            // Zeros between other bytes stay, and an empty record is sent with length 0.
            while (!bytes.empty() && bytes.back() == 0)
                bytes.pop_back();
            out.push_back(kTextRecord);
            out.push_back(std::uint8_t(bytes.size()));
            out.insert(out.end(), bytes.begin(), bytes.end());
        } else {
            std::int32_t value = 0;
            read(address.element, address.sub, 0, value);
            out.push_back(kNumberRecord);
            for (int i = 0; i < 4; ++i)
                out.push_back(std::uint8_t(std::uint32_t(value) >> (8 * i)));
        }
    }
    return out;
}

std::vector<std::uint8_t> UnitMemory::encodeAll() const
{
    return encodeValues(allAddresses());
}

// Steps past a record's bytes before trying to store them, so a refused address just leads on to
// the next record. Values are stored as they are decoded, with no rollback when a later record
// turns out to be cut short.
bool UnitMemory::applyValues(const std::vector<std::uint8_t> &data,
                             const std::function<void(const ValueAddress &)> &changed)
{
    std::size_t at = 0;
    while (at < data.size()) {
        if (data.size() - at < 5)
            return false;
        const ValueAddress address{std::uint16_t(data[at] | (data[at + 1] << 8)),
                                   std::uint16_t(data[at + 2] | (data[at + 3] << 8))};
        const std::uint8_t kind = data[at + 4];
        at += 5;
        bool differs = false;
        if (kind == kNumberRecord) {
            if (data.size() - at < 4)
                return false;
            const std::uint32_t raw = std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8)
                | (std::uint32_t(data[at + 2]) << 16) | (std::uint32_t(data[at + 3]) << 24);
            at += 4;
            // An unknown element has 0 positions and a record element has kRecordPositions;
            // neither takes a number. The first test then fails, differs stays false and nothing
            // is reported.
            if (positions(address.element) == 1 && !write(address.element, address.sub, 0, std::int32_t(raw), &differs))
                continue;
        } else if (kind == kTextRecord) {
            // The first test keeps data[at] inside the data; the second asks for the announced
            // bytes after it. A length byte of 5 needs six bytes remaining.
            if (data.size() - at < 1 || data.size() - at - 1 < data[at])
                return false;
            const std::size_t count = data[at];
            const std::vector<std::uint8_t> bytes(data.begin() + std::ptrdiff_t(at + 1),
                                                  data.begin() + std::ptrdiff_t(at + 1 + count));
            at += 1 + count;
            if (positions(address.element) == kRecordPositions && !setRecord(address.element, address.sub, bytes, &differs))
                continue;
        } else {
            // The length of an unknown kind is not known, so the start of the next record cannot
            // be found.
            return false;
        }
        // Called after the store, so the callback can already read the new value. An empty
        // function is allowed.
        if (differs && changed)
            changed(address);
    }
    return true;
}

} // namespace px::protocol
