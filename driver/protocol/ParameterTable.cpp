/*
 * Builds and serves the fixed description of both mixer models: their parameters, meters and
 * capability rows. Small helper functions turn readable limits such as decibels or hertz into raw
 * integer ranges, and buildParameters lines the results up so that a parameter's position is its
 * index. The table is built once, on first use, and is then shared read-only by the lookups by
 * index and by tag and by the sub-value count. The capability rows are likewise built once per
 * model and are matched to their keys by position alone. Order is therefore part of the data:
 * moving an entry or a row changes what its number means.
 */
#include "ParameterTable.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <unordered_map>

namespace px::protocol {

namespace {

// Lists a value can be an entry of. A list's position is the raw value.
using List = std::vector<const char *>;

// Position is the raw value, so 0 is off and 1 is on; sw relies on this order for its defaults.
const List kOffOn = {"OFF", "ON"};
// Used with Display::NumberList, so a flag reads "0" or "1" where a switch reads "OFF" or "ON".
const List kFlag = {"0", "1"};
// Runs from "16" at raw 0 to "20000" at raw 124, twelve steps to the octave: 500 is raw 60, 1000
// is raw 72 and 2000 is raw 84. Keep it ascending, because freq uses the positions of two entries
// as minimum and maximum. Inserting an entry shifts the meaning of the raw values above it,
// including those in saved blocks, which hold the index and not the frequency.
const List kFrequencies = {
    "16", "17", "18", "19", "20", "21.2", "22.4", "23.6", "25", "26.5", "28", "30", "31.5", "33.5",
    "35.5", "37.5", "40", "42.5", "45", "47.5", "50", "53", "56", "60", "63", "67", "71", "75", "80",
    "85", "90", "95", "100", "106", "112", "118", "125", "132", "140", "150", "160", "170", "180",
    "190", "200", "212", "224", "236", "250", "265", "280", "300", "315", "335", "355", "375", "400",
    "425", "450", "475", "500", "530", "560", "600", "630", "670", "710", "750", "800", "850", "900",
    "950", "1000", "1060", "1120", "1180", "1250", "1320", "1400", "1500", "1600", "1700", "1800",
    "1900", "2000", "2120", "2240", "2360", "2500", "2650", "2800", "3000", "3150", "3350", "3550",
    "3750", "4000", "4250", "4500", "4750", "5000", "5300", "5600", "6000", "6300", "6700", "7100",
    "7500", "8000", "8500", "9000", "9500", "10000", "10600", "11200", "11800", "12500", "13200",
    "14000", "15000", "16000", "17000", "18000", "19000", "20000"};
// 30 entries, raw 0 to 29. The two defaults the table uses are "0.7" at raw 2 and "1.0" at raw 5.
const List kQ = {"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.4", "1.6",
                 "1.8", "2.0", "2.2", "2.5", "2.8", "3.2", "3.6", "4.0", "4.5", "5.0",
                 "5.6", "6.3", "7.1", "8.0", "9.0", "10.0", "11.0", "12.0", "14.0", "16.0"};
// 16 entries, raw 0 to 15; "3.0" is raw 8 and "4.0" is raw 10. The steps are uneven, so a ratio
// cannot be computed from its raw value without the list.
const List kRatios = {"1.0", "1.1", "1.2", "1.4", "1.6", "1.8", "2.0", "2.5",
                      "3.0", "3.5", "4.0", "5.0", "6.0", "8.0", "10.0", "20.0"};
// The shape defaults in the table are positions here: 0 is a bell, 1 is a shelf.
const List kShapes = {"BELL", "SHELF"};
const List kFunctionNames = {"VOICE CHANGER", "SE"};
// With a single entry, minimum and maximum are both 0, so the parameter has one possible value.
const List kThirdFunctionNames = {"ECHO"};
const List kTransposeTypes = {"TRANSPOSE", "DUAL PITCH"};
const List kVoiceEffectTypes = {"RADIO VOICE", "TREMOLO"};
const List kReverbTypes = {"HALL", "ROOM", "PLATE"};
const List kSeLevels = {"Low", "Medium", "High"};
const List kSeWaveforms = {"SINE", "SQUARE", "TRIANGLE"};
const List kEchoOutputs = {"MONO", "STEREO"};
const List kEchoTimes = {"Short", "Middle", "Long"};
// 17 places, raw 0 to 16. Apart from "Top" at 16, even values are the mid height and the odd value
// after each is the high place in the same direction, so raw 4 is "Side Mid Left" and raw 5 "Side
// High Left".
const List kChatLocations = {
    "Front Mid Center", "Front High Center", "Front Mid Left", "Front High Left", "Side Mid Left",
    "Side High Left", "Back Mid Left", "Back High Left", "Back Mid Center", "Back High Center",
    "Back Mid Right", "Back High Right", "Side Mid Right", "Side High Right", "Front Mid Right",
    "Front High Right", "Top"};
const List kChatReverbTypes = {"esports Arena", "Live Venue", "Room Play"};
// Differs from kReverbTypes at raw 2, which is "Immersive" here and "PLATE" there, so the two
// lists cannot stand in for each other.
const List kSurroundReverbTypes = {"HALL", "ROOM", "Immersive"};
const List kReverbSources = {"REVERB", "EARLY REFLECTION"};
const List kEarlyReflectionTypes = {"S-HALL", "L-HALL", "RANDOM", "REVERSE", "PLATE", "SPRING"};
const List kFocusTypes = {"Engage-M", "Engage-C", "Engage-R", "Search", "Dramatic", "Immersive", "Arena"};
const List kMonitorOutputs = {"HEADPHONES", "SPEAKERS"};
const List kHdmiInputs = {"IN 1", "IN 2"};
const List kLedLevels = {"LOW", "HIGH"};
const List kHdcpVersions = {"AUTO", "1.4"};
const List k4kModes = {"MODE 1", "MODE 2"};
const List kStreamingModes = {"MIX", "SEPARATE"};
const List kGameEffectButtons = {"A", "B", "C"};

// What a run of parameters shares.
struct Group
{
    // BlockCodec leaves kState parameters out of a backup on the strength of this value.
    Category category;
    // A mask of kPX01 and kPX02; ParameterTable::subCount tests the model's bit in it.
    std::uint8_t models;
    // Stored as a scope and not as a number because the count depends on the model; subCount
    // resolves it.
    Scope scope;
    // None keeps the parameters out of preset blocks; a backup can still carry them.
    Block block;
};

// The common starting point of the helpers below: a linear value with offset 0 and scale 1, shown
// without decimals, no list, and no report of unchanged values. The helpers then overwrite what
// differs.
ParameterSpec base(const Group &g, const char *tag, Display display, std::int32_t minimum,
                   std::int32_t maximum, std::int32_t defaultValue, const char *unit)
{
    // The values fill ParameterSpec by position, so this line must follow the order of its fields.
    return ParameterSpec{tag,     g.category, g.models, g.scope,      g.block, display,
                         minimum, maximum,    defaultValue, 0.0,      1.0,     0,
                         nullptr, 0,          unit,     false};
}

// Finds the position of a number in a list of numeric texts. It is meant for lists whose entries
// parse as numbers, since strtod gives 0 for plain words.
int listIndex(const List &list, double value)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comparison is exact, so the wanted number must be one of the list's entries and not
        // merely close to one: 1000 is found in kFrequencies, 1010 is not.
        if (std::strtod(list[i], nullptr) == value)
            return int(i);
    }
    std::abort(); // a table entry names a value its list lacks
}

// Ties a parameter to a list. Minimum and maximum may cover part of the list, but entries still
// points to its start, so a raw value is a position in the whole list and not an offset from the
// minimum.
ParameterSpec listed(const Group &g, const char *tag, Display display, const List &list,
                     int minimum, int maximum, int defaultValue, const char *unit)
{
    ParameterSpec spec = base(g, tag, display, minimum, maximum, defaultValue, unit);
    // The spec borrows the list's storage. The lists are constants that live as long as the
    // program; a local or changing list would leave this pointer dangling.
    spec.entries = list.data();
    spec.entryCount = std::uint16_t(list.size());
    return spec;
}

// Opens the whole list: a list of three names gives the range 0 to 2. The default is a position,
// not a name.
ParameterSpec names(const Group &g, const char *tag, const List &list, int defaultValue)
{
    return listed(g, tag, Display::NameList, list, 0, int(list.size()) - 1, defaultValue, "");
}

// An on/off parameter, raw 0 or 1, built on the same path as the named lists.
ParameterSpec sw(const Group &g, const char *tag, int defaultValue)
{
    return names(g, tag, kOffOn, defaultValue);
}

