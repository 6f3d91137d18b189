/*
 * Declares the object that the application holds: one reference count, one memory image, and two
 * further interfaces, spec tables and message codec, as members. A message handler has to be
 * attached before the image exists; observers and notifications can be attached earlier. The
 * members refer back to the object and use its image and reference count.
 */
#pragma once

#include "MessageCodec.h"
#include "../RefCountedObject.h"
#include "SpecTables.h"

#include "../api/IModelPlugin.h"
#include "../protocol/BlockCodec.h"
#include "../protocol/UnitMemory.h"
#include "../protocol/WireFormat.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace px::model {

/// The model plug-in object: the memory image of one PX01 or PX02 and the way its changes reach
/// the unit. It learns its model from the message handler attached to it.
class ModelPlugin final : public driver::RefCountedObject<driver::IModelPlugin>
{
public:
    ModelPlugin();

    /// The memory image; null until the model is known.
    protocol::UnitMemory *memory() { return m_memory.get(); }

    driver::PxResult queryInterface(const driver::PxGuid &iid, void **object) override;

    // The output pointer comes before the position, unlike in write(), where the value precedes
    // it.
    driver::PxResult read(std::uint16_t element, std::uint16_t sub, std::int32_t *value,
                          std::uint16_t position) override;
    driver::PxResult write(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::uint16_t position,
                           std::int32_t reserved, bool send) override;
    // Has no send flag: the touched addresses go to the unit in every successful check, so a
    // handler is needed for a kOk result unless count is 0.
    driver::PxResult writeRecords(const driver::PxWriteRecord *records, std::uint32_t count) override;
    driver::PxResult range(std::uint16_t element, std::uint16_t sub, std::int32_t *minimum,
                           std::int32_t *maximum) override;
    driver::PxResult defaultValue(std::uint16_t element, std::uint16_t sub, std::int32_t *value) override;
    // Returns either the count or an error code.
    std::int32_t subCount(std::uint16_t element) override;
    driver::PxResult elementName(std::uint16_t element, std::uint16_t sub, char *buffer, std::uint32_t size) override;
    std::int32_t elementKind(std::uint16_t element) override;
    driver::PxResult reportAgain(std::uint16_t element, std::uint16_t sub) override;
    driver::PxResult attachObserver(std::uint16_t element, std::uint16_t sub, driver::IPrmObserver2 *observer) override;
    driver::PxResult detachObserver(std::uint16_t element, std::uint16_t sub, driver::IPrmObserver2 *observer) override;
    driver::PxResult valueToText(std::uint16_t element, std::uint16_t sub, std::int32_t value, char *buffer,
                                 std::uint32_t size) override;
    driver::PxResult textToValue(std::uint16_t element, std::uint16_t sub, const char *text,
                                 std::int32_t *value) override;
    // On success the buffer is task memory that the caller must release; the other block readers
    // follow the same rule.
    driver::PxResult readBackup(std::uint8_t **buffer, std::uint32_t *length) override;
    driver::PxResult writeBackup(const std::uint8_t *data, std::uint32_t length, std::int32_t send) override;
    driver::PxResult applyMessage(const driver::PxMessage *message) override;
    driver::PxResult queryState() override;
    driver::PxResult attachNotification(driver::IModelPluginNotification *notification) override;
    driver::PxResult detachNotification(driver::IModelPluginNotification *notification) override;
    driver::PxResult attachMessageHandler(driver::IMessageHandler *handler) override;
    driver::PxResult readMonitorEqBlock(std::uint8_t **buffer, std::uint32_t *length) override;
    driver::PxResult writeMonitorEqBlock(const std::uint8_t *data, std::uint32_t length, bool send) override;
    driver::PxResult readMicEqBlock(std::uint8_t **buffer, std::uint32_t *length) override;
    driver::PxResult writeMicEqBlock(const std::uint8_t *data, std::uint32_t length, bool send) override;
    driver::PxResult readPresetVoiceBlock(std::uint8_t **buffer, std::uint32_t *length, std::uint16_t block) override;
    driver::PxResult writePresetVoiceBlock(const std::uint8_t *data, std::uint32_t length, std::uint16_t block,
                                           bool send) override;
    driver::PxResult readGameEffectBlock(std::uint8_t **buffer, std::uint32_t *length, std::uint16_t block) override;
    driver::PxResult writeGameEffectBlock(const std::uint8_t *data, std::uint32_t length, std::uint16_t block,
                                          bool send) override;

private:
    // Private, so the object can be neither a local variable nor deleted directly by outside code;
    // it has to be created with new and end through its base class.
    ~ModelPlugin() override = default;

    // Shared by the backup and block readers, which differ only in kind and number; kinds without
    // numbered blocks pass 0.
    driver::PxResult readBlock(protocol::BlockKind kind, std::uint16_t number, std::uint8_t **buffer,
                               std::uint32_t *length);
    // Counterpart of readBlock(), and also the place where observers and notifications learn of a
    // new block.
    driver::PxResult writeBlock(protocol::BlockKind kind, std::uint16_t number, const std::uint8_t *data,
                                std::uint32_t length, bool send);
    driver::PxResult send(const protocol::Message &message);
    // Call only after the image holds the new value, since the value is read from there.
    void notifyChanged(const protocol::ValueAddress &address);

    // Both parts receive a reference to an object still under construction, so their constructors
    // must not use it. They live exactly as long as the plug-in, which is why they need no count
    // of their own.
    SpecTables m_tables{*this};
    MessageCodec m_codec{*this};
    // Null until a handler with a known product is attached, and replaced when a different model
    // follows. A pointer from memory() is therefore invalid after a change of model.
    std::unique_ptr<protocol::UnitMemory> m_memory;
    // Not owned. Null means that nothing can be sent, though the image may still exist.
    driver::IMessageHandler *m_handler = nullptr;
    // Keyed by element and sub. Lists hold no duplicates and no null, and an entry is erased with
    // its last observer.
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::vector<driver::IPrmObserver2 *>> m_observers;
    // Not owned, without duplicates or null, and told in the order of attaching.
    std::vector<driver::IModelPluginNotification *> m_notifications;
};

} // namespace px::model
