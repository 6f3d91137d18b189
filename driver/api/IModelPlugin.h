#pragma once

#include "IPxUnknown.h"

#include <cstdint>

namespace px::driver {

class IMessageHandler;
class IModelPluginNotification;
class IPrmObserver2;
struct PxMessage;

/// One record of a batch write.
struct PxWriteRecord
{
    std::uint16_t element;
    std::uint16_t sub;
    std::uint16_t position;
    std::int32_t value;
    std::int32_t reserved;
};

/// What a kind of element holds.
enum PxElementKind : std::int32_t { kElementNumber = 0, kElementText = 1 };

/// The model plug-in object: the unit's memory image with its ranges, defaults and display texts,
/// its blocks, and the way its changes reach the unit. Elements and subs are the 16-bit device
/// addresses that the spec tables hand out. Buffers returned through an out pointer are
/// released with pxTaskMemFree.
class IModelPlugin : public IPxUnknown
{
public:
    /// A number, or one character (position) of a text element.
    virtual PxResult read(std::uint16_t element, std::uint16_t sub, std::int32_t *value,
                          std::uint16_t position) = 0;
    /// Stores a value (clamped to its range); with `send`, the unit is told too.
    virtual PxResult write(std::uint16_t element, std::uint16_t sub, std::int32_t value,
                           std::uint16_t position, std::int32_t reserved, bool send) = 0;
    /// Stores several values and tells the unit.
    virtual PxResult writeRecords(const PxWriteRecord *records, std::uint32_t count) = 0;
    virtual PxResult range(std::uint16_t element, std::uint16_t sub, std::int32_t *minimum,
                           std::int32_t *maximum) = 0;
    virtual PxResult defaultValue(std::uint16_t element, std::uint16_t sub, std::int32_t *value) = 0;
    /// Number of sub-values of an element (negative when there is no such element).
    virtual std::int32_t subCount(std::uint16_t element) = 0;
    /// The element's tag, NUL-terminated.
    virtual PxResult elementName(std::uint16_t element, std::uint16_t sub, char *buffer,
                                 std::uint32_t size) = 0;
    /// A PxElementKind, or a failure.
    virtual std::int32_t elementKind(std::uint16_t element) = 0;
    /// Whether a report of an unchanged value should still reach the observers (kOk yes, kFalse no).
    virtual PxResult reportAgain(std::uint16_t element, std::uint16_t sub) = 0;
    virtual PxResult attachObserver(std::uint16_t element, std::uint16_t sub, IPrmObserver2 *observer) = 0;
    virtual PxResult detachObserver(std::uint16_t element, std::uint16_t sub, IPrmObserver2 *observer) = 0;
    /// The display text of a value (plain number or entry name), NUL-terminated.
    virtual PxResult valueToText(std::uint16_t element, std::uint16_t sub, std::int32_t value,
                                 char *buffer, std::uint32_t size) = 0;
    /// The value a display text stands for; garbage fails with kInvalidArgument.
    virtual PxResult textToValue(std::uint16_t element, std::uint16_t sub, const char *text,
                                 std::int32_t *value) = 0;
    /// The whole unit's settings as one block, and the way back (sends when `send` is non-zero).
    virtual PxResult readBackup(std::uint8_t **buffer, std::uint32_t *length) = 0;
    virtual PxResult writeBackup(const std::uint8_t *data, std::uint32_t length, std::int32_t send) = 0;
    /// Applies a message received from the unit (values, data, image) to the memory image and
    /// tells the observers what changed.
    virtual PxResult applyMessage(const PxMessage *message) = 0;
    /// kOk when the object knows its model and has a handler to send through, else kFalse.
    virtual PxResult queryState() = 0;
    virtual PxResult attachNotification(IModelPluginNotification *notification) = 0;
    virtual PxResult detachNotification(IModelPluginNotification *notification) = 0;
    /// The instance's message handler; the object learns its model from it.
    virtual PxResult attachMessageHandler(IMessageHandler *handler) = 0;
    virtual PxResult readMonitorEqBlock(std::uint8_t **buffer, std::uint32_t *length) = 0;
    virtual PxResult writeMonitorEqBlock(const std::uint8_t *data, std::uint32_t length, bool send) = 0;
    virtual PxResult readMicEqBlock(std::uint8_t **buffer, std::uint32_t *length) = 0;
    virtual PxResult writeMicEqBlock(const std::uint8_t *data, std::uint32_t length, bool send) = 0;
    virtual PxResult readPresetVoiceBlock(std::uint8_t **buffer, std::uint32_t *length,
                                          std::uint16_t block) = 0;
    virtual PxResult writePresetVoiceBlock(const std::uint8_t *data, std::uint32_t length,
                                           std::uint16_t block, bool send) = 0;
    virtual PxResult readGameEffectBlock(std::uint8_t **buffer, std::uint32_t *length,
                                         std::uint16_t block) = 0;
    virtual PxResult writeGameEffectBlock(const std::uint8_t *data, std::uint32_t length,
                                          std::uint16_t block, bool send) = 0;

protected:
    ~IModelPlugin() = default;
};

} // namespace px::driver