// A switch that acts like a button: off by default, and pressing it may report the value it
// already had.
ParameterSpec momentary(const Group &g, const char *tag)
{
    ParameterSpec spec = sw(g, tag, 0);
    // Without this, a report that repeats the current value would not reach the observers.
    spec.reportEqual = true;
    return spec;
}

// Like momentary, a repeated report gets through, but the value is shown as a number from kFlag.
ParameterSpec flag(const Group &g, const char *tag)
{
    ParameterSpec spec = listed(g, tag, Display::NumberList, kFlag, 0, 1, 0, "");
    spec.reportEqual = true;
    return spec;
}

// The default is 0 for BELL or 1 for SHELF.
ParameterSpec shape(const Group &g, const char *tag, int defaultValue)
{
    return names(g, tag, kShapes, defaultValue);
}

// The limits and the default are raw values, not shown ones; the shown value is raw times scale.
// For a range of 1 to 400 with scale 5 and default 30, people see 5 to 2000 and a default of 150.
ParameterSpec scaled(const Group &g, const char *tag, int rawMinimum, int rawMaximum, int rawDefault,
                     double scale, int decimals, const char *unit)
{
    ParameterSpec spec = base(g, tag, Display::Linear, rawMinimum, rawMaximum, rawDefault, unit);
    spec.scale = scale;
    spec.decimals = std::uint8_t(decimals);
    return spec;
}

// For values shown as they are stored: scale 1, no decimals. Negative minimums are allowed and the
// raw value is then negative too, unlike in db, where raw starts at 0.
ParameterSpec num(const Group &g, const char *tag, int minimum, int maximum, int defaultValue,
                  const char *unit)
{
    return scaled(g, tag, minimum, maximum, defaultValue, 1.0, 0, unit);
}

// A level in decibels, stepping by `step` from `minimumDb`; raw 0 is the minimum.
ParameterSpec db(const Group &g, const char *tag, double minimumDb, double maximumDb, double step,
                 double defaultDb)
{
    // The limits are given in decibels and turned into step counts: -30 to 0 in steps of 0.5 gives
    // raw 0 to 60, and a default of -6 gives (-6 + 30) / 0.5 = 48. lround takes the nearest whole
    // step, so a small floating-point error in the division cannot drop a step as truncation
    // would.
    ParameterSpec spec = base(g, tag, Display::Linear, 0, int(std::lround((maximumDb - minimumDb) / step)),
                              int(std::lround((defaultDb - minimumDb) / step)), "dB");
    // Offset and scale undo the conversion for display: raw 48 with offset -30 and scale 0.5 is
    // shown as -6.0.
    spec.offset = minimumDb;
    spec.scale = step;
    // One decimal is enough for the 0.5 steps used in the table; whole steps need none.
    spec.decimals = step < 1.0 ? 1 : 0;
    return spec;
}

// The usual equaliser gain: raw 0 to 72, with the default of 0 dB in the middle at raw 36.
ParameterSpec gain(const Group &g, const char *tag)
{
    return db(g, tag, -18.0, 18.0, 0.5, 0.0);
}

// Limits and default are given in hertz and must each be an entry of kFrequencies, otherwise
// listIndex aborts while the table is being built. For 500, 20000 and 8000 the raw range is 60 to
// 124 and the default 108.
ParameterSpec freq(const Group &g, const char *tag, double minimumHz, double maximumHz, double defaultHz)
{
    // Turns hertz into a list position, so that the three arguments below go through the same
    // lookup.
    const auto at = [](double hz) { return listIndex(kFrequencies, hz); };
    return listed(g, tag, Display::NumberList, kFrequencies, at(minimumHz), at(maximumHz), at(defaultHz), "Hz");
}

// The full kQ range is open. The default is given as text and parsed the same way as the list
// entries, so "0.7" becomes raw 2.
ParameterSpec q(const Group &g, const char *tag, const char *defaultQ)
{
    return listed(g, tag, Display::NumberList, kQ, 0, int(kQ.size()) - 1, listIndex(kQ, std::strtod(defaultQ, nullptr)), "");
}

// Works as q does, over kRatios: "3.0" becomes raw 8, shown with the unit ":1".
ParameterSpec ratio(const Group &g, const char *tag, const char *defaultRatio)
{
    return listed(g, tag, Display::NumberList, kRatios, 0, int(kRatios.size()) - 1,
                  listIndex(kRatios, std::strtod(defaultRatio, nullptr)), ":1");
}

// The limits 0 to 255 are those of one byte of the record, not of a single number. Display::Record
// is what makes BlockCodec store bytes in place of a 32-bit value.
ParameterSpec record(const Group &g, const char *tag)
{
    return base(g, tag, Display::Record, 0, 255, 0, "");
}

