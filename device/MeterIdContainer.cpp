#include "MeterIdContainer.h"

#include "api/ISpecTables.h"

#include <vector>

namespace px::device {

using namespace px::driver;

bool MeterIdContainer::loadStep()
{
    ISpecTables *tables = access()->specTables();
    bool any = false;
    for (int i = 0; i < NameTables::kMeterCount; ++i) {
        setEntry(i, -1, 0, nullptr);
        std::int32_t tableIndex = 0;
        std::int16_t base = 0;
        std::uint16_t rawCount = 0;
        if (failed(tables->findMeter(NameTables::meterName(i), &tableIndex))
            || failed(tables->meterAddress(tableIndex, &base, &rawCount)))
            continue;
        // n raw elements are n / 2 channels of two sub-values; only the first n / 2 are addressed.
        const std::vector<std::uint16_t> counts(rawCount, 2);
        setEntry(i, base, std::uint16_t(rawCount / 2), counts.data());
        any = true;
    }
    return any;
}

} // namespace px::device
