/*
 * Creates one value for each level and peak address of the meters and fills these values from the
 * unit's reports. init() sorts the values by device address into m_positions, and both report
 * methods rely on that order, because a report entry carries no address. The two reports write to
 * the same value objects, so the last one to arrive decides what a value holds.
 */
#include "MeterValueController.h"

#include "Hardware.h"
#include "NameTables.h"

#include <algorithm>
#include <array>

namespace {

// Must stay in ascending order, because segment() does a binary search in it.
constexpr std::array<int, 53> kSegmentThresholds = {
    2026, 2435, 2845, 3050, 3255, 3459, 3664, 3869, 4022, 4176, 4329, 4483, 4637, 4790,
    4944, 5098, 5251, 5404, 5558, 5712, 5865, 6019, 6173, 6326, 6429, 6531, 6633, 6736,
    6838, 6941, 7043, 7145, 7196, 7247, 7299, 7350, 7401, 7453, 7504, 7555, 7606, 7657,
    7708, 7760, 7811, 7862, 7913, 7965, 8016, 8067, 8118, 8169, 32768};
// Row of the number table that holds the meters' range.
constexpr int kMeterRangeRow = 34;

} // namespace

MeterValueController::MeterValueController(Hardware &hardware, QObject *valueParent)
    : ValueControllerBase(hardware, TagContainer::Meter, valueParent)
{
}

int MeterValueController::segment(int level)
{
    // Counts the thresholds at or below the level: 2025 gives 0, 2026 gives 1, 2435 gives 2, and
    // 32768 or more gives 53.
    return int(std::upper_bound(kSegmentThresholds.begin(), kSegmentThresholds.end(), level) - kSegmentThresholds.begin());
}

bool MeterValueController::init()
{
    m_ids = std::make_unique<px::device::MeterIdContainer>(&m_hardware);
    m_ids->load();
    std::uint16_t minimum = 0, maximum = 0;
    // Both ends of the range are read before a value is created, so a failure here leaves no
    // values behind.
    if (!m_hardware.numberSpecElement(minimum, kMeterRangeRow, 0) || !m_hardware.numberSpecElement(maximum, kMeterRangeRow, 1))
        return false;
    struct Addressed
    {
        int address;
        std::int32_t key;
        MyValue *value;
    };
    std::vector<Addressed> created;
    for (int i = 0; i < px::device::NameTables::kMeterCount; ++i) {
        std::int16_t base = 0, channels = 0;
        if (!m_ids->elementBase(base, i) || !m_ids->channelCount(channels, i))
            continue;
        for (int c = 0; c < channels; ++c) {
            for (int s = 0; s < 2; ++s) {
                std::int32_t key = 0;
                if (!m_tags.registerKey(std::uint16_t(i), std::uint16_t(c), std::uint16_t(s), key))
                    continue;
                // Channels lie two addresses apart, with sub-value 0 before sub-value 1: base 10,
                // channel 3, sub 1 gives 10 + 6 + 1 = 17.
                created.push_back({base + 2 * c + (s & 1), key, createValue(key, minimum, maximum, minimum)});
            }
        }
    }
    // Position p holds the p-th lowest meter address, as the unit's reports list them.
    std::stable_sort(created.begin(), created.end(), [](const Addressed &a, const Addressed &b) { return a.address < b.address; });
    for (const Addressed &entry : created) {
        m_values.insert(entry.value, entry.key, QByteArray("meter_") + QByteArray::number(entry.address));
        m_positions.append(entry.value);
    }
    return true;
}

void MeterValueController::teardown()
{
    // The positions only borrow the values that m_values owns, so they are dropped before the base
    // class tears down.
    m_positions.clear();
    if (m_ids)
        m_ids->clear();
    m_ids.reset();
    ValueControllerBase::teardown();
}

MyValue *MeterValueController::findValue(int index, int channel, int sub) const
{
    return m_values.find(TagContainer::keyOf(TagContainer::Meter, std::uint16_t(index), std::uint16_t(channel), std::uint16_t(sub)));
}

void MeterValueController::reportA(const std::int32_t *entries, std::uint32_t count)
{
    // Surplus entries are ignored, and positions without an entry keep their last value.
    const qsizetype used = std::min<qsizetype>(qsizetype(count), m_positions.size());
    for (qsizetype p = 0; p < used; ++p)
        m_positions[p]->setValue(segment(entries[p] & 0xFFFF), true);
}

void MeterValueController::reportB(const std::int32_t *entries, std::uint32_t count)
{
    const qsizetype used = std::min<qsizetype>(qsizetype(count), m_positions.size());
    // The casts restore the sign of the low 16 bits: 0xFF9C becomes -100, not 65436.
    for (qsizetype p = 0; p < used; ++p)
        m_positions[p]->setValue(std::int16_t(std::uint16_t(entries[p] & 0xFFFF)), true);
}
