#pragma once

#include "PxGuid.h"

#include <cstdint>

namespace px::driver {
class IModelPlugin;
}

// The three entry points a model plug-in library exports.
extern "C" {
/// Fills the plug-in's identifier.
using QueryMemApiGuidFunction = bool (*)(px::driver::PxGuid *id, std::uint32_t, std::uint32_t);
/// Creates a plug-in object (one reference) or leaves null when none can be made.
using QueryMemApiFunction = bool (*)(px::driver::IModelPlugin **object, std::uint32_t, std::uint32_t);
/// Fills up to `capacity` vendor/product pairs the plug-in serves and their count.
using QueryVendorProductIdFunction = bool (*)(std::uint16_t *vendors, std::uint16_t *products,
                                              std::uint16_t *count, std::uint16_t capacity,
                                              std::uint32_t);
}

namespace px::driver {
constexpr const char *kQueryMemApiGuidName = "queryMemAPIGUID";
constexpr const char *kQueryMemApiName = "queryMemAPI";
constexpr const char *kQueryVendorProductIdName = "queryVenderProductID";
constexpr int kMaxVendorProductPairs = 16;
} // namespace px::driver
