#pragma once

#include "api/IMessageHandler.h"

namespace px::driver {

/// A message handler with no unit behind it: tells a plug-in object which model it serves, so that
/// tools can use the object's tables and blocks; nothing is ever sent.
class OfflineMessageHandler final : public IMessageHandler
{
public:
    explicit OfflineMessageHandler(std::uint16_t product) : m_product(product) {}
    std::uint16_t productId() const override { return m_product; }
    PxResult sendFrame(const std::uint8_t *, std::uint32_t) override { return kOk; }

private:
    std::uint16_t m_product;
};

} // namespace px::driver
