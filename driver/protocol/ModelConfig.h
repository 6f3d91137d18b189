#pragma once

#include <cstdint>
#include <optional>

namespace px::protocol {

/// The two mixer models.
enum class Model : std::uint8_t { PX01, PX02 };

// Configuration values of this build. They are fictitious: no real company's identifiers.
constexpr std::uint16_t kVendorId = 0xFA1C;
constexpr std::uint16_t kProductIdPX01 = 0x0101;
constexpr std::uint16_t kProductIdPX02 = 0x0102;
/// System-exclusive manufacturer identifier of the firmware updater (reserved for non-commercial use).
constexpr std::uint8_t kSysExManufacturerId = 0x7D;

constexpr std::uint16_t productIdOf(Model model)
{
    return model == Model::PX01 ? kProductIdPX01 : kProductIdPX02;
}

constexpr const char *modelName(Model model)
{
    return model == Model::PX01 ? "PX01" : "PX02";
}

inline std::optional<Model> modelForProductId(std::uint16_t productId)
{
    if (productId == kProductIdPX01)
        return Model::PX01;
    if (productId == kProductIdPX02)
        return Model::PX02;
    return std::nullopt;
}

} // namespace px::protocol
