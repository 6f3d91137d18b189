#pragma once

namespace px::device {

/// The fixed names by which the application asks the model plug-in for everything it reads: the
/// parameter tags in ParameterID order, the meter names in MeterDataID order, the keys of the
/// number and string tables, and the status kind names. The parameter, meter and key names are
/// those of the one parameter table the driver stand-in is built from.
class NameTables
{
public:
    static constexpr int kParameterCount = 375;
    static constexpr int kMeterCount = 6;
    static constexpr int kNumberSpecCount = 45;
    static constexpr int kStringSpecCount = 16;
    static constexpr int kStatusKindCount = 20;
    /// Status kinds that carry values (0 … 16); the rest only complete the names.
    static constexpr int kStatusValueKinds = 17;

    /// The name at an index, or null outside the table.
    static const char *parameterTag(int index);
    static const char *meterName(int index);
    static const char *numberSpecKey(int index);
    static const char *stringSpecKey(int index);
    static const char *statusName(int kind);
};

} // namespace px::device