// Lists the parameters in index order; the number after each line is its index. An insertion in
// the middle moves the indexes below it, so add at the end and raise kParameterCount to match.
// Blocks name parameters by tag, so a changed tag makes write skip the entry in blocks that were
// saved before.
std::vector<ParameterSpec> buildParameters()
{
    std::vector<ParameterSpec> t;
    // Space for the full table is taken once, so the vector does not grow and copy step by step.
    t.reserve(ParameterTable::kParameterCount);
    // Shared by the lines that follow: an assignment to g applies to the entries below it until
    // the next assignment. The helpers copy its fields, so changing g later leaves finished
    // entries alone.
    Group g{};
        g = {kMicInput, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "mic_p48v_onf", 0)); // 0
        t.push_back(sw(g, "mic_mute_onf", 0)); // 1
        t.push_back(sw(g, "mic_gate_onf", 0)); // 2
        t.push_back(num(g, "mic_gate_level", 0, 100, 30, "")); // 3
        // Raw 0 to 80 with the default at 30: -50 is 30 whole steps above -80.
        t.push_back(db(g, "mic_gate_thhold", -80, 0, 1, -50)); // 4
        t.push_back(db(g, "mic_gate_range", -80, 0, 1, -40)); // 5
        t.push_back(scaled(g, "mic_gate_attack", 0, 120, 1, 1, 0, "ms")); // 6
        // Raw times 10: the range is 0 to 2000 ms and the default 100 ms.
        t.push_back(scaled(g, "mic_gate_hold", 0, 200, 10, 10, 0, "ms")); // 7
        // Raw times 5, from 5 to 2000 ms with a default of 150 ms. The minimum is raw 1, so a
        // decay of 0 cannot be set.
        t.push_back(scaled(g, "mic_gate_decay", 1, 400, 30, 5, 0, "ms")); // 8
        t.push_back(sw(g, "mic_comp_onf", 0)); // 9
        t.push_back(num(g, "mic_comp_level", 0, 100, 40, "")); // 10
        t.push_back(db(g, "mic_comp_thhold", -60, 0, 1, -20)); // 11
        t.push_back(ratio(g, "mic_comp_ratio", "3.0")); // 12
        t.push_back(scaled(g, "mic_comp_attack", 0, 120, 10, 1, 0, "ms")); // 13
        // Raw 1 to 200 times 10, hence 10 to 2000 ms; the default of 15 means 150 ms.
        t.push_back(scaled(g, "mic_comp_release", 1, 200, 15, 10, 0, "ms")); // 14
        t.push_back(num(g, "mic_comp_knee", 0, 5, 2, "")); // 15
        t.push_back(db(g, "mic_comp_outgain", 0, 18, 0.5, 0)); // 16
        // Lies outside Block::MicEq, so loading a mic equaliser preset leaves this main switch as
        // it was.
        t.push_back(sw(g, "mic_eq_onf", 1)); // 17
        // These entries and the four-band ones at 288 to 307 travel together in a mic equaliser
        // preset. They need not be neighbours, because BlockCodec scans the whole table and picks
        // by block.
        g = {kMicInput, kBothModels, Scope::Single, Block::MicEq};
        t.push_back(record(g, "mic_eq_name")); // 18
        t.push_back(sw(g, "mic_eq_hi_on", 1)); // 19
        t.push_back(shape(g, "mic_eq_hi_sh", 1)); // 20
        t.push_back(gain(g, "mic_eq_hi_g")); // 21
        // Raw 60 to 124, default 108.
        t.push_back(freq(g, "mic_eq_hi_f", 500, 20000, 8000)); // 22
        t.push_back(q(g, "mic_eq_hi_q", "0.7")); // 23
        t.push_back(sw(g, "mic_eq_md_on", 1)); // 24
        t.push_back(gain(g, "mic_eq_md_g")); // 25
        t.push_back(freq(g, "mic_eq_md_f", 100, 10000, 1000)); // 26
        t.push_back(q(g, "mic_eq_md_q", "1.0")); // 27
        t.push_back(sw(g, "mic_eq_lo_on", 1)); // 28
        t.push_back(shape(g, "mic_eq_lo_sh", 1)); // 29
        t.push_back(gain(g, "mic_eq_lo_g")); // 30
        t.push_back(freq(g, "mic_eq_lo_f", 20, 2000, 100)); // 31
        t.push_back(q(g, "mic_eq_lo_q", "0.7")); // 32
        // Back to Block::None: the limiter and the input level are not part of the preset.
        g = {kMicInput, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "mic_limt_onf", 1)); // 33
        t.push_back(num(g, "mic_limt_level", 0, 100, 50, "")); // 34
        // Raw 0 to 60 in half-decibel steps; -6 is raw 48.
        t.push_back(db(g, "mic_limt_thhold", -30, 0, 0.5, -6)); // 35
        t.push_back(scaled(g, "mic_limt_attack", 0, 120, 1, 1, 0, "ms")); // 36
        t.push_back(scaled(g, "mic_limt_release", 1, 200, 10, 10, 0, "ms")); // 37
        t.push_back(num(g, "mic_limt_knee", 0, 5, 1, "")); // 38
        t.push_back(db(g, "mic_limt_outgain", 0, 18, 0.5, 0)); // 39
        t.push_back(db(g, "mic_level", 0, 60, 1, 30)); // 40
        // The models differ here: a PX02 has mic_func1, a PX01 has mic_func2 and mic_func3
        // instead. For the other model subCount returns 0.
        g = {kMicEffect, kPX02, Scope::Single, Block::None};
        t.push_back(names(g, "mic_func1", kFunctionNames, 0)); // 41
        g = {kMicEffect, kPX01, Scope::Single, Block::None};
        t.push_back(names(g, "mic_func2", kFunctionNames, 0)); // 42
        t.push_back(names(g, "mic_func3", kThirdFunctionNames, 0)); // 43
        // The group changes back and forth between models because the entries are kept in index
        // order, not sorted by model.
        g = {kMicEffect, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "pre_vic_on1", 0)); // 44
        g = {kMicEffect, kPX01, Scope::Single, Block::None};
        t.push_back(sw(g, "pre_vic_on2", 0)); // 45
        // From here each parameter has one value per voice-changer block of the model. A preset
        // carries the values of one such block, a backup those of the whole set.
        g = {kMicEffect, kBothModels, Scope::VoiceBlock, Block::PresetVoice};
        t.push_back(record(g, "pre_vic_name")); // 46
        t.push_back(sw(g, "vic_trn_on", 1)); // 47
        t.push_back(names(g, "vic_trn_type", kTransposeTypes, 0)); // 48
        t.push_back(num(g, "vic_trn_hrm_trn", -12, 12, 0, "semitones")); // 49
        t.push_back(num(g, "vic_trn_hrm_fmt", -10, 10, 0, "")); // 50
        t.push_back(num(g, "vic_trn_hrm_lvl", 0, 100, 100, "%")); // 51
        t.push_back(num(g, "vic_trn_hrm_corr", 0, 10, 5, "")); // 52
        // A signed raw value in semitones; it is stored as a 32-bit number, so negative values
        // survive the trip through a block.
        t.push_back(num(g, "vic_trn_pit_pit1", -12, 12, -5, "semitones")); // 53
        t.push_back(num(g, "vic_trn_pit_fin1", -50, 50, 0, "cents")); // 54
        t.push_back(num(g, "vic_trn_pit_lvl1", 0, 100, 100, "%")); // 55
        t.push_back(num(g, "vic_trn_pit_pit2", -12, 12, 7, "semitones")); // 56
        t.push_back(num(g, "vic_trn_pit_fin2", -50, 50, 0, "cents")); // 57
        t.push_back(num(g, "vic_trn_pit_lvl2", 0, 100, 100, "%")); // 58
        t.push_back(sw(g, "vic_fx_on", 0)); // 59
        t.push_back(names(g, "vic_fx_type", kVoiceEffectTypes, 0)); // 60
        t.push_back(num(g, "vic_fx_rdo_cut", 0, 127, 64, "")); // 61
        t.push_back(num(g, "vic_fx_rdo_drv", 0, 100, 50, "")); // 62
        // Raw 72 to 124, default 100.
        t.push_back(freq(g, "vic_fx_rdo_lpf", 1000, 20000, 5000)); // 63
        // Raw 1 to 400 times 0.05 gives 0.05 to 20.00 Hz; the default of 100 is 5.00 Hz. Two
        // decimals are needed to show a single step.
        t.push_back(scaled(g, "vic_fx_trm_spd", 1, 400, 100, 0.05, 2, "Hz")); // 64
        t.push_back(num(g, "vic_fx_rdo_dep", 0, 100, 50, "%")); // 65
        t.push_back(sw(g, "vic_rev_on", 0)); // 66
        t.push_back(num(g, "vic_rev_wet", 0, 127, 40, "")); // 67
        t.push_back(names(g, "vic_rev_type", kReverbTypes, 0)); // 68
        // Tenths of a second: 3 to 100 means 0.3 to 10.0 s, and the default of 20 is 2.0 s.
        t.push_back(scaled(g, "vic_rev_time", 3, 100, 20, 0.1, 1, "s")); // 69
        t.push_back(scaled(g, "vic_rev_init", 0, 200, 20, 1, 0, "ms")); // 70
        t.push_back(scaled(g, "vic_rev_high", 1, 10, 7, 0.1, 1, "")); // 71
        t.push_back(num(g, "vic_rev_dens", 0, 4, 3, "")); // 72
        t.push_back(num(g, "vic_rev_diff", 0, 10, 8, "")); // 73
        // Raw 4 to 108, with the default at the lowest setting. The low-pass entry below runs from
        // 72 to 124 with its default at 120.
        t.push_back(freq(g, "vic_rev_hpf", 20, 8000, 20)); // 74
        t.push_back(freq(g, "vic_rev_lpf", 1000, 20000, 16000)); // 75
        t.push_back(sw(g, "vic_tc_on", 0)); // 76
        t.push_back(sw(g, "vic_tc_hi_on", 1)); // 77
        t.push_back(shape(g, "vic_tc_hi_sh", 1)); // 78
        // A narrower range than gain gives: -12 to 12 dB is raw 0 to 48, with 0 dB at raw 24 and
        // not 36. Raw values cannot be carried over between the two kinds.
        t.push_back(db(g, "vic_tc_hi_g", -12, 12, 0.5, 0)); // 79
        t.push_back(freq(g, "vic_tc_hi_f", 500, 20000, 5000)); // 80
        t.push_back(q(g, "vic_tc_hi_q", "0.7")); // 81
        t.push_back(sw(g, "vic_tc_md_on", 1)); // 82
        t.push_back(db(g, "vic_tc_md_g", -12, 12, 0.5, 0)); // 83
        t.push_back(freq(g, "vic_tc_md_f", 100, 10000, 1000)); // 84
        t.push_back(q(g, "vic_tc_md_q", "1.0")); // 85
        t.push_back(sw(g, "vic_tc_lo_on", 1)); // 86
        t.push_back(shape(g, "vic_tc_lo_sh", 1)); // 87
        t.push_back(db(g, "vic_tc_lo_g", -12, 12, 0.5, 0)); // 88
        t.push_back(freq(g, "vic_tc_lo_f", 20, 2000, 200)); // 89
        t.push_back(q(g, "vic_tc_lo_q", "0.7")); // 90
        // Back to one value per unit, outside the presets.
        g = {kMicEffect, kBothModels, Scope::Single, Block::None};
        // Momentary, as is ech_on below, so a repeated report of the same state still reaches the
        // observers.
        t.push_back(momentary(g, "se_onf")); // 91
        t.push_back(names(g, "se_level", kSeLevels, 1)); // 92
        // Raw 0 to 60; the default of -12 is raw 36.
        t.push_back(db(g, "se_db_level", -30, 0, 0.5, -12)); // 93
        t.push_back(freq(g, "se_freq", 200, 4000, 1000)); // 94
        t.push_back(names(g, "se_wave", kSeWaveforms, 0)); // 95
        t.push_back(momentary(g, "ech_on")); // 96
        t.push_back(names(g, "ech_stereo", kEchoOutputs, 1)); // 97
        t.push_back(names(g, "ech_time", kEchoTimes, 1)); // 98
        t.push_back(num(g, "ech_dly_lvl", 0, 100, 60, "%")); // 99
        t.push_back(num(g, "ech_rev_lvl", 0, 100, 30, "%")); // 100
        // Raw is milliseconds directly, 1 to 1000, unlike the scaled times elsewhere.
        t.push_back(num(g, "ech_dly_time", 1, 1000, 300, "ms")); // 101
        t.push_back(scaled(g, "ech_dly_hi_rat", 1, 10, 6, 0.1, 1, "")); // 102
        // Ends at 99, so a feedback of 100 percent cannot be set.
        t.push_back(num(g, "ech_feed", 0, 99, 40, "%")); // 103
        t.push_back(names(g, "ech_rev_type", kReverbTypes, 1)); // 104
        t.push_back(scaled(g, "ech_rev_time", 3, 100, 15, 0.1, 1, "s")); // 105
        t.push_back(scaled(g, "ech_ini_del", 0, 200, 10, 1, 0, "ms")); // 106
        t.push_back(scaled(g, "ech_hi_rat", 1, 10, 7, 0.1, 1, "")); // 107
        t.push_back(num(g, "ech_dens", 0, 4, 3, "")); // 108
        t.push_back(num(g, "ech_diff", 0, 10, 8, "")); // 109
        t.push_back(freq(g, "ech_hpf", 20, 8000, 20)); // 110
        t.push_back(freq(g, "ech_lpf", 1000, 20000, 16000)); // 111
        // The on/off switches of the game effects have a single value each and lie outside the
        // game-effect preset, so loading a preset does not switch an effect on or off here. The
        // second and third exist on a PX01.
        g = {kGameEffect, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "game_fx_a", 0)); // 112
        g = {kGameEffect, kPX01, Scope::Single, Block::None};
        t.push_back(sw(g, "game_fx_b", 0)); // 113
        t.push_back(sw(g, "game_fx_c", 0)); // 114
        // From here to index 231 there is one value per game-effect slot. Together with the
        // entries at 308 to 347 these form the game-effect preset, which carries the values of a
        // single slot.
        g = {kGameEffect, kBothModels, Scope::GameSlot, Block::GameEffect};
        t.push_back(record(g, "game_fx_name")); // 115
        t.push_back(sw(g, "bina_v_onf", 0)); // 116
        // The default is raw 0, "Front Mid Center".
        t.push_back(names(g, "bina_v_pos", kChatLocations, 0)); // 117
        t.push_back(sw(g, "bina_v_rev_on", 0)); // 118
        t.push_back(names(g, "bina_v_rev_type", kChatReverbTypes, 0)); // 119
        t.push_back(num(g, "bina_v_rev_lvl", 0, 100, 35, "%")); // 120
        t.push_back(names(g, "bina_v_rev_rev_er_s", kReverbSources, 0)); // 121
        t.push_back(names(g, "bina_v_rev_rev_typ", kReverbTypes, 0)); // 122
        // Tenths of a second; the default of 18 is 1.8 s.
        t.push_back(scaled(g, "bina_v_rev_rev_tim", 3, 100, 18, 0.1, 1, "s")); // 123
        t.push_back(scaled(g, "bina_v_rev_rev_ini", 0, 200, 15, 1, 0, "ms")); // 124
        t.push_back(scaled(g, "bina_v_rev_rev_hi_r", 1, 10, 7, 0.1, 1, "")); // 125
        t.push_back(num(g, "bina_v_rev_rev_den", 0, 4, 3, "")); // 126
        t.push_back(num(g, "bina_v_rev_rev_dif", 0, 10, 8, "")); // 127
        t.push_back(freq(g, "bina_v_rev_rev_hpf", 20, 8000, 20)); // 128
        t.push_back(freq(g, "bina_v_rev_rev_lpf", 1000, 20000, 16000)); // 129
        t.push_back(names(g, "bina_v_rev_er_typ", kEarlyReflectionTypes, 0)); // 130
        t.push_back(num(g, "bina_v_rev_er_room", 1, 20, 8, "")); // 131
        t.push_back(num(g, "bina_v_rev_er_dif", 0, 10, 6, "")); // 132
        t.push_back(scaled(g, "bina_v_rev_er_ini", 0, 200, 10, 1, 0, "ms")); // 133
        t.push_back(num(g, "bina_v_rev_er_feed", 0, 99, 30, "%")); // 134
        t.push_back(freq(g, "bina_v_rev_er_hpf", 20, 8000, 20)); // 135
        t.push_back(freq(g, "bina_v_rev_er_lpf", 1000, 20000, 16000)); // 136
        // The second set repeats the layout of the first without a position entry, and its reverb
        // type takes names from kSurroundReverbTypes.
        t.push_back(sw(g, "bina_g_onf", 0)); // 137
        t.push_back(sw(g, "bina_g_rev_on", 0)); // 138
        t.push_back(names(g, "bina_g_rev_type", kSurroundReverbTypes, 0)); // 139
        t.push_back(num(g, "bina_g_rev_lvl", 0, 100, 25, "%")); // 140
        t.push_back(names(g, "bina_g_rev_rev_er_s", kReverbSources, 0)); // 141
        t.push_back(names(g, "bina_g_rev_rev_typ", kReverbTypes, 0)); // 142
        t.push_back(scaled(g, "bina_g_rev_rev_tim", 3, 100, 18, 0.1, 1, "s")); // 143
        t.push_back(scaled(g, "bina_g_rev_rev_ini", 0, 200, 15, 1, 0, "ms")); // 144
        t.push_back(scaled(g, "bina_g_rev_rev_hi_r", 1, 10, 7, 0.1, 1, "")); // 145
        t.push_back(num(g, "bina_g_rev_rev_den", 0, 4, 3, "")); // 146
        t.push_back(num(g, "bina_g_rev_rev_dif", 0, 10, 8, "")); // 147
        t.push_back(freq(g, "bina_g_rev_rev_hpf", 20, 8000, 20)); // 148
        t.push_back(freq(g, "bina_g_rev_rev_lpf", 1000, 20000, 16000)); // 149
        t.push_back(names(g, "bina_g_rev_er_typ", kEarlyReflectionTypes, 0)); // 150
        t.push_back(num(g, "bina_g_rev_er_room", 1, 20, 8, "")); // 151
        t.push_back(num(g, "bina_g_rev_er_dif", 0, 10, 6, "")); // 152
        t.push_back(scaled(g, "bina_g_rev_er_ini", 0, 200, 10, 1, 0, "ms")); // 153
        t.push_back(num(g, "bina_g_rev_er_feed", 0, 99, 30, "%")); // 154
        t.push_back(freq(g, "bina_g_rev_er_hpf", 20, 8000, 20)); // 155
        t.push_back(freq(g, "bina_g_rev_er_lpf", 1000, 20000, 16000)); // 156
        t.push_back(sw(g, "gam_fx_onf", 0)); // 157
        t.push_back(names(g, "gam_fx_type", kFocusTypes, 0)); // 158
        t.push_back(sw(g, "gam_dee_m_on", 0)); // 159
        // The lower and upper limits share one range, raw 72 to 124, and the table does not tie
        // them to each other. The defaults are raw 96 and 112.
        t.push_back(freq(g, "gam_dee_m_lo", 1000, 20000, 4000)); // 160
        t.push_back(freq(g, "gam_dee_m_hi", 1000, 20000, 10000)); // 161
        t.push_back(db(g, "gam_dee_m_thr", -60, 0, 1, -24)); // 162
        // "4.0" is raw 10.
        t.push_back(ratio(g, "gam_dee_m_rat", "4.0")); // 163
        t.push_back(scaled(g, "gam_dee_m_att", 0, 120, 2, 1, 0, "ms")); // 164
        // The default of 8 is 80 ms.
        t.push_back(scaled(g, "gam_dee_m_rel", 1, 200, 8, 10, 0, "ms")); // 165
        t.push_back(db(g, "gam_dee_m_gain", -18, 18, 0.5, 0)); // 166
        t.push_back(sw(g, "gam_dee_s_onf", 0)); // 167
        t.push_back(freq(g, "gam_dee_s_lo", 1000, 20000, 4000)); // 168
        t.push_back(freq(g, "gam_dee_s_hi", 1000, 20000, 10000)); // 169
        t.push_back(db(g, "gam_dee_s_thr", -60, 0, 1, -24)); // 170
        t.push_back(ratio(g, "gam_dee_s_rat", "4.0")); // 171
        t.push_back(scaled(g, "gam_dee_s_att", 0, 120, 2, 1, 0, "ms")); // 172
        t.push_back(scaled(g, "gam_dee_s_rel", 1, 200, 8, 10, 0, "ms")); // 173
        t.push_back(db(g, "gam_dee_s_gain", -18, 18, 0.5, 0)); // 174
        // Three equaliser sets follow, for m, s and t, with 19 entries each in the same order. The
        // same setting is therefore 19 indexes apart: the high-band frequency is 179, 198 and 217.
        t.push_back(sw(g, "gam_eq_m_onf", 0)); // 175
        t.push_back(sw(g, "gam_eq_m_hi_on", 1)); // 176
        t.push_back(shape(g, "gam_eq_m_hi_sh", 1)); // 177
        t.push_back(gain(g, "gam_eq_m_hi_g")); // 178
        t.push_back(freq(g, "gam_eq_m_hi_f", 500, 20000, 8000)); // 179
        t.push_back(q(g, "gam_eq_m_hi_q", "0.7")); // 180
        t.push_back(sw(g, "gam_eq_m_mh_on", 1)); // 181
        t.push_back(gain(g, "gam_eq_m_mh_g")); // 182
        t.push_back(freq(g, "gam_eq_m_mh_f", 100, 10000, 2000)); // 183
        t.push_back(q(g, "gam_eq_m_mh_q", "1.0")); // 184
        t.push_back(sw(g, "gam_eq_m_ml_on", 1)); // 185
        t.push_back(gain(g, "gam_eq_m_ml_g")); // 186
        t.push_back(freq(g, "gam_eq_m_ml_f", 20, 2000, 400)); // 187
        t.push_back(q(g, "gam_eq_m_ml_q", "1.0")); // 188
        t.push_back(sw(g, "gam_eq_m_lo_on", 1)); // 189
        t.push_back(shape(g, "gam_eq_m_lo_sh", 1)); // 190
        t.push_back(gain(g, "gam_eq_m_lo_g")); // 191
        t.push_back(freq(g, "gam_eq_m_lo_f", 20, 2000, 100)); // 192
        t.push_back(q(g, "gam_eq_m_lo_q", "0.7")); // 193
        // The set for s; ranges and defaults match those of the set above, so a change to one
        // usually belongs in the other two as well.
        t.push_back(sw(g, "gam_eq_s_onf", 0)); // 194
        t.push_back(sw(g, "gam_eq_s_hi_on", 1)); // 195
        t.push_back(shape(g, "gam_eq_s_hi_sh", 1)); // 196
        t.push_back(gain(g, "gam_eq_s_hi_g")); // 197
        t.push_back(freq(g, "gam_eq_s_hi_f", 500, 20000, 8000)); // 198
        t.push_back(q(g, "gam_eq_s_hi_q", "0.7")); // 199
        t.push_back(sw(g, "gam_eq_s_mh_on", 1)); // 200
        t.push_back(gain(g, "gam_eq_s_mh_g")); // 201
        t.push_back(freq(g, "gam_eq_s_mh_f", 100, 10000, 2000)); // 202
        t.push_back(q(g, "gam_eq_s_mh_q", "1.0")); // 203
        t.push_back(sw(g, "gam_eq_s_ml_on", 1)); // 204
        t.push_back(gain(g, "gam_eq_s_ml_g")); // 205
        t.push_back(freq(g, "gam_eq_s_ml_f", 20, 2000, 400)); // 206
        t.push_back(q(g, "gam_eq_s_ml_q", "1.0")); // 207
        t.push_back(sw(g, "gam_eq_s_lo_on", 1)); // 208
        t.push_back(shape(g, "gam_eq_s_lo_sh", 1)); // 209
        t.push_back(gain(g, "gam_eq_s_lo_g")); // 210
        t.push_back(freq(g, "gam_eq_s_lo_f", 20, 2000, 100)); // 211
        t.push_back(q(g, "gam_eq_s_lo_q", "0.7")); // 212
        // The set for t, with the same layout again.
        t.push_back(sw(g, "gam_eq_t_onf", 0)); // 213
        t.push_back(sw(g, "gam_eq_t_hi_on", 1)); // 214
        t.push_back(shape(g, "gam_eq_t_hi_sh", 1)); // 215
        t.push_back(gain(g, "gam_eq_t_hi_g")); // 216
        t.push_back(freq(g, "gam_eq_t_hi_f", 500, 20000, 8000)); // 217
        t.push_back(q(g, "gam_eq_t_hi_q", "0.7")); // 218
        t.push_back(sw(g, "gam_eq_t_mh_on", 1)); // 219
        t.push_back(gain(g, "gam_eq_t_mh_g")); // 220
        t.push_back(freq(g, "gam_eq_t_mh_f", 100, 10000, 2000)); // 221
        t.push_back(q(g, "gam_eq_t_mh_q", "1.0")); // 222
        t.push_back(sw(g, "gam_eq_t_ml_on", 1)); // 223
        t.push_back(gain(g, "gam_eq_t_ml_g")); // 224
        t.push_back(freq(g, "gam_eq_t_ml_f", 20, 2000, 400)); // 225
        t.push_back(q(g, "gam_eq_t_ml_q", "1.0")); // 226
        t.push_back(sw(g, "gam_eq_t_lo_on", 1)); // 227
        t.push_back(shape(g, "gam_eq_t_lo_sh", 1)); // 228
        t.push_back(gain(g, "gam_eq_t_lo_g")); // 229
        t.push_back(freq(g, "gam_eq_t_lo_f", 20, 2000, 100)); // 230
        t.push_back(q(g, "gam_eq_t_lo_q", "0.7")); // 231
        g = {kMonitor, kBothModels, Scope::Single, Block::None};
        t.push_back(names(g, "mon_select", kMonitorOutputs, 0)); // 232
        g = {kMonitor, kPX02, Scope::Single, Block::None};
        // Raw 0 to 140 in half-decibel steps; the default of -10 is raw 100. Just the PX02 has
        // separate volumes; a PX01 has mon_level further down.
        t.push_back(db(g, "mon_hp_vol", -60, 10, 0.5, -10)); // 233
        t.push_back(db(g, "mon_sp_vol", -60, 10, 0.5, -10)); // 234
        g = {kMonitor, kBothModels, Scope::Single, Block::None};
        // The same raw range as the volumes above, but the default of 0 dB is raw 120.
        t.push_back(db(g, "mon_vic_lvl", -60, 10, 0.5, 0)); // 235
        t.push_back(db(g, "mon_gam_lvl", -60, 10, 0.5, 0)); // 236
        g = {kMonitor, kPX01, Scope::Single, Block::None};
        t.push_back(db(g, "mon_level", -60, 10, 0.5, -10)); // 237
        // The main switch of the monitor equaliser is kept out of Block::MonitorEq, as mic_eq_onf
        // is kept out of the mic preset.
        g = {kMonitor, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "mon_eq_onf", 0)); // 238
        // One half of the monitor equaliser preset; the other half is at 348 to 367.
        g = {kMonitor, kBothModels, Scope::Single, Block::MonitorEq};
        t.push_back(record(g, "mon_eq_name")); // 239
        t.push_back(sw(g, "mon_eq_hi_onf", 1)); // 240
        t.push_back(shape(g, "mon_eq_hi_sh", 1)); // 241
        t.push_back(gain(g, "mon_eq_hi_g")); // 242
        t.push_back(freq(g, "mon_eq_hi_f", 500, 20000, 8000)); // 243
        t.push_back(q(g, "mon_eq_hi_q", "0.7")); // 244
        t.push_back(sw(g, "mon_eq_mh_onf", 1)); // 245
        t.push_back(gain(g, "mon_eq_mh_g")); // 246
        t.push_back(freq(g, "mon_eq_mh_f", 100, 10000, 2000)); // 247
        t.push_back(q(g, "mon_eq_mh_q", "1.0")); // 248
        t.push_back(sw(g, "mon_eq_ml_onf", 1)); // 249
        t.push_back(gain(g, "mon_eq_ml_g")); // 250
        t.push_back(freq(g, "mon_eq_ml_f", 20, 2000, 400)); // 251
        t.push_back(q(g, "mon_eq_ml_q", "1.0")); // 252
        t.push_back(sw(g, "mon_eq_lo_onf", 1)); // 253
        t.push_back(shape(g, "mon_eq_lo_sh", 1)); // 254
        t.push_back(gain(g, "mon_eq_lo_g")); // 255
        t.push_back(freq(g, "mon_eq_lo_f", 20, 2000, 100)); // 256
        t.push_back(q(g, "mon_eq_lo_q", "0.7")); // 257
        // kSystem is 0 and so has no bit among the categories. The entries still go into a backup,
        // because belongs excludes kState alone.
        g = {kSystem, kPX01, Scope::Single, Block::None};
        t.push_back(names(g, "hdmi_select", kHdmiInputs, 0)); // 258
        t.push_back(sw(g, "hdmi_mute", 0)); // 259
        g = {kSystem, kBothModels, Scope::Single, Block::None};
        t.push_back(names(g, "led_bright", kLedLevels, 1)); // 260
        g = {kSystem, kPX01, Scope::Single, Block::None};
        t.push_back(names(g, "hdmi_ver1", kHdcpVersions, 0)); // 261
        t.push_back(names(g, "hdmi_ver2", kHdcpVersions, 0)); // 262
        t.push_back(names(g, "hdmi_4k", k4kModes, 0)); // 263
        // Live state: category kState keeps these out of a backup and Block::None out of the
        // presets, so restoring settings does not restore old dirty flags. Their order follows the
        // category bits 1, 2, 4, 8 and 16.
        g = {kState, kBothModels, Scope::Single, Block::None};
        t.push_back(flag(g, "dirty_flag_mic")); // 264
        t.push_back(flag(g, "dirty_mic_fx")); // 265
        t.push_back(flag(g, "dirty_game_fx")); // 266
        t.push_back(flag(g, "dirty_monitor")); // 267
        // The tag is matched letter by letter, so its spelling must stay as it is.
        t.push_back(flag(g, "dirty_streming")); // 268
        g = {kStreaming, kBothModels, Scope::Single, Block::None};
        // Raw 0 to 140, with 0 dB at raw 120.
        t.push_back(db(g, "strm_game_lvl", -60, 10, 0.5, 0)); // 269
        t.push_back(db(g, "strm_voice_lvl", -60, 10, 0.5, 0)); // 270
        t.push_back(db(g, "strm_mic_lvl", -60, 10, 0.5, 0)); // 271
        t.push_back(sw(g, "strm_game_mute", 0)); // 272
        t.push_back(sw(g, "strm_voice_mute", 0)); // 273
        t.push_back(sw(g, "strm_mic_mute", 0)); // 274
        t.push_back(sw(g, "strm_out_mute", 0)); // 275
        t.push_back(sw(g, "strm_game_fx", 0)); // 276
        t.push_back(sw(g, "strm_voice_fx", 0)); // 277
        t.push_back(sw(g, "strm_monitor", 0)); // 278
        t.push_back(names(g, "strm_mode", kStreamingModes, 0)); // 279
        // The USB and output switches exist on a PX01 only; on a PX02 subCount gives 0 for them.
        g = {kStreaming, kPX01, Scope::Single, Block::None};
        t.push_back(sw(g, "strm_usb_onf", 0)); // 280
        t.push_back(sw(g, "strm_out_onf", 1)); // 281
        g = {kSystem, kPX01, Scope::Single, Block::None};
        t.push_back(names(g, "hdmi1_4k_mode", k4kModes, 0)); // 282
        t.push_back(names(g, "hdmi2_4k_mode", k4kModes, 0)); // 283
        // Joins the voice preset that began at index 46. Raw 0 to 48, with 0 dB at raw 24.
        g = {kMicEffect, kBothModels, Scope::VoiceBlock, Block::PresetVoice};
        t.push_back(db(g, "voice_harm_level", -12, 12, 0.5, 0)); // 284
        t.push_back(db(g, "voice_pitch_level", -12, 12, 0.5, 0)); // 285
        t.push_back(db(g, "voice_radio_level", -12, 12, 0.5, 0)); // 286
        t.push_back(db(g, "voice_tremolo_level", -12, 12, 0.5, 0)); // 287
        // Joins the mic equaliser preset that began at index 18. Values are grouped by setting and
        // not by band: the four switches, then shapes, gains, frequencies and Q.
        g = {kMicInput, kBothModels, Scope::Single, Block::MicEq};
        t.push_back(sw(g, "mic_eq_v2_1_ONF", 1)); // 288
        t.push_back(sw(g, "mic_eq_v2_2_ONF", 1)); // 289
        t.push_back(sw(g, "mic_eq_v2_3_ONF", 1)); // 290
        t.push_back(sw(g, "mic_eq_v2_4_ONF", 1)); // 291
        // The outer bands default to SHELF and the two inner ones to BELL.
        t.push_back(shape(g, "mic_eq_v2_1_SHAPE", 1)); // 292
        t.push_back(shape(g, "mic_eq_v2_2_SHAPE", 0)); // 293
        t.push_back(shape(g, "mic_eq_v2_3_SHAPE", 0)); // 294
        t.push_back(shape(g, "mic_eq_v2_4_SHAPE", 1)); // 295
        t.push_back(gain(g, "mic_eq_v2_1_G")); // 296
        t.push_back(gain(g, "mic_eq_v2_2_G")); // 297
        t.push_back(gain(g, "mic_eq_v2_3_G")); // 298
        t.push_back(gain(g, "mic_eq_v2_4_G")); // 299
        // The four bands share the full range from 20 to 20000 Hz, raw 4 to 124. The defaults of
        // 100, 400, 2000 and 8000 Hz are raw 32, 56, 84 and 108.
        t.push_back(freq(g, "mic_eq_v2_1_F", 20, 20000, 100)); // 300
        t.push_back(freq(g, "mic_eq_v2_2_F", 20, 20000, 400)); // 301
        t.push_back(freq(g, "mic_eq_v2_3_F", 20, 20000, 2000)); // 302
        t.push_back(freq(g, "mic_eq_v2_4_F", 20, 20000, 8000)); // 303
        t.push_back(q(g, "mic_eq_v2_1_Q", "1.0")); // 304
        t.push_back(q(g, "mic_eq_v2_2_Q", "1.0")); // 305
        t.push_back(q(g, "mic_eq_v2_3_Q", "1.0")); // 306
        t.push_back(q(g, "mic_eq_v2_4_Q", "1.0")); // 307
        // Ten equaliser bands per game-effect slot, joining the block that began at index 115.
        // They have no shape entries, so a band is described by switch, gain, frequency and Q,
        // each 10 indexes apart.
        g = {kGameEffect, kBothModels, Scope::GameSlot, Block::GameEffect};
        t.push_back(sw(g, "game_eq_v2_1_ONF", 1)); // 308
        t.push_back(sw(g, "game_eq_v2_2_ONF", 1)); // 309
        t.push_back(sw(g, "game_eq_v2_3_ONF", 1)); // 310
        t.push_back(sw(g, "game_eq_v2_4_ONF", 1)); // 311
        t.push_back(sw(g, "game_eq_v2_5_ONF", 1)); // 312
        t.push_back(sw(g, "game_eq_v2_6_ONF", 1)); // 313
        t.push_back(sw(g, "game_eq_v2_7_ONF", 1)); // 314
        t.push_back(sw(g, "game_eq_v2_8_ONF", 1)); // 315
        t.push_back(sw(g, "game_eq_v2_9_ONF", 1)); // 316
        t.push_back(sw(g, "game_eq_v2_10_ONF", 1)); // 317
        t.push_back(gain(g, "game_eq_v2_1_G")); // 318
        t.push_back(gain(g, "game_eq_v2_2_G")); // 319
        t.push_back(gain(g, "game_eq_v2_3_G")); // 320
        t.push_back(gain(g, "game_eq_v2_4_G")); // 321
        t.push_back(gain(g, "game_eq_v2_5_G")); // 322
        t.push_back(gain(g, "game_eq_v2_6_G")); // 323
        t.push_back(gain(g, "game_eq_v2_7_G")); // 324
        t.push_back(gain(g, "game_eq_v2_8_G")); // 325
        t.push_back(gain(g, "game_eq_v2_9_G")); // 326
        t.push_back(gain(g, "game_eq_v2_10_G")); // 327
        // The ten defaults lie one octave apart, which is 12 list positions: 31.5 Hz is raw 12, 63
        // Hz is raw 24, and so on up to 16000 Hz at raw 120.
        t.push_back(freq(g, "game_eq_v2_1_F", 20, 20000, 31.5)); // 328
        t.push_back(freq(g, "game_eq_v2_2_F", 20, 20000, 63)); // 329
        t.push_back(freq(g, "game_eq_v2_3_F", 20, 20000, 125)); // 330
        t.push_back(freq(g, "game_eq_v2_4_F", 20, 20000, 250)); // 331
        t.push_back(freq(g, "game_eq_v2_5_F", 20, 20000, 500)); // 332
        t.push_back(freq(g, "game_eq_v2_6_F", 20, 20000, 1000)); // 333
        t.push_back(freq(g, "game_eq_v2_7_F", 20, 20000, 2000)); // 334
        t.push_back(freq(g, "game_eq_v2_8_F", 20, 20000, 4000)); // 335
        t.push_back(freq(g, "game_eq_v2_9_F", 20, 20000, 8000)); // 336
        t.push_back(freq(g, "game_eq_v2_10_F", 20, 20000, 16000)); // 337
        // "1.0" is raw 5, the default of the ten bands.
        t.push_back(q(g, "game_eq_v2_1_Q", "1.0")); // 338
        t.push_back(q(g, "game_eq_v2_2_Q", "1.0")); // 339
        t.push_back(q(g, "game_eq_v2_3_Q", "1.0")); // 340
        t.push_back(q(g, "game_eq_v2_4_Q", "1.0")); // 341
        t.push_back(q(g, "game_eq_v2_5_Q", "1.0")); // 342
        t.push_back(q(g, "game_eq_v2_6_Q", "1.0")); // 343
        t.push_back(q(g, "game_eq_v2_7_Q", "1.0")); // 344
        t.push_back(q(g, "game_eq_v2_8_Q", "1.0")); // 345
        t.push_back(q(g, "game_eq_v2_9_Q", "1.0")); // 346
        t.push_back(q(g, "game_eq_v2_10_Q", "1.0")); // 347
        // The same 20 entries in the same order as the mic's four bands, 60 indexes higher: the
        // first band's frequency is 300 there and 360 here.
        g = {kMonitor, kBothModels, Scope::Single, Block::MonitorEq};
        t.push_back(sw(g, "monitor_eq_v2_1_ONF", 1)); // 348
        t.push_back(sw(g, "monitor_eq_v2_2_ONF", 1)); // 349
        t.push_back(sw(g, "monitor_eq_v2_3_ONF", 1)); // 350
        t.push_back(sw(g, "monitor_eq_v2_4_ONF", 1)); // 351
        t.push_back(shape(g, "monitor_eq_v2_1_SHAPE", 1)); // 352
        t.push_back(shape(g, "monitor_eq_v2_2_SHAPE", 0)); // 353
        t.push_back(shape(g, "monitor_eq_v2_3_SHAPE", 0)); // 354
        t.push_back(shape(g, "monitor_eq_v2_4_SHAPE", 1)); // 355
        t.push_back(gain(g, "monitor_eq_v2_1_G")); // 356
        t.push_back(gain(g, "monitor_eq_v2_2_G")); // 357
        t.push_back(gain(g, "monitor_eq_v2_3_G")); // 358
        t.push_back(gain(g, "monitor_eq_v2_4_G")); // 359
        t.push_back(freq(g, "monitor_eq_v2_1_F", 20, 20000, 100)); // 360
        t.push_back(freq(g, "monitor_eq_v2_2_F", 20, 20000, 400)); // 361
        t.push_back(freq(g, "monitor_eq_v2_3_F", 20, 20000, 2000)); // 362
        t.push_back(freq(g, "monitor_eq_v2_4_F", 20, 20000, 8000)); // 363
        t.push_back(q(g, "monitor_eq_v2_1_Q", "1.0")); // 364
        t.push_back(q(g, "monitor_eq_v2_2_Q", "1.0")); // 365
        t.push_back(q(g, "monitor_eq_v2_3_Q", "1.0")); // 366
        t.push_back(q(g, "monitor_eq_v2_4_Q", "1.0")); // 367
        g = {kMonitor, kPX01, Scope::Single, Block::None};
        t.push_back(sw(g, "mic_monitor_level_knob", 0)); // 368
        // Exists on a PX02 only, as the counterpart of having no value at all on a PX01.
        g = {kStreaming, kPX02, Scope::Single, Block::None};
        t.push_back(sw(g, "streaming_game_link", 0)); // 369
        t.push_back(sw(g, "streaming_voice_link", 0)); // 370
        t.push_back(sw(g, "streaming_mic_link", 0)); // 371
        // Live state again: the active button is neither backed up nor part of a preset. It is a
        // plain named list, so unlike the dirty flags it does not ask for repeated reports.
        g = {kState, kBothModels, Scope::Single, Block::None};
        t.push_back(names(g, "current_game_effect_button", kGameEffectButtons, 0)); // 372
        g = {kSystem, kBothModels, Scope::Single, Block::None};
        t.push_back(sw(g, "to_pc_mute_voice", 0)); // 373
        // The tag is an identifier, so its spelling stays as it stands.
        t.push_back(sw(g, "to_pc_mute_streame", 0)); // 374
    return t;
}

