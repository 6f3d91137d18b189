#pragma once

#include "PluginLibrary.h"
#include "api/IMessageHandler.h"
#include "api/IModelPlugin.h"
#include "protocol/ModelConfig.h"
#include "protocol/WireFormat.h"

#include <QString>

#include <memory>
#include <vector>

// The model plug-in as the application loads it (from PX_PLUGIN_DIR), with a handler that keeps
// what the object sends to the unit.
class PluginFixture : public px::driver::IMessageHandler
{
public:
    static QString pluginPath();

    explicit PluginFixture(px::protocol::Model model);
    ~PluginFixture();

    bool isReady() const { return m_object != nullptr; }
    px::driver::IModelPlugin *object() const { return m_object; }
    /// The messages sent so far, decoded.
    std::vector<px::protocol::Message> sent() const;
    void clearSent() { m_frames.clear(); }

    std::uint16_t productId() const override { return m_product; }
    px::driver::PxResult sendFrame(const std::uint8_t *frame, std::uint32_t length) override;

private:
    std::unique_ptr<px::driver::PluginLibrary> m_library;
    px::driver::IModelPlugin *m_object = nullptr;
    std::uint16_t m_product;
    std::vector<std::vector<std::uint8_t>> m_frames;
};
