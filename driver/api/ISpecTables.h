#pragma once

#include "IPxUnknown.h"

#include <cstdint>

namespace px::driver {

/// The spec tables of a model: a key name gives a table index, the index gives the
/// element addresses or the spec array. Arrays and strings stay valid as long as the
/// object lives.
class ISpecTables : public IPxUnknown
{
public:
    virtual PxResult findParameter(const char *tag, std::int32_t *index) = 0;
    virtual PxResult parameterAddress(std::int32_t index, std::int16_t *elementBase,
                                      std::uint16_t *channelCount) = 0;
    virtual PxResult findMeter(const char *name, std::int32_t *index) = 0;
    /// Meters span two elements per channel (level and peak): `rawCount` is twice the channels.
    virtual PxResult meterAddress(std::int32_t index, std::int16_t *elementBase,
                                  std::uint16_t *rawCount) = 0;
    virtual PxResult findNumberSpec(const char *key, std::int32_t *index) = 0;
    virtual PxResult numberSpec(std::int32_t index, const std::uint16_t **values,
                                std::uint16_t *count) = 0;
    virtual PxResult findStringSpec(const char *key, std::int32_t *index) = 0;
    virtual PxResult stringSpec(std::int32_t index, const char *const **values,
                                std::uint16_t *count) = 0;

protected:
    ~ISpecTables() = default;
};

} // namespace px::driver
