// Random bytes as what the unit sends the update transport: split into messages across two
// deliveries, and each read as a reply.

#include "UpdateReply.h"

#include "protocol/SysEx.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    px::protocol::SysEx::Splitter splitter;
    std::vector<px::protocol::SysEx::Bytes> messages;
    splitter.feed(data, size / 2, messages);
    splitter.feed(data + size / 2, size - size / 2, messages);
    for (const auto &message : messages)
        UpdateReply::parse(QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size())));
    // The whole input as one message too, so that every length reaches the reader.
    UpdateReply::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