// Owner of the finished table. References and pointers into it stay valid for the rest of the
// program, since the vector is constant once built.
const std::vector<ParameterSpec> &parameters()
{
    // Built on the first call, and from C++11 on just once even if several threads arrive
    // together. The helpers read the lists at the top of this file, so the first call must come
    // after those have been constructed.
    static const std::vector<ParameterSpec> table = [] {
        auto built = buildParameters();
        // Stops at once when an entry was added or removed without changing kParameterCount;
        // otherwise loops up to that count would run past the table or miss its end.
        if (built.size() != std::size_t(ParameterTable::kParameterCount))
            std::abort();
        return built;
    }();
    return table;
}

// The position is the meter index. The channel counts add up to 28 on a PX01 and to 20 on a PX02,
// which has no HDMI meter.
const MeterSpec kMeters[ParameterTable::kMeterCount] = {
    {"meter_mic_input", kBothModels, 1}, {"meter_mic_output", kBothModels, 1},
    {"meter_pc_in", kBothModels, 8},     {"meter_hdmi_in", kPX01, 8},
    {"meter_game_mix", kBothModels, 2},  {"meter_stream_mix", kBothModels, 8},
};

// Key n names row n of numberRows, and nothing but position links them. A new key needs its row at
// the same place there; too many keys for the declared size do not compile, while too few would
// leave null pointers at the end.
const char *const kNumberSpecKeys[ParameterTable::kNumberSpecCount] = {
    "inpt_is_anlg", "inpt_is_dgtl", "inpt_hs_hpf", "inpt_hs_phs", "inpt_hs_hp48v", "inpt_hs_pad",
    "inpt_is_aadm", "inpt_hs_silk", "inpt_cnt_fxslot", "plybk_is_mxbs", "plybk_is_fxbs",
    "plybk_is_daw", "plybk_is_aadm", "sys_samplingrate", "spc_sys_cnt_inprt",
    "spc_sys_cnt_plybkprt", "spc_sys_cnt_outprt", "spc_sys_cnt_outmtr", "spc_sys_cnt_mixbus",
    "spc_sys_cnt_fxbus", "spc_sys_cnt_headpones", "outpt_is_anlg", "outpt_is_dgtl", "outpt_is_main",
    "outpt_is_line", "fxbus_cnt_fxslot", "sys_hs_loopback", "inpt_unit_hp48v", "mixbus_is_stereo",
    "fxbus_is_stereo", "sys_is_mtrx_full", "sys_is_mtrx_crosstie", "sys_is_hp1_patch_fixed",
    "sys_is_aout1_patch_fixed", "sys_meter_rng", "inpt_dgtl_cnnctr_id", "outpt_dgtl_cnnctr_id",
    "mixbus_is_output_fixed", "plybk_is_streo_fixed", "plybk_adjust_lvlprm",
    "inpt_phantom_is_stereo", "linepatch_is_daw", "linepatch_is_dgtl", "dgtlpatch_is_daw",
    "dgtlpatch_is_anlg"};

