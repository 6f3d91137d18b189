/*
 * Looks up fixed names by index: status names in a local array, the others in ParameterTable. Each
 * lookup checks the index first and answers null outside its table, so a caller may pass any int.
 */
#include "NameTables.h"

#include "protocol/ParameterTable.h"

namespace px::device {

using protocol::ParameterTable;

// The bound checks below use the header's counts, so a table of another size must stop the build
// here; otherwise an index could run past its end.
static_assert(NameTables::kParameterCount == ParameterTable::kParameterCount);
static_assert(NameTables::kMeterCount == ParameterTable::kMeterCount);
static_assert(NameTables::kNumberSpecCount == ParameterTable::kNumberSpecCount);
static_assert(NameTables::kStringSpecCount == ParameterTable::kStringSpecCount);

namespace {

// The place in the array is the status kind, so the order matters: AsioSampleRate is kind 3. The
// last three names are kinds 17 to 19, beyond those that carry values.
const char *const kStatusNames[NameTables::kStatusKindCount] = {
    "AsioAudioActive", "FirmwareVersion", "FinishStore", "AsioSampleRate", "AsioInputChannels",
    "AsioOutputChannels", "PortStatusChanging", "InputPortEnable", "PlaybackPortEnable", "MixbusEnable",
    "OutputPortEnable", "InputPortType", "PlaybackPortType", "MixbusType", "OutputPortType",
    "HdmiInfoType", "ModelIDRequestType", "SaveConfig", "DiscardConfig", "FactoryReset"};

} // namespace

const char *NameTables::parameterTag(int index)
{
    return index >= 0 && index < kParameterCount ? ParameterTable::parameter(index).tag : nullptr;
}

const char *NameTables::meterName(int index)
{
    return index >= 0 && index < kMeterCount ? ParameterTable::meter(index).name : nullptr;
}

const char *NameTables::numberSpecKey(int index)
{
    return index >= 0 && index < kNumberSpecCount ? ParameterTable::numberSpecKey(index) : nullptr;
}

const char *NameTables::stringSpecKey(int index)
{
    return index >= 0 && index < kStringSpecCount ? ParameterTable::stringSpecKey(index) : nullptr;
}

const char *NameTables::statusName(int kind)
{
    return kind >= 0 && kind < kStatusKindCount ? kStatusNames[kind] : nullptr;
}

} // namespace px::device
