/*
 * Looks up each string key in the plug-in's tables, first its index and then its array, and stores
 * the array's pointers.
 */
#include "StrSpecContainer.h"

#include "api/ISpecTables.h"

namespace px::device {

using namespace px::driver;

bool StrSpecContainer::loadStep()
{
    bool any = false;
    for (int key = 0; key < NameTables::kStringSpecCount; ++key) {
        std::int32_t index = 0;
        const char *const *values = nullptr;
        std::uint16_t count = 0;
        // A skipped key stays empty, as load() cleared it; a count of 0 with a null array still
        // counts as resolved.
        if (failed(access()->specTables()->findStringSpec(NameTables::stringSpecKey(key), &index))
            || failed(access()->specTables()->stringSpec(index, &values, &count)) || (count && !values))
            continue;
        setEntry(key, values, count);
        any = true;
    }
    return any;
}

} // namespace px::device
