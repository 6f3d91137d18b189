/*
 * Asks the plug-in for the base address and channel count of each parameter tag, then for the
 * number of sub-values of each channel.
 */
#include "PrmIdContainer.h"

#include "api/IModelPlugin.h"
#include "api/ISpecTables.h"

#include <vector>

namespace px::device {

using namespace px::driver;

bool PrmIdContainer::loadStep()
{
    ISpecTables *tables = access()->specTables();
    IModelPlugin *plugin = access()->plugin();
    bool any = false;
    for (int i = 0; i < NameTables::kParameterCount; ++i) {
        // Entered as absent first, so a parameter the device lacks keeps base -1 and no channels.
        setEntry(i, -1, 0, nullptr);
        std::int32_t tableIndex = 0;
        std::int16_t base = 0;
        std::uint16_t channels = 0;
        if (failed(tables->findParameter(NameTables::parameterTag(i), &tableIndex))
            || failed(tables->parameterAddress(tableIndex, &base, &channels)))
            continue;
        std::vector<std::uint16_t> counts(channels);
        for (std::uint16_t c = 0; c < channels; ++c) {
            // Channels have consecutive addresses: with base 40, channel 2 is element 42.
            const std::int32_t subs = plugin->subCount(std::uint16_t(base + c));
            // A negative answer becomes 0, since the cast alone would turn -1 into 65535
            // sub-values.
            counts[c] = std::uint16_t(subs < 0 ? 0 : subs);
        }
        setEntry(i, base, channels, counts.data());
        any = true;
    }
    return any;
}

} // namespace px::device