// Tied by position to the rows of stringRows in the same way: key 5, "str_inprt_name", goes with
// the list of input names.
const char *const kStringSpecKeys[ParameterTable::kStringSpecCount] = {
    "str_mdl_name", "str_mdlindex_name", "str_mdlseries_name", "str_event_name", "str_mutex_name",
    "str_inprt_name", "str_plybkprt_name", "str_outprt_name", "str_headphns_name",
    "str_outmtr_name", "str_driver_name", "str_insfx_name", "str_revfx_name", "str_editor_path",
    "str_operation_manual", "str_attr_key"};

using NumberRows = std::vector<std::vector<std::uint16_t>>;

// Inputs: PX01 mic, line, HDMI IN 1, HDMI IN 2; PX02 mic, line. Playback: game, chat. Outputs:
// phones, line out (and HDMI out on a PX01). Mix buses: stream mix, monitor mix.
NumberRows numberRows(Model model)
{
    // Rows about inputs hold 4 values on a PX01 and 2 on a PX02, in the port order given above.
    const bool px01 = model == Model::PX01;
    const std::vector<std::uint16_t> analogInputs = px01 ? std::vector<std::uint16_t>{1, 1, 0, 0}
                                                         : std::vector<std::uint16_t>{1, 1};
    const std::vector<std::uint16_t> digitalInputs = px01 ? std::vector<std::uint16_t>{0, 0, 1, 1}
                                                          : std::vector<std::uint16_t>{0, 0};
    // Used for the two properties that just the microphone input has, "inpt_hs_hpf" and
    // "inpt_hs_hp48v".
    const std::vector<std::uint16_t> micOnly = px01 ? std::vector<std::uint16_t>{1, 0, 0, 0}
                                                    : std::vector<std::uint16_t>{1, 0};
    // Sized from analogInputs so that a row of zeros has one value per input on either model.
    const std::vector<std::uint16_t> noInput(analogInputs.size(), 0);
    // Rows follow kNumberSpecKeys strictly: the first eight are the inputs' properties, row 13 is
    // the sampling rate and row 34 the meter range. Inner braces list values, so {8} is one value
    // of 8 and not eight values.
    return {
        analogInputs, digitalInputs, micOnly, noInput, micOnly, noInput, noInput, noInput,
        {1},                                       // inpt_cnt_fxslot
        {1, 1}, {0, 0}, {0, 0}, {0, 0},            // playback ports
        {44, 48},                                  // sys_samplingrate (kHz)
        {std::uint16_t(analogInputs.size())},      // spc_sys_cnt_inprt
        {2},                                       // spc_sys_cnt_plybkprt
        {std::uint16_t(px01 ? 3 : 2)},             // spc_sys_cnt_outprt
        {8},                                       // spc_sys_cnt_outmtr
        {2},                                       // spc_sys_cnt_mixbus
        {1},                                       // spc_sys_cnt_fxbus
        {1},                                       // spc_sys_cnt_headpones
        px01 ? std::vector<std::uint16_t>{1, 1, 0} : std::vector<std::uint16_t>{1, 1},
        px01 ? std::vector<std::uint16_t>{0, 0, 1} : std::vector<std::uint16_t>{0, 0},
        px01 ? std::vector<std::uint16_t>{1, 0, 0} : std::vector<std::uint16_t>{1, 0},
        px01 ? std::vector<std::uint16_t>{0, 1, 0} : std::vector<std::uint16_t>{0, 1},
        {std::uint16_t(ParameterTable::gameSlots(model))}, // fxbus_cnt_fxslot
        {1}, {1}, {1, 1}, {1}, {0}, {0}, {1}, {1},
        {0, 53},                                   // sys_meter_rng: segment scale of the levels
        px01 ? std::vector<std::uint16_t>{0, 0, 1, 2} : std::vector<std::uint16_t>{0, 0},
        px01 ? std::vector<std::uint16_t>{0, 0, 1} : std::vector<std::uint16_t>{0, 0},
        {1, 1}, {1, 1}, {1, 1}, {0}, {0}, {0}, {0}, {0},
    };
}

