/*
 * Finds each number row by its name and stores it under its place in NameTables, skipping rows the
 * plug-in does not have.
 */
#include "NumSpecContainer.h"

#include "api/ISpecTables.h"

namespace px::device {

using namespace px::driver;

bool NumSpecContainer::loadStep()
{
    bool any = false;
    for (int key = 0; key < NameTables::kNumberSpecCount; ++key) {
        std::int32_t index = 0;
        const std::uint16_t *values = nullptr;
        std::uint16_t count = 0;
        // A row with a count but no data is refused; an empty row is still stored.
        if (failed(access()->specTables()->findNumberSpec(NameTables::numberSpecKey(key), &index))
            || failed(access()->specTables()->numberSpec(index, &values, &count)) || (count && !values))
            continue;
        setEntry(key, values, count);
        any = true;
    }
    return any;
}

} // namespace px::device
