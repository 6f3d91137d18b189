#pragma once

#include "PxGuid.h"
#include "PxResult.h"

#include <cstdint>

namespace px::driver {

/// Reference counting and interface lookup, the base of every driver-package object.
class IPxUnknown
{
public:
    virtual PxResult queryInterface(const PxGuid &iid, void **object) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;

protected:
    ~IPxUnknown() = default;
};

} // namespace px::driver
