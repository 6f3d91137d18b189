/*
 * Declares the codec interface that a plug-in object exposes as one of its members, with its
 * reference count kept by that object.
 */
#pragma once

#include "../api/IMessageCodec.h"

namespace px::model {

// Declared only, because ModelPlugin.h includes this header and a reference needs no full type.
class ModelPlugin;

/// The wire protocol's codec as the device layer uses it; part of a plug-in object.
class MessageCodec final : public driver::IMessageCodec
{
public:
    // Runs while the owner is still being constructed, so it may store the reference but not call
    // through it.
    explicit MessageCodec(ModelPlugin &owner) : m_owner(owner) {}

    driver::PxResult queryInterface(const driver::PxGuid &iid, void **object) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    driver::PxResult buildMessage(std::uint16_t code, const std::int32_t *arguments, std::uint32_t argumentCount,
                                  const std::uint8_t *data, std::uint32_t dataLength, std::uint8_t **frame,
                                  std::uint32_t *frameLength) override;
    driver::PxResult nextFrame(const std::uint8_t *buffer, std::uint32_t length, std::uint32_t *frameOffset,
                               std::uint32_t *frameLength, std::uint32_t *consumed) override;
    driver::PxResult decode(const std::uint8_t *frame, std::uint32_t length, driver::PxMessage *message) override;

private:
    ModelPlugin &m_owner;
};

} // namespace px::model
