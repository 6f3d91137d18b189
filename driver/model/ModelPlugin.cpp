/*
 * Keeps the memory image of one unit and moves changes between application, image and unit.
 * Attaching a message handler picks the model and creates the image; until then the calls that
 * need it return kNotReady. Writes from the application are stored first and then, if asked,
 * encoded and sent through the handler. Messages and blocks coming in are stored first and then
 * reported to the observers of the changed addresses. The named block and backup methods are thin
 * fronts for readBlock() and writeBlock().
 */
#include "ModelPlugin.h"

#include "../api/IMessageHandler.h"
#include "../api/IModelPluginNotification.h"
#include "../api/IPrmObserver2.h"
#include "../api/TaskMemory.h"
#include "../protocol/MessageCodes.h"
#include "../protocol/ValueDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace px::model {

using namespace px::driver;
using protocol::BlockCodec;
using protocol::BlockKind;
using protocol::Message;
using protocol::ValueAddress;
using protocol::ValueDisplay;

namespace {

// Copies the text with its terminating zero, or nothing at all, so a text is not cut short. Four
// characters need a size of at least 5: with size 4 the test 4 >= 4 refuses them.
PxResult copyText(const std::string &text, char *buffer, std::uint32_t size)
{
    if (!buffer)
        return kPointer;
    if (size == 0 || text.size() >= size)
        return kInvalidArgument;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return kOk;
}

} // namespace

ModelPlugin::ModelPlugin() = default;

// The tables and the codec are members with their own interface pointers, so each cast must name
// the interface before the address turns into void. The reference is counted on the whole object,
// whichever part is handed out, and an unknown identifier leaves a null pointer and the count
// unchanged.
PxResult ModelPlugin::queryInterface(const PxGuid &iid, void **object)
{
    if (!object)
        return kPointer;
    *object = nullptr;
    if (iid == kIidUnknown || iid == kIidModelPlugin)
        *object = static_cast<IModelPlugin *>(this);
    else if (iid == kIidSpecTables)
        *object = static_cast<ISpecTables *>(&m_tables);
    else if (iid == kIidMessageCodec)
        *object = static_cast<IMessageCodec *>(&m_codec);
    else
        return kNoInterface;
    addRef();
    return kOk;
}

PxResult ModelPlugin::read(std::uint16_t element, std::uint16_t sub, std::int32_t *value, std::uint16_t position)
{
    if (!value)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    return m_memory->read(element, sub, position, *value) ? kOk : kNotFound;
}

// Stores first and sends second, so an error from send() comes back with the memory already
// changed. This path does not call notifyChanged(); only writeBlock() and applyMessage() do. The
// unnamed parameter is ignored.
PxResult ModelPlugin::write(std::uint16_t element, std::uint16_t sub, std::int32_t value, std::uint16_t position,
                            std::int32_t, bool sendToUnit)
{
    if (!m_memory)
        return kNotReady;
    if (!m_memory->write(element, sub, position, value))
        return kNotFound;
    if (!sendToUnit)
        return kOk;
    // A record goes to the unit whole, even when a single position was written; other elements go
    // as one number.
    if (m_memory->positions(element) == protocol::kRecordPositions)
        return send({protocol::code::kSetRecord, {element, sub}, m_memory->record(element, sub)});
    // Read back at position 0, so the message carries what the memory holds rather than the
    // argument.
    std::int32_t stored = 0;
    m_memory->read(element, sub, 0, stored);
    return send({protocol::code::kSetParameter, {element, sub, stored}, {}});
}

// Works in two stages: all values are stored, then each touched address is sent once. A count of 0
// stores and sends nothing and returns kOk.
PxResult ModelPlugin::writeRecords(const PxWriteRecord *records, std::uint32_t count)
{
    if (count && !records)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    // All or nothing: every address is checked before anything is stored.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!m_memory->contains(records[i].element, records[i].sub, records[i].position))
            return kNotFound;
    }
    // The set folds several writes to one address into one message. Writes to element 5, sub 0 at
    // positions 0, 1 and 2 leave one entry, sent once after all three are stored.
    std::set<std::pair<std::uint16_t, std::uint16_t>> touched;
    for (std::uint32_t i = 0; i < count; ++i) {
        m_memory->write(records[i].element, records[i].sub, records[i].position, records[i].value);
        touched.emplace(records[i].element, records[i].sub);
    }
    PxResult result = kOk;
    // The set's order decides the sending order: ascending by element, then by sub, not as the
    // caller listed them.
    for (const auto &[element, sub] : touched) {
        Message message;
        if (m_memory->positions(element) == protocol::kRecordPositions) {
            message = {protocol::code::kSetRecord, {element, sub}, m_memory->record(element, sub)};
        } else {
            std::int32_t stored = 0;
            m_memory->read(element, sub, 0, stored);
            message = {protocol::code::kSetParameter, {element, sub, stored}, {}};
        }
        // A failure does not stop the loop. The remaining addresses are still sent, and the last
        // failure is the one returned.
        const PxResult sent = send(message);
        if (failed(sent))
            result = sent;
    }
    return result;
}

