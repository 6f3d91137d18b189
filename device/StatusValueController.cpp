/*
 * Builds the status values of a device by walking the status kinds and making, for each, as many
 * values as the number table reports, with ranges that start at 0. init() has to run before the
 * setters have anything to act on; until then they do nothing. Each lookup rebuilds the key from
 * kind and index, so set(), setText() and toggle() all go through findValue().
 */
#include "StatusValueController.h"

#include "Hardware.h"
#include "NameTables.h"

namespace {

// Number-table rows that count the port groups.
constexpr int kSamplingRatesRow = 13;
constexpr int kInputPortsRow = 14;
constexpr int kPlaybackPortsRow = 15;
constexpr int kOutputPortsRow = 16;
constexpr int kMixBusesRow = 18;
constexpr int kHdmiInformationCount = 10;

} // namespace

StatusValueController::StatusValueController(Hardware &hardware, QObject *valueParent)
    : ValueControllerBase(hardware, TagContainer::Status, valueParent)
{
}

bool StatusValueController::init()
{
    // Reads element 0 of a row. The fallback stands in only when that element cannot be read; a
    // stored 0 is returned as 0, and countOf() then yields no values for the kind.
    const auto first = [this](int row, int fallback) {
        std::uint16_t value = 0;
        return m_hardware.numberSpecElement(value, row, 0) ? int(value) : fallback;
    };
    const auto countOf = [&](int kind) {
        switch (kind) {
        case 7:
        case 11:
            return first(kInputPortsRow, 1);
        case 8:
        case 12:
            return first(kPlaybackPortsRow, 1);
        case 9:
        case 13:
            return first(kMixBusesRow, 1);
        case 10:
        case 14:
            return first(kOutputPortsRow, 1);
        case 15:
            return kHdmiInformationCount;
        default:
            return 1;
        }
    };
    const auto maximumOf = [&](int kind) -> std::int32_t {
        switch (kind) {
        case 3: {
            const int rates = m_hardware.numberSpecCount(kSamplingRatesRow);
            std::uint16_t last = 0;
            // The last entry of the row sets the upper limit: a last entry of 480 gives 48000000.
            // The check on rates keeps position −1 from being asked for when the row is empty.
            return rates > 0 && m_hardware.numberSpecElement(last, kSamplingRatesRow, rates - 1) ? std::int32_t(last) * 100000 : 1;
        }
        case 4:
            return first(kInputPortsRow, 1);
        case 5:
            return first(kPlaybackPortsRow, 1);
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
            return 127;
        default:
            return 1;
        }
    };
    for (int kind = 0; kind < px::device::NameTables::kStatusValueKinds; ++kind) {
        for (int index = 0; index < countOf(kind); ++index) {
            std::int32_t key = 0;
            // The index goes into the channel field and sub stays 0, so kind 7, index 2 has the
            // key 0x40070200. findValue() must pack it the same way.
            if (!m_tags.registerKey(std::uint16_t(kind), std::uint16_t(index), 0, key))
                continue;
            m_values.insert(createValue(key, 0, maximumOf(kind), 0), key, px::device::NameTables::statusName(kind));
        }
    }
    return true;
}

MyValue *StatusValueController::findValue(int kind, int index) const
{
    return m_values.find(TagContainer::keyOf(TagContainer::Status, std::uint16_t(kind), std::uint16_t(index), 0));
}

void StatusValueController::set(int kind, int index, std::int32_t value)
{
    if (MyValue *found = findValue(kind, index))
        found->setValue(value, true);
}

void StatusValueController::setText(int kind, const QByteArray &text)
{
    if (MyValue *found = findValue(kind, 0))
        found->setText(text, true);
}

void StatusValueController::toggle(int kind)
{
    if (MyValue *found = findValue(kind, 0))
        found->setValue(found->value() == 0 ? 1 : 0, true);
}
