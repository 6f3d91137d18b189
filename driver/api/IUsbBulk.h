#pragma once

#include "IPxUnknown.h"

#include <cstdint>

// The USB bulk service of the driver package: it lists the attached units, reports their arrival
// and removal, and carries the raw data of their bulk pipe. Notifications come from the service's
// own threads, never from the thread that made the service.

namespace px::driver {

/// The interface every bulk service class is created for.
constexpr PxGuid kIidUsbBulkService = {0xEC3FF018, 0x843A, 0x492D, {0xBE, 0xEA, 0x6C, 0x4E, 0x8C, 0x04, 0x7F, 0x2E}};
/// The service class of the units' bulk pipe.
constexpr PxGuid kClsidUsbBulkService = {0x909CF5D1, 0x593F, 0x4919, {0xA9, 0xEA, 0x9B, 0x4E, 0x1C, 0x0A, 0x9D, 0x84}};
/// The second service class; on this platform it has no bus behind it and lists nothing.
constexpr PxGuid kClsidUsbBulkServiceLegacy = {0x0697AE9A, 0x1DF0, 0x4EE2, {0xA4, 0xF2, 0x1D, 0xA4, 0xB8, 0x1F, 0xC0, 0xFC}};
constexpr PxGuid kIidUsbBulkObserver = {0x7F139712, 0xDB9F, 0x48AB, {0xBE, 0xD3, 0xCC, 0x95, 0x0E, 0x76, 0xED, 0x22}};
constexpr PxGuid kIidUsbBulkDevObserver = {0xF7A47003, 0xA4C5, 0x4A03, {0x8C, 0x66, 0xB3, 0xE1, 0xFF, 0xDA, 0x50, 0x7C}};
constexpr PxGuid kIidUsbBulkPortObserver = {0xD134A96A, 0x1848, 0x4723, {0xA2, 0x6E, 0x42, 0x28, 0x7F, 0x94, 0x07, 0xCB}};

/// One device record of a device list.
constexpr std::uint32_t kDeviceRecordSize = 1564;
constexpr std::uint32_t kDeviceRecordVendorOffset = 16;
constexpr std::uint32_t kDeviceRecordProductOffset = 18;
/// NUL-terminated UTF-16 device name.
constexpr std::uint32_t kDeviceRecordNameOffset = 1052;
constexpr std::uint32_t kDeviceRecordNameLength = (kDeviceRecordSize - kDeviceRecordNameOffset) / 2;

/// Service notification: the device list changed.
constexpr std::int32_t kEventDeviceListChanged = 1;
/// Device notification: the device's state (its information) changed.
constexpr std::int32_t kEventDeviceStateChanged = 1;
/// Port notifications: data received (a PxReceivedData), and a notice that needs no action.
constexpr std::int32_t kPortDataReceived = 1;
constexpr std::int32_t kPortNotice = 4;

/// Port observer attach modes: the observer of what arrives (kPortAttach opens the connection),
/// and an observer told kPortWriteDone whenever everything written so far has left (null removes
/// it).
constexpr std::int32_t kPortAttach = 3;
constexpr std::int32_t kPortAttachWriteDone = 4;
constexpr std::int32_t kPortDetach = 0;
constexpr std::int32_t kPortWriteDone = 2;
/// Port write modes: the message path (the caller frees its buffer after the call) and the
/// updater path (the service takes the buffer when the write is accepted; at most
/// kMaxUpdaterWrite bytes a call; kWritePending counts as accepted).
constexpr std::int32_t kWriteMessage = 2;
constexpr std::int32_t kWriteUpdater = 3;
constexpr std::uint32_t kMaxUpdaterWrite = 65536;
constexpr PxResult kWritePending = std::int32_t(0x8000000Au);

/// What a port observer is given with kPortDataReceived; the bytes are valid during the call.
struct PxReceivedData
{
    std::uint32_t length;
    const std::uint8_t *data;
};

/// The information a device reports about itself.
struct PxDeviceInformation
{
    std::uint16_t vendorId;
    std::uint16_t productId;
    char16_t name[256];
    std::uint32_t sampleRate;
    std::uint16_t inputChannels;
    std::uint16_t outputChannels;
    bool audioActive;
    /// "StackID=%d", the position of the unit on its bus.
    char16_t stack[256];
};

/// Told by a service that its device list changed.
class IUsbBulkObserver : public IPxUnknown
{
public:
    virtual PxResult notify(std::int32_t event, void *data) = 0;

protected:
    ~IUsbBulkObserver() = default;
};

/// Told by a device that its state changed.
class IUsbBulkDevObserver : public IPxUnknown
{
public:
    virtual PxResult notify(std::int32_t event, void *data) = 0;

protected:
    ~IUsbBulkDevObserver() = default;
};

/// Told by a port what arrived.
class IUsbBulkPortObserver : public IPxUnknown
{
public:
    virtual PxResult notify(std::int32_t type, void *data) = 0;

protected:
    ~IUsbBulkPortObserver() = default;
};

/// One bulk pipe of a device. Every port object is its own connection to the unit; the unit
/// answers on the connection that asked.
class IUsbBulkPort : public IPxUnknown
{
public:
    /// kPortAttach starts the connection and the notifications, kPortDetach ends both.
    virtual PxResult attachObserver(std::int32_t mode, IUsbBulkPortObserver *observer) = 0;
    /// Writes `count` bytes of a pxTaskMemAlloc buffer in the given mode.
    virtual PxResult write(std::int32_t mode, std::uint32_t count, std::uint8_t *buffer, std::int32_t reserved) = 0;

protected:
    ~IUsbBulkPort() = default;
};

/// One attached unit.
class IUsbBulkDevice : public IPxUnknown
{
public:
    virtual PxResult portCount(std::uint32_t *count) = 0;
    virtual PxResult port(std::uint32_t index, IUsbBulkPort **port) = 0;
    /// 1 attaches, 0 detaches.
    virtual PxResult attachObserver(std::int32_t attach, IUsbBulkDevObserver *observer) = 0;
    virtual PxResult information(PxDeviceInformation *information) = 0;

protected:
    ~IUsbBulkDevice() = default;
};

/// The bulk service: the list of attached units.
class IUsbBulkService : public IPxUnknown
{
public:
    /// `records` (pxTaskMemFree) holds `count` records of kDeviceRecordSize bytes.
    virtual PxResult devices(std::uint32_t *count, std::uint8_t **records) = 0;
    virtual PxResult device(std::uint32_t index, IUsbBulkDevice **device) = 0;
    /// 1 attaches, 0 detaches.
    virtual PxResult attachObserver(std::int32_t attach, IUsbBulkObserver *observer) = 0;

protected:
    ~IUsbBulkService() = default;
};

} // namespace px::driver

/// Creates a bulk service object of a class for an interface (one reference).
px::driver::PxResult pxCreateBulkService(const px::driver::PxGuid &classId, const px::driver::PxGuid &iid,
                                         void **object);
