/*
 * Loads the model plug-in, creates its object and attaches itself as the message handler. Frames
 * the object sends are copied raw into m_frames and decoded when sent() is called.
 */
#include "PluginFixture.h"

#include <QDir>

using namespace px::driver;

QString PluginFixture::pluginPath()
{
    return QDir(qEnvironmentVariable("PX_PLUGIN_DIR")).filePath(QStringLiteral("pxmodel.so"));
}

PluginFixture::PluginFixture(px::protocol::Model model) : m_product(px::protocol::productIdOf(model))
{
    m_library = PluginLibrary::load(pluginPath());
    if (!m_library)
        return;
    m_object = m_library->createObject();
    // An object that refuses the handler is given up, so isReady() reports false.
    if (m_object && failed(m_object->attachMessageHandler(this))) {
        m_object->release();
        m_object = nullptr;
    }
}

PluginFixture::~PluginFixture()
{
    if (m_object) {
        // Detached first, so the object keeps no pointer to this dying fixture.
        m_object->attachMessageHandler(nullptr);
        m_object->release();
    }
}

std::vector<px::protocol::Message> PluginFixture::sent() const
{
    std::vector<px::protocol::Message> messages;
    for (const auto &frame : m_frames) {
        // Frames that do not decode are left out of the result.
        if (const auto message = px::protocol::WireFormat::decode(frame.data(), frame.size()))
            messages.push_back(*message);
    }
    return messages;
}

PxResult PluginFixture::sendFrame(const std::uint8_t *frame, std::uint32_t length)
{
    m_frames.emplace_back(frame, frame + length);
    return kOk;
}
