#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace px::driver {

/// The conventions of the virtual bus: units are local sockets in one folder, shared by the bulk
/// service and the virtual mixer.
///
/// A unit listens on "<folder>/<unit>.px". Every connection starts with one handshake line from the
/// connecting side: kDeviceHandshake opens the device channel, on which the unit sends its device
/// information as one JSON line at once and again whenever it changes; kPortHandshake opens a bulk
/// pipe, on which raw port data flows both ways. The unit's control channel for tests and demos is
/// "<folder>/<unit>.ctl".
class VirtualBus
{
public:
    static constexpr const char *kUnitSuffix = ".px";
    static constexpr const char *kControlSuffix = ".ctl";
    static constexpr const char *kDeviceHandshake = "PXBULK/1 device\n";
    static constexpr const char *kPortHandshake = "PXBULK/1 port\n";

    /// $PX_VIRTUAL_BUS, or "korvan-px-bus" in the user's runtime folder.
    static QString defaultFolder();
    /// Creates the folder, readable by the user only.
    static bool ensureFolder(const QString &folder);

    /// Device information as the device channel carries it.
    struct DeviceInfo
    {
        quint16 vendorId = 0;
        quint16 productId = 0;
        QString name;
        quint32 sampleRate = 0;
        quint16 inputChannels = 0;
        quint16 outputChannels = 0;
        bool audioActive = false;
        int stack = 0;
    };
    static QByteArray encodeInfo(const DeviceInfo &info);
    /// False for a line that is not device information.
    static bool decodeInfo(const QByteArray &line, DeviceInfo &info);
};

} // namespace px::driver
