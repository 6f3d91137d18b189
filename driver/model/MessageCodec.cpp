/*
 * Turns message fields into wire frames and back, leaving the format itself to WireFormat.
 * Received bytes go through nextFrame() to find where a frame lies, then that stretch goes to
 * decode(); buildMessage() works the other way. Reference counting and interface queries pass to
 * the owning plug-in object, and the codec keeps no state between calls. Byte buffers given out
 * are task memory copies that belong to the caller.
 */
#include "MessageCodec.h"

#include "ModelPlugin.h"

#include "../api/TaskMemory.h"
#include "../protocol/WireFormat.h"

#include <cstring>

namespace px::model {

using namespace px::driver;
using protocol::WireFormat;

namespace {

// A copy of bytes in task memory for the caller to release.
std::uint8_t *handOver(const std::vector<std::uint8_t> &bytes)
{
    auto *copy = static_cast<std::uint8_t *>(pxTaskMemAlloc(bytes.size()));
    // An empty vector may have a null data(), which memcpy does not accept even for zero bytes.
    if (copy && !bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

} // namespace

// Forwarded so that a query through the codec offers the same interfaces as one through the
// plug-in itself.
PxResult MessageCodec::queryInterface(const PxGuid &iid, void **object)
{
    return m_owner.queryInterface(iid, object);
}

std::uint32_t MessageCodec::addRef()
{
    return m_owner.addRef();
}

std::uint32_t MessageCodec::release()
{
    return m_owner.release();
}

PxResult MessageCodec::buildMessage(std::uint16_t code, const std::int32_t *arguments, std::uint32_t argumentCount,
                                    const std::uint8_t *data, std::uint32_t dataLength, std::uint8_t **frame,
                                    std::uint32_t *frameLength)
{
    if (!frame || !frameLength || (argumentCount && !arguments) || (dataLength && !data))
        return kPointer;
    // Tested before the vectors copy anything, so an oversized request costs no allocation.
    if (argumentCount > WireFormat::kMaxArguments || dataLength > WireFormat::kMaxDataLength)
        return kInvalidArgument;
    protocol::Message message;
    message.code = code;
    message.arguments.assign(arguments, arguments + argumentCount);
    if (dataLength)
        message.data.assign(data, data + dataLength);
    const std::vector<std::uint8_t> encoded = WireFormat::encode(message);
    *frame = handOver(encoded);
    if (!*frame)
        return kOutOfMemory;
    *frameLength = std::uint32_t(encoded.size());
    return kOk;
}

PxResult MessageCodec::nextFrame(const std::uint8_t *buffer, std::uint32_t length, std::uint32_t *frameOffset,
                                 std::uint32_t *frameLength, std::uint32_t *consumed)
{
    if ((length && !buffer) || !frameOffset || !frameLength || !consumed)
        return kPointer;
    const WireFormat::Scan scan = WireFormat::scan(buffer, length);
    *consumed = std::uint32_t(scan.consumed);
    *frameOffset = std::uint32_t(scan.offset);
    *frameLength = std::uint32_t(scan.length);
    // The outputs are filled in either case, so consumed is valid with kFalse too, when no
    // complete frame was found.
    return scan.complete ? kOk : kFalse;
}

// A rejected frame leaves the message untouched. An accepted one resets it first without releasing
// data it held, so a caller reusing a message must release that buffer beforehand.
PxResult MessageCodec::decode(const std::uint8_t *frame, std::uint32_t length, PxMessage *message)
{
    if (!frame || !message)
        return kPointer;
    const auto decoded = WireFormat::decode(frame, length);
    if (!decoded)
        return kInvalidData;
    *message = PxMessage{};
    message->code = decoded->code;
    message->argumentCount = std::uint16_t(decoded->arguments.size());
    for (std::size_t i = 0; i < decoded->arguments.size(); ++i)
        message->arguments[i] = decoded->arguments[i];
    if (!decoded->data.empty()) {
        message->data = handOver(decoded->data);
        if (!message->data)
            return kOutOfMemory;
        // Set only once the copy exists; if it fails, the length stays at its reset value beside
        // the null pointer.
        message->dataLength = std::uint32_t(decoded->data.size());
    }
    return kOk;
}

} // namespace px::model
