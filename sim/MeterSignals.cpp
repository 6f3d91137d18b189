/*
 * Makes up plausible meter readings frame by frame from a running clock, a seeded random generator
 * and the unit's own settings. The constructor fixes the report layout from the meters the model
 * has; next() then moves time and speech on, asks level() for a decibel value per channel, and
 * derives the falling peak and the tenths it returns. Mutes and mix levels are read from the unit
 * memory during the frame, so a changed setting shows in the next one, and the memory must outlive
 * this object. Frames share one random sequence, so results depend on the calls made before.
 */
#include "MeterSignals.h"

#include "protocol/ParameterTable.h"
#include "protocol/ValueDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace px::sim {

using protocol::ParameterTable;

namespace {

constexpr double kFloorDb = -60.0;
constexpr double kPi = 3.14159265358979323846;
// Meter indices of the table.
enum Meter { MicInput, MicOutput, PcIn, HdmiIn, GameMix, StreamMix };
// Peaks fall by this much per second after the level drops below them.
constexpr double kPeakFallDbPerSecond = 20.0;

// Adds two levels as powers, not as decibels: two signals of −20 dB give about −17 dB.
double powerSum(double aDb, double bDb)
{
    return 10.0 * std::log10(std::pow(10.0, aDb / 10.0) + std::pow(10.0, bDb / 10.0));
}

} // namespace

MeterSignals::MeterSignals(const protocol::UnitMemory &memory, std::uint32_t seed) : m_memory(memory), m_random(seed)
{
    for (int meter = 0; meter < ParameterTable::kMeterCount; ++meter) {
        if (memory.meterElement(meter) < 0)
            continue;
        for (int channel = 0; channel < ParameterTable::meter(meter).channels; ++channel) {
            // Level and peak go in as neighbours; next() steps through the slots two at a time and
            // relies on it.
            m_slots.push_back({meter, channel, 0});
            m_slots.push_back({meter, channel, 1});
        }
    }
    m_peaks.assign(m_slots.size(), kFloorDb);
}

double MeterSignals::parameterDb(const char *tag) const
{
    const int index = ParameterTable::parameterIndex(tag);
    const std::int16_t element = m_memory.parameterElement(index);
    std::int32_t raw = 0;
    // A parameter the model lacks or that cannot be read counts as 0 dB, which leaves a mix level
    // without effect.
    if (element < 0 || !m_memory.read(std::uint16_t(element), 0, 0, raw))
        return 0.0;
    return std::strtod(protocol::ValueDisplay::text(ParameterTable::parameter(index), raw).c_str(), nullptr);
}

bool MeterSignals::parameterOn(const char *tag) const
{
    const std::int16_t element = m_memory.parameterElement(ParameterTable::parameterIndex(tag));
    std::int32_t raw = 0;
    return element >= 0 && m_memory.read(std::uint16_t(element), 0, 0, raw) && raw != 0;
}

double MeterSignals::level(int meter, int channel)
{
    std::normal_distribution<double> jitter(0.0, 1.5);
    const double t = m_time;
    // Music: a steady bed with a beat at 2 Hz and slow swells, each channel a little different.
    const auto music = [&](double baseDb, int voice) {
        // The eighth power narrows the sine to short pulses of up to 4 dB. The negative half is
        // cut off first, as an even power would turn it into a second beat.
        const double beat = 4.0 * std::pow(std::max(0.0, std::sin(2.0 * kPi * 2.0 * t + voice)), 8.0);
        const double swell = 3.0 * std::sin(2.0 * kPi * 0.07 * t + 0.9 * voice);
        return baseDb + beat + swell + jitter(m_random);
    };
    // Half a decibel per unit around 30: a mic_level of 40 lifts the speech by 5 dB, 20 lowers it
    // by 5 dB.
    const double mic = parameterOn("mic_mute_onf") ? kFloorDb : m_speech + (parameterDb("mic_level") - 30.0) * 0.5;
    switch (meter) {
    case MicInput:
        return m_speech;
    case MicOutput:
        return mic;
    case PcIn:
    case HdmiIn: {
        // 7.1: front left and right, centre, LFE, back and side pairs.
        static const double bases[8] = {-16, -16, -18, -24, -24, -24, -22, -22};
        return music(bases[channel % 8] - (meter == HdmiIn ? 3.0 : 0.0), channel + 4 * meter);
    }
    case GameMix:
        return music(-14.0, channel);
    case StreamMix: {
        const auto row = [&](const char *levelTag, const char *muteTag, double signalDb) {
            return parameterOn(muteTag) ? kFloorDb : signalDb + parameterDb(levelTag);
        };
        const double voice = row("strm_voice_lvl", "strm_voice_mute", music(-26.0, 9) - 6.0 * (channel & 1));
        const double game = row("strm_game_lvl", "strm_game_mute", music(-14.0, channel));
        const double micRow = row("strm_mic_lvl", "strm_mic_mute", mic);
        switch (channel / 2) {
        case 0:
            return micRow;
        case 1:
            return voice;
        case 2:
            return game;
        default:
            return parameterOn("strm_out_mute") ? kFloorDb : powerSum(powerSum(micRow, voice), game);
        }
    }
    }
    return kFloorDb;
}

std::vector<std::int16_t> MeterSignals::next(double seconds)
{
    m_time += seconds;
    // Speech: words of 0.15–0.5 s at about −18 dB, in phrases separated by pauses.
    if (m_time >= m_talkUntil) {
        m_talking = !m_talking;
        std::uniform_real_distribution<double> word(0.15, 0.5), pause(0.08, 1.2);
        m_talkUntil = m_time + (m_talking ? word(m_random) : pause(m_random));
    }
    std::normal_distribution<double> voice(-18.0, 4.0), noise(-56.0, 1.5);
    const double target = m_talking ? voice(m_random) : noise(m_random);
    // Covers 60 % of the gap per call, whatever the frame length: from −56 towards −18 gives
    // −33.2.
    m_speech += (target - m_speech) * 0.6;

    std::vector<std::int16_t> values(m_slots.size());
    for (std::size_t i = 0; i < m_slots.size(); i += 2) {
        const double db = std::clamp(level(m_slots[i].meter, m_slots[i].channel), kFloorDb, 6.0);
        // With frames of 0.05 s a held peak sinks 1 dB per frame until the level meets it.
        m_peaks[i] = std::max(db, m_peaks[i] - kPeakFallDbPerSecond * seconds);
        values[i] = std::int16_t(std::lround(db * 10.0));
        values[i + 1] = std::int16_t(std::lround(m_peaks[i] * 10.0));
    }
    // Time, speech and peaks have already moved on, so the signals resume from a current state
    // once the fixed value is taken away.
    if (m_fixed)
        std::fill(values.begin(), values.end(), std::int16_t(std::clamp(*m_fixed, -32768, 32767)));
    return values;
}

} // namespace px::sim
