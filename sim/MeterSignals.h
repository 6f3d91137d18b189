#pragma once

#include "protocol/UnitMemory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace px::sim {

/// The levels a unit's meters show, moving like real signals: speech on the mic (words, pauses),
/// music on the game mix, 7.1 programme on the PC and HDMI inputs, and a stream mix that follows
/// the mix levels and mutes. One value per meter element in ascending element order, in tenths of
/// a decibel (−600 is silence); each channel has a level and a held, falling peak.
class MeterSignals
{
public:
    static constexpr int kSilence = -600;

    explicit MeterSignals(const protocol::UnitMemory &memory, std::uint32_t seed = 20261216);

    /// Advances by one frame of `seconds` and returns the values.
    std::vector<std::int16_t> next(double seconds);
    /// Every level and peak held at one value, or moving again with nothing.
    void setFixed(std::optional<int> tenths) { m_fixed = tenths; }
    std::optional<int> fixed() const { return m_fixed; }

    /// The meter elements in report order: index of the meter, channel, and peak (1) or level (0).
    struct Slot
    {
        int meter;
        int channel;
        int peak;
    };
    const std::vector<Slot> &layout() const { return m_slots; }

private:
    double level(int meter, int channel);
    double parameterDb(const char *tag) const;
    bool parameterOn(const char *tag) const;

    const protocol::UnitMemory &m_memory;
    std::vector<Slot> m_slots;
    std::vector<double> m_peaks;
    std::mt19937 m_random;
    std::optional<int> m_fixed;
    double m_time = 0.0;
    // Speech: whether a word is being spoken and until when.
    bool m_talking = false;
    double m_talkUntil = 0.0;
    double m_speech = -100.0;
};

} // namespace px::sim