PxResult ModelPlugin::range(std::uint16_t element, std::uint16_t sub, std::int32_t *minimum, std::int32_t *maximum)
{
    if (!minimum || !maximum)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    // Must come before the spec is used, since spec() can return null for an element the model
    // lacks; elementKind() tests for that itself.
    if (!m_memory->contains(element, sub))
        return kNotFound;
    *minimum = m_memory->spec(element)->minimum;
    *maximum = m_memory->spec(element)->maximum;
    return kOk;
}

// A record has no single number as its default, so it reports 0 whatever its spec holds.
PxResult ModelPlugin::defaultValue(std::uint16_t element, std::uint16_t sub, std::int32_t *value)
{
    if (!value)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    if (!m_memory->contains(element, sub))
        return kNotFound;
    const protocol::ParameterSpec &spec = *m_memory->spec(element);
    *value = spec.display == protocol::Display::Record ? 0 : spec.defaultValue;
    return kOk;
}

// Count and error code share the return value, so a caller must test for the error codes before
// using it as a count. A count of 0 is passed on as it is.
std::int32_t ModelPlugin::subCount(std::uint16_t element)
{
    if (!m_memory)
        return kNotReady;
    const int count = m_memory->subCount(element);
    return count < 0 ? kNotFound : count;
}

// The name is the element's tag, so it is the same for each of its subs; the sub only has to
// exist.
PxResult ModelPlugin::elementName(std::uint16_t element, std::uint16_t sub, char *buffer, std::uint32_t size)
{
    if (!m_memory)
        return kNotReady;
    if (!m_memory->contains(element, sub))
        return kNotFound;
    return copyText(m_memory->spec(element)->tag, buffer, size);
}

// Returns a kind or an error code in the same integer, as subCount() does with its count.
std::int32_t ModelPlugin::elementKind(std::uint16_t element)
{
    if (!m_memory)
        return kNotReady;
    const protocol::ParameterSpec *spec = m_memory->spec(element);
    if (!spec)
        return kNotFound;
    return spec->display == protocol::Display::Record ? kElementText : kElementNumber;
}

// Here kOk and kFalse are the answers yes and no, taken from the spec's reportEqual; errors have
// their own codes.
PxResult ModelPlugin::reportAgain(std::uint16_t element, std::uint16_t sub)
{
    if (!m_memory)
        return kNotReady;
    if (!m_memory->contains(element, sub))
        return kNotFound;
    return m_memory->spec(element)->reportEqual ? kOk : kFalse;
}

// The address is not checked against the model, so observers can be attached before a model is
// known. Attaching twice keeps one entry. Only the pointer is kept and no reference is taken, so
// an observer must detach before it goes away.
PxResult ModelPlugin::attachObserver(std::uint16_t element, std::uint16_t sub, IPrmObserver2 *observer)
{
    if (!observer)
        return kPointer;
    auto &list = m_observers[{element, sub}];
    if (std::find(list.begin(), list.end(), observer) == list.end())
        list.push_back(observer);
    return kOk;
}

// kFalse means that the address has no observers at all. If it has others but not this one, the
// list stays as it is and the result is kOk.
PxResult ModelPlugin::detachObserver(std::uint16_t element, std::uint16_t sub, IPrmObserver2 *observer)
{
    const auto it = m_observers.find({element, sub});
    if (it == m_observers.end())
        return kFalse;
    auto &list = it->second;
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
    // Dropping the empty list lets notifyChanged() return at its lookup without fetching a value.
    if (list.empty())
        m_observers.erase(it);
    return kOk;
}

PxResult ModelPlugin::valueToText(std::uint16_t element, std::uint16_t sub, std::int32_t value, char *buffer,
                                  std::uint32_t size)
{
    if (!m_memory)
        return kNotReady;
    if (!m_memory->contains(element, sub))
        return kNotFound;
    const protocol::ParameterSpec &spec = *m_memory->spec(element);
    // A record's text is what it holds, whatever the value asked about.
    if (spec.display == protocol::Display::Record)
        return copyText(m_memory->recordText(element, sub), buffer, size);
    const std::string text = ValueDisplay::text(spec, value);
    // An empty text is taken as a value that cannot be shown, and so reported as an error rather
    // than copied.
    if (text.empty())
        return kInvalidArgument;
    return copyText(text, buffer, size);
}

