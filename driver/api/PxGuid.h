#pragma once

#include <cstdint>
#include <cstring>

namespace px::driver {

/// A 16-byte interface or class identifier.
struct PxGuid
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    friend bool operator==(const PxGuid &a, const PxGuid &b)
    {
        return std::memcmp(&a, &b, sizeof(PxGuid)) == 0;
    }
    friend bool operator!=(const PxGuid &a, const PxGuid &b) { return !(a == b); }
};

/// The basic interface every driver-package object answers.
constexpr PxGuid kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
/// The model plug-in object.
constexpr PxGuid kIidModelPlugin = {0x4B2E9C71, 0x58D3, 0x4F0A, {0x9E, 0x61, 0x2C, 0x7D, 0x18, 0xA4, 0x33, 0xF5}};
/// The spec tables of a model plug-in object.
constexpr PxGuid kIidSpecTables = {0x8C303FB1, 0x2A00, 0x4A94, {0x81, 0xD6, 0x16, 0x6C, 0xE0, 0xDF, 0xB4, 0x2E}};
/// The message codec of a model plug-in object.
constexpr PxGuid kIidMessageCodec = {0xFBA10D2A, 0xDD14, 0x429B, {0xAC, 0xB3, 0xC6, 0x40, 0x45, 0x48, 0x67, 0x82}};

} // namespace px::driver
