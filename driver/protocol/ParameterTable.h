#pragma once

#include "ModelConfig.h"
#include "ParameterSpec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace px::protocol {

/// The one table of the unit's parameters, meters and spec rows, shared by the model
/// plug-in and the virtual mixer. Parameter i is the i-th tag the application asks for.
class ParameterTable
{
public:
    static constexpr int kParameterCount = 375;
    static constexpr int kMeterCount = 6;
    static constexpr int kNumberSpecCount = 45;
    static constexpr int kStringSpecCount = 16;

    static const ParameterSpec &parameter(int index);
    /// Index of a tag, or -1.
    static int parameterIndex(const std::string &tag);
    /// Sub-values of a parameter on a model: 0 when the model lacks it.
    static int subCount(Model model, int index);

    static const MeterSpec &meter(int index);
    static int meterIndex(const std::string &name);

    static const char *numberSpecKey(int row);
    static const char *stringSpecKey(int row);
    static const std::vector<std::uint16_t> &numberSpec(Model model, int row);
    static const std::vector<std::string> &stringSpec(Model model, int row);

    /// The twelfth-octave frequency list, 16 Hz to 20 kHz, as display texts.
    static const std::vector<const char *> &frequencies();
    /// Voice-changer blocks and game-effect slots of a model.
    static int voiceBlocks(Model model) { return model == Model::PX01 ? 2 : 1; }
    static int gameSlots(Model model) { return model == Model::PX01 ? 3 : 1; }
};

} // namespace px::protocol