PxResult ModelPlugin::textToValue(std::uint16_t element, std::uint16_t sub, const char *text, std::int32_t *value)
{
    if (!text || !value)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    if (!m_memory->contains(element, sub))
        return kNotFound;
    // The conversion follows the element's spec, and a text it does not accept leaves the caller's
    // value untouched.
    const auto converted = ValueDisplay::value(*m_memory->spec(element), text);
    if (!converted)
        return kInvalidArgument;
    *value = *converted;
    return kOk;
}

// Gives the caller a task memory copy to release. The length is written only on success, so it
// must not be read after an error.
PxResult ModelPlugin::readBlock(BlockKind kind, std::uint16_t number, std::uint8_t **buffer, std::uint32_t *length)
{
    if (!buffer || !length)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    const std::vector<std::uint8_t> block = BlockCodec::read(*m_memory, kind, number);
    // An empty block is how a kind and number that cannot be read show up here.
    if (block.empty())
        return kNotFound;
    *buffer = static_cast<std::uint8_t *>(pxTaskMemAlloc(block.size()));
    if (!*buffer)
        return kOutOfMemory;
    std::memcpy(*buffer, block.data(), block.size());
    *length = std::uint32_t(block.size());
    return kOk;
}

// Updates the image, tells the observers, tells the notifications and only then sends. If sending
// fails, the error is returned although the image has changed and everyone has been told.
PxResult ModelPlugin::writeBlock(BlockKind kind, std::uint16_t number, const std::uint8_t *data,
                                 std::uint32_t length, bool sendToUnit)
{
    if (!data)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    // Addresses are collected first and reported after the write has ended, so an observer that
    // reads back sees the finished block, not a half-written one.
    std::vector<ValueAddress> changed;
    if (!BlockCodec::write(*m_memory, kind, number, data, length,
                           [&changed](const ValueAddress &address) { changed.push_back(address); }))
        return kInvalidData;
    for (const ValueAddress &address : changed)
        notifyChanged(address);
    // Loops over a copy, since a callback may attach or detach a notification and so change the
    // list under the loop.
    for (IModelPluginNotification *notification : std::vector(m_notifications))
        notification->memoryImageReplaced();
    if (!sendToUnit)
        return kOk;
    // The caller's own bytes are sent, not a fresh reading of the image; kind and number travel as
    // the arguments.
    return send({protocol::code::kWriteBlock, {std::int32_t(kind), number}, std::vector<std::uint8_t>(data, data + length)});
}

PxResult ModelPlugin::readBackup(std::uint8_t **buffer, std::uint32_t *length)
{
    return readBlock(BlockKind::Backup, 0, buffer, length);
}

// The interface passes the flag as an integer here, and anything but 0 asks for sending.
PxResult ModelPlugin::writeBackup(const std::uint8_t *data, std::uint32_t length, std::int32_t sendToUnit)
{
    return writeBlock(BlockKind::Backup, 0, data, length, sendToUnit != 0);
}

// Takes a decoded message into the image without sending anything back. Codes outside the list are
// refused before the data is looked at, and the message's arguments are not used.
PxResult ModelPlugin::applyMessage(const PxMessage *message)
{
    if (!message)
        return kPointer;
    if (!m_memory)
        return kNotReady;
    switch (message->code) {
    case protocol::code::kParameterChanged:
    case protocol::code::kParameterEcho:
    case protocol::code::kImage:
    case protocol::code::kImageReply:
    case protocol::code::kValues:
    case protocol::code::kValuesReply:
        break;
    default:
        return kInvalidArgument; // not a message that carries values
    }
    if (message->dataLength && !message->data)
        return kPointer;
    const std::vector<std::uint8_t> data(message->data, message->data + message->dataLength);
    std::vector<ValueAddress> changed;
    // As in writeBlock(), reporting waits until the data is stored. A false result does not hold
    // back the addresses already collected: their observers are told and kInvalidData is returned
    // afterwards.
    const bool whole = m_memory->applyValues(data, [&changed](const ValueAddress &address) { changed.push_back(address); });
    for (const ValueAddress &address : changed)
        notifyChanged(address);
    return whole ? kOk : kInvalidData;
}

// Ready takes both parts. After the handler is removed the image remains, so reading still works
// while this returns kFalse.
PxResult ModelPlugin::queryState()
{
    return m_memory && m_handler ? kOk : kFalse;
}

PxResult ModelPlugin::attachNotification(IModelPluginNotification *notification)
{
    if (!notification)
        return kPointer;
    if (std::find(m_notifications.begin(), m_notifications.end(), notification) == m_notifications.end())
        m_notifications.push_back(notification);
    return kOk;
}

