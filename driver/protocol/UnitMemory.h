#pragma once

#include "ModelConfig.h"
#include "ParameterSpec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace px::protocol {

/// Where a parameter value lives on a unit.
struct ValueAddress
{
    std::uint16_t element;
    std::uint16_t sub;

    friend bool operator==(const ValueAddress &a, const ValueAddress &b)
    {
        return a.element == b.element && a.sub == b.sub;
    }
};

/// The memory image of one unit: every parameter value of its model at its device address, with
/// the layout both the model plug-in and the virtual mixer use. Parameter i has one channel at
/// element kParameterElementBase + i; meters follow from kMeterElementBase, two elements (level
/// and peak) per channel.
class UnitMemory
{
public:
    static constexpr std::uint16_t kParameterElementBase = 0x0100;
    static constexpr std::uint16_t kMeterElementBase = 0x0800;

    explicit UnitMemory(Model model);

    Model model() const { return m_model; }

    /// The element of a parameter index, or -1 when the model lacks it.
    std::int16_t parameterElement(int index) const;
    /// The parameter index of an element, or -1.
    int parameterIndex(std::uint16_t element) const;
    const ParameterSpec *spec(std::uint16_t element) const;
    int subCount(std::uint16_t element) const;
    /// Number elements have one position, records kRecordPositions.
    int positions(std::uint16_t element) const;
    /// The first meter element and the meter's element count, or -1 and 0 when the model lacks it.
    std::int16_t meterElement(int index) const;
    std::uint16_t meterElementCount(int index) const;

    bool contains(std::uint16_t element, std::uint16_t sub, std::uint16_t position = 0) const;
    /// False for an address the model does not have.
    bool read(std::uint16_t element, std::uint16_t sub, std::uint16_t position, std::int32_t &value) const;
    /// Stores a value clamped to its range (a record position to one byte); false for an address
    /// the model does not have. `changed` tells whether the stored value differs from before.
    bool write(std::uint16_t element, std::uint16_t sub, std::uint16_t position, std::int32_t value,
               bool *changed = nullptr);

    /// A record's bytes up to its first zero.
    std::string recordText(std::uint16_t element, std::uint16_t sub) const;
    std::vector<std::uint8_t> record(std::uint16_t element, std::uint16_t sub) const;
    /// Replaces a whole record (missing positions become zero).
    bool setRecord(std::uint16_t element, std::uint16_t sub, const std::vector<std::uint8_t> &bytes,
                   bool *changed = nullptr);

    /// Every value back to its default; records empty.
    void reset();

    /// The value records of the given addresses (or of every value), the data of the value
    /// messages of the wire protocol.
    std::vector<std::uint8_t> encodeValues(const std::vector<ValueAddress> &addresses) const;
    std::vector<std::uint8_t> encodeAll() const;
    /// Applies value records; reports each value that changed. False when the data is damaged
    /// (what came before the damage stays applied); records of unknown addresses are skipped.
    bool applyValues(const std::vector<std::uint8_t> &data,
                     const std::function<void(const ValueAddress &)> &changed);

    /// Every value address of the model, in element order.
    std::vector<ValueAddress> allAddresses() const;

private:
    std::size_t slot(std::uint16_t element, std::uint16_t sub, std::uint16_t position) const;

    Model m_model;
    // Per parameter index: first slot of its values (or npos when the model lacks it).
    std::vector<std::size_t> m_offsets;
    std::vector<std::int32_t> m_values;
};

} // namespace px::protocol
