#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// What the file formats and the device texts need from the device model, without depending on
/// it: the device model provides a snapshot while it exists.
class DeviceContext
{
public:
    struct Snapshot
    {
        /// Firmware version parts (BOOT, MAIN, DICE) as the unit reports them; empty before.
        QString firmware[3];
        quint16 productId = 0;
        QString applicationVersion;
        /// The ten HDMI information codes.
        QByteArray hdmi;
    };
    using Provider = std::function<Snapshot()>;

    /// The preset blocks the device model keeps, by the category of their files.
    enum PresetBlock { MicEqBlock, PresetVoiceBlock, GameEffectBlock, MonitorEqBlock };
    /// The device model's current block of a kind; `number` is the voice block or game slot.
    using BlockReader = std::function<QByteArray(PresetBlock kind, int number)>;

    /// Set by the device model while it exists, cleared when it goes.
    static void setProvider(Provider provider);
    /// The device model's state now, or nothing without a device model.
    static std::optional<Snapshot> current();

    /// Set by the device model while it exists, cleared when it goes.
    static void setBlockReader(BlockReader reader);
    /// The device model's block now; empty without a device model or device.
    static QByteArray presetBlock(PresetBlock kind, int number = 0);
};