// Returns kOk whether or not the notification was attached, unlike detachObserver(), which can
// answer kFalse.
PxResult ModelPlugin::detachNotification(IModelPluginNotification *notification)
{
    m_notifications.erase(std::remove(m_notifications.begin(), m_notifications.end(), notification),
                          m_notifications.end());
    return kOk;
}

// Null removes the handler but keeps the image and tables. A handler whose product is unknown is
// dropped again, and the previous one is not restored. The pointer is not owned, so the handler
// must be detached before it goes away.
PxResult ModelPlugin::attachMessageHandler(IMessageHandler *handler)
{
    m_handler = handler;
    if (!handler)
        return kOk;
    const auto model = protocol::modelForProductId(handler->productId());
    if (!model) {
        m_handler = nullptr;
        return kInvalidArgument;
    }
    // The image is replaced only when the model differs, so attaching a new handler for the same
    // model keeps the stored values. The image is created before the tables learn the model,
    // because SpecTables takes a known model as proof that memory() is not null.
    if (!m_memory || m_memory->model() != *model) {
        m_memory = std::make_unique<protocol::UnitMemory>(*model);
        m_tables.setModel(model);
    }
    // Comes last, so that a callback already finds image, tables and handler in place. It runs on
    // each successful attach, even when the model stayed the same.
    for (IModelPluginNotification *notification : std::vector(m_notifications))
        notification->modelSelected(handler->productId());
    return kOk;
}

PxResult ModelPlugin::readMonitorEqBlock(std::uint8_t **buffer, std::uint32_t *length)
{
    return readBlock(BlockKind::MonitorEq, 0, buffer, length);
}

PxResult ModelPlugin::writeMonitorEqBlock(const std::uint8_t *data, std::uint32_t length, bool sendToUnit)
{
    return writeBlock(BlockKind::MonitorEq, 0, data, length, sendToUnit);
}

PxResult ModelPlugin::readMicEqBlock(std::uint8_t **buffer, std::uint32_t *length)
{
    return readBlock(BlockKind::MicEq, 0, buffer, length);
}

PxResult ModelPlugin::writeMicEqBlock(const std::uint8_t *data, std::uint32_t length, bool sendToUnit)
{
    return writeBlock(BlockKind::MicEq, 0, data, length, sendToUnit);
}

PxResult ModelPlugin::readPresetVoiceBlock(std::uint8_t **buffer, std::uint32_t *length, std::uint16_t block)
{
    return readBlock(BlockKind::PresetVoice, block, buffer, length);
}

PxResult ModelPlugin::writePresetVoiceBlock(const std::uint8_t *data, std::uint32_t length, std::uint16_t block,
                                            bool sendToUnit)
{
    return writeBlock(BlockKind::PresetVoice, block, data, length, sendToUnit);
}

PxResult ModelPlugin::readGameEffectBlock(std::uint8_t **buffer, std::uint32_t *length, std::uint16_t block)
{
    return readBlock(BlockKind::GameEffect, block, buffer, length);
}

PxResult ModelPlugin::writeGameEffectBlock(const std::uint8_t *data, std::uint32_t length, std::uint16_t block,
                                           bool sendToUnit)
{
    return writeBlock(BlockKind::GameEffect, block, data, length, sendToUnit);
}

// The one way out to the unit. Without a handler nothing is encoded and the result is kNotReady.
// The frame is a local buffer, so its pointer holds only until sendFrame() returns.
PxResult ModelPlugin::send(const Message &message)
{
    if (!m_handler)
        return kNotReady;
    const std::vector<std::uint8_t> frame = protocol::WireFormat::encode(message);
    // An empty frame means that the message could not be encoded, so there is nothing to send.
    if (frame.empty())
        return kInvalidArgument;
    return m_handler->sendFrame(frame.data(), std::uint32_t(frame.size()));
}

// Tells the observers of one element and sub; the position plays no part in the lookup. Needs the
// image to exist, which both callers check first.
void ModelPlugin::notifyChanged(const ValueAddress &address)
{
    const auto it = m_observers.find({address.element, address.sub});
    if (it == m_observers.end())
        return;
    // Observers receive both forms, but one is filled: a record comes with its text and value 0, a
    // plain element with its value and an empty text.
    std::int32_t value = 0;
    std::string text;
    if (m_memory->positions(address.element) == protocol::kRecordPositions)
        text = m_memory->recordText(address.element, address.sub);
    else
        m_memory->read(address.element, address.sub, 0, value);
    // Observers may detach while being told.
    for (IPrmObserver2 *observer : std::vector(it->second))
        observer->parameterChanged(address.element, address.sub, value, text.c_str());
}

} // namespace px::model