using StringRows = std::vector<std::vector<std::string>>;

// Builds the texts in the order of kStringSpecKeys. Port names must agree with numberRows in
// number and order: four input names on a PX01 match the 4 given by "spc_sys_cnt_inprt", and three
// output names match the 3 of "spc_sys_cnt_outprt".
StringRows stringRows(Model model)
{
    const std::string name = modelName(model);
    const bool px01 = model == Model::PX01;
    // A row is a list even when it holds a single text, so callers handle one name and several
    // names alike.
    return {
        {name},
        {name},
        {"PX"},
        {"Korvan " + name + " Event"},
        {"Korvan " + name + " Driver"},
        px01 ? std::vector<std::string>{"MIC", "LINE", "HDMI IN 1", "HDMI IN 2"}
             : std::vector<std::string>{"MIC", "LINE"},
        {"GAME", "CHAT"},
        px01 ? std::vector<std::string>{"PHONES", "LINE OUT", "HDMI OUT"}
             : std::vector<std::string>{"PHONES", "LINE OUT"},
        {"PHONES"},
        {"MIC L", "MIC R", "VOICE L", "VOICE R", "GAME L", "GAME R", "OUT L", "OUT R"},
        {"Korvan PX Driver"},
        {"VOICE CHANGER", "GAME EFFECT"},
        {"HALL", "ROOM", "PLATE"},
        {"Korvan/PX Controller"},
        {px01 ? "/pa/interfaces/px01/" : "/pa/interfaces/px02/"},
        {name},
    };
}

