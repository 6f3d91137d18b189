#pragma once

#include <cstdint>

namespace px::protocol {

/// Which models have a parameter.
enum Models : std::uint8_t { kPX01 = 1, kPX02 = 2, kBothModels = kPX01 | kPX02 };

/// The settings category a parameter belongs to: the bit the unit uses for its dirty flags and
/// for save, discard and check-dirty. Parameters outside the five categories are stored at once
/// (kSystem) or are the unit's live state (kState).
enum Category : std::uint8_t {
    kSystem = 0,
    kMicInput = 1,
    kMicEffect = 2,
    kGameEffect = 4,
    kMonitor = 8,
    kStreaming = 16,
    kState = 32,
};

/// How many sub-values a parameter has: one, one per voice-changer block, or one per game-effect
/// slot. The counts differ between the models.
enum class Scope : std::uint8_t { Single, VoiceBlock, GameSlot };

/// How a raw value is shown.
enum class Display : std::uint8_t {
    /// offset + raw × scale, with `decimals` decimals.
    Linear,
    /// An entry of a list of numbers (frequencies, Q, ratios); raw is the list index.
    NumberList,
    /// An entry of a list of names; raw is the entry index.
    NameList,
    /// A 128-position record: kind byte at position 0, the UTF-8 name from position 1.
    Record,
};

/// The preset block a parameter travels in, if any.
enum class Block : std::uint8_t { None, MicEq, PresetVoice, GameEffect, MonitorEq };

/// One parameter of the unit, as the plug-in and the virtual mixer both know it.
struct ParameterSpec
{
    const char *tag;
    Category category;
    std::uint8_t models;
    Scope scope;
    Block block;
    Display display;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t defaultValue;
    double offset;        ///< Linear
    double scale;         ///< Linear
    std::uint8_t decimals; ///< Linear
    const char *const *entries; ///< NumberList, NameList: the whole list
    std::uint16_t entryCount;
    const char *unit;     ///< for people; the display text never carries it
    /// A report of an unchanged value still reaches the observers (momentary buttons).
    bool reportEqual;
};

/// One meter of the unit.
struct MeterSpec
{
    const char *name;
    std::uint8_t models;
    std::uint16_t channels;
};

/// Positions of a record element.
constexpr std::uint16_t kRecordPositions = 128;

} // namespace px::protocol
