#pragma once

#include "api/IUsbBulk.h"

#include <atomic>
#include <functional>

/// A bulk-service observer embedded in the object that owns it: reference count starting at 1,
/// answering the unknown interface and its own, passing notifications on by the rules of its kind.
/// The owner outlives every registration of it.
template <typename Interface>
class BridgeObserver final : public Interface
{
public:
    using Rule = std::function<px::driver::PxResult(std::int32_t, void *)>;

    BridgeObserver(const px::driver::PxGuid &iid, Rule rule) : m_iid(iid), m_rule(std::move(rule)) {}

    px::driver::PxResult queryInterface(const px::driver::PxGuid &iid, void **object) override
    {
        if (!object)
            return px::driver::kPointer;
        if (iid != px::driver::kIidUnknown && iid != m_iid) {
            *object = nullptr;
            return px::driver::kNoInterface;
        }
        *object = this;
        addRef();
        return px::driver::kOk;
    }
    std::uint32_t addRef() override { return ++m_references; }
    std::uint32_t release() override { return --m_references; }
    px::driver::PxResult notify(std::int32_t event, void *data) override { return m_rule(event, data); }

private:
    px::driver::PxGuid m_iid;
    Rule m_rule;
    std::atomic<std::uint32_t> m_references{1};
};