// Builds the rows of both models on the first call and hands out references that stay valid
// afterwards. The statics belong to the Rows type and not to the build function: a second builder
// with the same Rows type would get the rows of whichever was called first.
template <typename Rows>
const Rows &rowsFor(Model model, Rows (*build)(Model))
{
    static const Rows px01 = build(Model::PX01);
    static const Rows px02 = build(Model::PX02);
    return model == Model::PX01 ? px01 : px02;
}

} // namespace

// The index is checked by at, which throws std::out_of_range. A negative index becomes a huge
// unsigned number and is caught by the same check.
const ParameterSpec &ParameterTable::parameter(int index)
{
    return parameters().at(std::size_t(index));
}

// Looks a tag up through a map made on first use. The match is exact and sensitive to case, and an
// unknown tag gives -1, which callers must test before they pass the result to parameter.
// BlockCodec uses this to step over tags it does not know.
int ParameterTable::parameterIndex(const std::string &tag)
{
    static const std::unordered_map<std::string, int> byTag = [] {
        // emplace keeps the first entry if a tag occurs twice, so a duplicate would leave the
        // later parameter out of reach by tag.
        std::unordered_map<std::string, int> map;
        for (int i = 0; i < kParameterCount; ++i)
            map.emplace(parameters()[std::size_t(i)].tag, i);
        return map;
    }();
    const auto it = byTag.find(tag);
    return it == byTag.end() ? -1 : it->second;
}

