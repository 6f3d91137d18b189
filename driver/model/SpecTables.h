#pragma once

#include "../api/ISpecTables.h"
#include "../protocol/ModelConfig.h"

#include <optional>
#include <vector>

namespace px::model {

class ModelPlugin;

/// The spec tables of the model a plug-in object serves; part of that object, sharing
/// its reference count.
class SpecTables final : public driver::ISpecTables
{
public:
    explicit SpecTables(ModelPlugin &owner) : m_owner(owner) {}

    /// The model whose tables are served, or none until the object knows it.
    void setModel(std::optional<protocol::Model> model);

    driver::PxResult queryInterface(const driver::PxGuid &iid, void **object) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    driver::PxResult findParameter(const char *tag, std::int32_t *index) override;
    driver::PxResult parameterAddress(std::int32_t index, std::int16_t *elementBase,
                                      std::uint16_t *channelCount) override;
    driver::PxResult findMeter(const char *name, std::int32_t *index) override;
    driver::PxResult meterAddress(std::int32_t index, std::int16_t *elementBase, std::uint16_t *rawCount) override;
    driver::PxResult findNumberSpec(const char *key, std::int32_t *index) override;
    driver::PxResult numberSpec(std::int32_t index, const std::uint16_t **values, std::uint16_t *count) override;
    driver::PxResult findStringSpec(const char *key, std::int32_t *index) override;
    driver::PxResult stringSpec(std::int32_t index, const char *const **values, std::uint16_t *count) override;

private:
    ModelPlugin &m_owner;
    std::optional<protocol::Model> m_model;
    // The string rows as C strings, valid while the object lives.
    std::vector<std::vector<const char *>> m_strings;
};

} // namespace px::model
