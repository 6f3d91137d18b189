// The three entry points through which the application finds and creates the plug-in object.

#include "ModelPlugin.h"

#include "../api/PluginExports.h"
#include "../protocol/ModelConfig.h"

// C linkage keeps the plain function names so they can be looked up by name, and default
// visibility exports them even if the library hides its symbols by default.
#define PX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// This plug-in's own identifier.
constexpr px::driver::PxGuid kPluginId = {0x6E0C41D7, 0x93B2, 0x4A58, {0xB1, 0x0F, 0x7C, 0x25, 0xE8, 0x4D, 0x96, 0x1A}};

} // namespace

PX_EXPORT bool queryMemAPIGUID(px::driver::PxGuid *id, std::uint32_t, std::uint32_t)
{
    if (!id)
        return false;
    *id = kPluginId;
    return true;
}

// Each call creates a separate object with its own image and observers; no pointer to it is kept
// here.
PX_EXPORT bool queryMemAPI(px::driver::IModelPlugin **object, std::uint32_t, std::uint32_t)
{
    if (!object)
        return false;
    *object = new px::model::ModelPlugin;
    return true;
}

// Fills two parallel arrays, where the same index in both makes one pair. With capacity 1 only the
// first product is written, count becomes 1 and the result is still true.
PX_EXPORT bool queryVenderProductID(std::uint16_t *vendors, std::uint16_t *products, std::uint16_t *count,
                                    std::uint16_t capacity, std::uint32_t)
{
    if (!vendors || !products || !count)
        return false;
    const std::uint16_t served[] = {px::protocol::kProductIdPX01, px::protocol::kProductIdPX02};
    std::uint16_t filled = 0;
    for (std::uint16_t product : served) {
        if (filled >= capacity || filled >= px::driver::kMaxVendorProductPairs)
            break;
        vendors[filled] = px::protocol::kVendorId;
        products[filled] = product;
        ++filled;
    }
    *count = filled;
    return true;
}
