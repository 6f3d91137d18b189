#pragma once

#include "api/PxResult.h"
#include "api/PxGuid.h"

#include <atomic>
#include <cstdint>

namespace px::driver {

/// Base of a driver-package object implementing Interface: counts references and deletes the
/// object when the last one is released.
template <class Interface>
class RefCountedObject : public Interface
{
public:
    std::uint32_t addRef() final { return ++m_count; }

    std::uint32_t release() final
    {
        const std::uint32_t left = --m_count;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    RefCountedObject() = default;
    virtual ~RefCountedObject() = default;

    /// The answer to queryInterface of an object that offers Interface alone, under the
    /// identifier of IPxUnknown and, when given, its own.
    PxResult offerInterface(const PxGuid &iid, void **object, const PxGuid &own = kIidUnknown)
    {
        if (!object)
            return kPointer;
        *object = nullptr;
        if (iid != kIidUnknown && iid != own)
            return kNoInterface;
        *object = static_cast<Interface *>(this);
        addRef();
        return kOk;
    }

private:
    std::atomic<std::uint32_t> m_count{1};
};

} // namespace px::driver