// Gives the number of sub-values a model has for a parameter; valid subs run from 0 to one below
// it. 0 covers both a bad index and a parameter the model lacks, so a loop over the subs simply
// does nothing.
int ParameterTable::subCount(Model model, int index)
{
    // Checked here because parameter would throw for such an index.
    if (index < 0 || index >= kParameterCount)
        return 0;
    const ParameterSpec &spec = parameter(index);
    const std::uint8_t bit = model == Model::PX01 ? kPX01 : kPX02;
    // mic_func1 is marked kPX02 = 2; a PX01 tests bit 1, finds nothing and gets 0.
    if (!(spec.models & bit))
        return 0;
    switch (spec.scope) {
    case Scope::VoiceBlock:
        return voiceBlocks(model);
    case Scope::GameSlot:
        return gameSlots(model);
    case Scope::Single:
        break;
    }
    return 1;
}

// The index is not checked and must lie between 0 and kMeterCount - 1; a result of -1 from
// meterIndex has to be handled first.
const MeterSpec &ParameterTable::meter(int index)
{
    return kMeters[index];
}

// A plain search is enough for a handful of meters. It does not look at the model, so it also
// finds a meter that a PX02 lacks; the models field tells.
int ParameterTable::meterIndex(const std::string &name)
{
    for (int i = 0; i < kMeterCount; ++i) {
        if (name == kMeters[i].name)
            return i;
    }
    return -1;
}

// The row must lie between 0 and kNumberSpecCount - 1; it is not checked here.
const char *ParameterTable::numberSpecKey(int row)
{
    return kNumberSpecKeys[row];
}

// As with numberSpecKey, the caller keeps the row below kStringSpecCount.
const char *ParameterTable::stringSpecKey(int row)
{
    return kStringSpecKeys[row];
}

// Takes the same row number as numberSpecKey, so key and values are fetched as a pair. A row
// outside the list throws std::out_of_range.
const std::vector<std::uint16_t> &ParameterTable::numberSpec(Model model, int row)
{
    return rowsFor<NumberRows>(model, numberRows).at(std::size_t(row));
}

// The text counterpart, paired with stringSpecKey and checked in the same way.
const std::vector<std::string> &ParameterTable::stringSpec(Model model, int row)
{
    return rowsFor<StringRows>(model, stringRows).at(std::size_t(row));
}

// Gives out the list itself, the same one the frequency parameters point to, so a raw value of
// such a parameter can be used directly as an index: position 72 is "1000".
const std::vector<const char *> &ParameterTable::frequencies()
{
    return kFrequencies;
}

} // namespace px::protocol
