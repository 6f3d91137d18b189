/*
 * Keeps two callbacks behind one mutex and asks them for the device state or a preset block; while
 * a callback is unset, the answer is empty.
 */
#include "DeviceContext.h"

#include <mutex>

namespace {

std::mutex g_mutex;
DeviceContext::Provider g_provider;
DeviceContext::BlockReader g_blockReader;

} // namespace

void DeviceContext::setProvider(Provider provider)
{
    const std::lock_guard lock(g_mutex);
    g_provider = std::move(provider);
}

std::optional<DeviceContext::Snapshot> DeviceContext::current()
{
    const std::lock_guard lock(g_mutex);
    if (!g_provider)
        return std::nullopt;
    // The lock is held during this call, so a provider must not call back into this class.
    return g_provider();
}

void DeviceContext::setBlockReader(BlockReader reader)
{
    const std::lock_guard lock(g_mutex);
    g_blockReader = std::move(reader);
}

QByteArray DeviceContext::presetBlock(PresetBlock kind, int number)
{
    BlockReader reader;
    {
        const std::lock_guard lock(g_mutex);
        // Copied so that the reader runs outside the lock.
        reader = g_blockReader;
    }
    return reader ? reader(kind, number) : QByteArray();
}
