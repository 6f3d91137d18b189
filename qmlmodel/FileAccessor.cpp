/*
 * Passes backup and preset requests from QML on to the current ParameterModelBridge, which each
 * call looks up afresh, so a call made without a bridge does nothing or returns false. Backup
 * paths are turned into local ones first, while preset paths go on as given. The block readers go
 * past the bridge's own preset methods to the plug-in of its hardware and share readBlock.
 */
#include "FileAccessor.h"

#include "Hardware.h"
#include "ParameterModelBridge.h"

#include "api/IModelPlugin.h"
#include "api/TaskMemory.h"

#include <QUrl>

namespace {

// The local path of a file address; a plain path (no scheme) gives an empty one.
QVariant localPath(const QVariant &path)
{
    return QUrl(path.toString()).toLocalFile();
}

} // namespace

bool FileAccessor::setBackupData(const QVariant &path)
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    return bridge && bridge->setBackupData(localPath(path));
}

bool FileAccessor::getBackupData(const QVariant &path)
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    return bridge && bridge->getBackupData(localPath(path));
}

void FileAccessor::setMonitorEqPreset(const QVariant &path, bool bSend)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->setMonitorEqPreset(path, bSend);
}

void FileAccessor::setMicEqPreset(const QVariant &path)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->setMicEqPreset(path, true);
}

void FileAccessor::setPresetVoicePreset(const QVariant &path, const QVariant &blockNum)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->setPresetVoicePreset(path, blockNum.toInt(), true);
}

void FileAccessor::setGameEffectPreset(const QVariant &path, const QVariant &blockNum, bool bSend)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->setGameEffectPreset(path, blockNum.toInt(), bSend);
}

// Defined here rather than in the header, so it can only be instantiated from this file.
template <typename Read>
void FileAccessor::readBlock(Read read)
{
    // Each step may be missing: the bridge before start-up or after shutdown, the hardware while
    // no unit is adopted.
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    Hardware *hardware = bridge ? bridge->hardware() : nullptr;
    px::driver::IModelPlugin *plugin = hardware ? hardware->plugin() : nullptr;
    if (!plugin)
        return;
    std::uint8_t *buffer = nullptr;
    std::uint32_t length = 0;
    // The plug-in hands over the buffer on success, so it has to be freed here with the matching
    // function.
    if (px::driver::succeeded(read(plugin, &buffer, &length)))
        pxTaskMemFree(buffer);
}

void FileAccessor::getMonitorEqPreset()
{
    readBlock([](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) { return plugin->readMonitorEqBlock(b, l); });
}

void FileAccessor::getMicEqPreset()
{
    readBlock([](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) { return plugin->readMicEqBlock(b, l); });
}

void FileAccessor::getPresetVoicePreset(const QVariant &blockNum)
{
    // Narrowed to the plug-in's 16-bit block number; a variant that holds no number gives block 0.
    const auto block = std::uint16_t(blockNum.toInt());
    readBlock([block](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) {
        return plugin->readPresetVoiceBlock(b, l, block);
    });
}

void FileAccessor::getGameEffectPreset(const QVariant &blockNum)
{
    const auto block = std::uint16_t(blockNum.toInt());
    readBlock([block](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) {
        return plugin->readGameEffectBlock(b, l, block);
    });
}
