#include "UpdateReply.h"

#include "protocol/SysEx.h"

#include <algorithm>

using px::protocol::SysEx;

namespace {

QString field(const std::uint8_t *in, int size)
{
    int end = 0;
    while (end < size && in[end] != 0)
        ++end;
    return QString::fromLatin1(reinterpret_cast<const char *>(in), end).trimmed();
}

} // namespace

std::optional<UpdateReply> UpdateReply::parse(const QByteArray &message)
{
    const auto *m = reinterpret_cast<const std::uint8_t *>(message.constData());
    const auto length = std::size_t(message.size());
    const auto parsed = SysEx::parse(m, length);
    if (!parsed)
        return std::nullopt;
    UpdateReply reply;
    if (!parsed->bulk) {
        // Fields are read only when the reply has the length its type expects; the status is
        // read whenever it is there.
        static const struct { std::uint8_t code; int type; std::size_t expected; } kShort[] = {
            {1, 4, 26}, {2, 1, 0}, {3, 6, 13}, {4, 8, 20}, {5, 13, 13}, {6, 14, 13}, {7, 9, 13}, {9, 10, 10}, {10, 2, 11},
        };
        const auto it = std::find_if(std::begin(kShort), std::end(kShort), [&](const auto &e) { return e.code == parsed->code; });
        if (it == std::end(kShort))
            return std::nullopt;
        reply.type = it->type;
        const bool whole = it->expected == 0 || length == it->expected;
        const std::size_t statusAt = reply.type == 2 ? 9 : 8;
        if (whole && length > statusAt + 1)
            reply.status = m[statusAt];
        if (!whole)
            return reply;
        switch (reply.type) {
        case 4:
            reply.text = QByteArray(reinterpret_cast<const char *>(m + 9), 16);
            break;
        case 1:
            // Records from byte 9 up to the end byte; a message too short for one has none.
            for (std::size_t i = 0; length >= 10 && i < (length - 10) / 16; ++i) {
                const std::uint8_t *record = m + 9 + i * 16;
                reply.versions.append({field(record, 8), field(record + 8, 8)});
            }
            break;
        case 8:
            reply.sector = SysEx::get16(m + 9);
            reply.length = SysEx::get32(m + 12);
            reply.checksum = SysEx::get8(m + 17);
            reply.hasSector = reply.hasSectorReport = true;
            break;
        case 6: case 9: case 13: case 14:
            reply.sector = SysEx::get16(m + 9);
            reply.hasSector = true;
            break;
        default:
            break;
        }
        return reply;
    }
    // A damaged bulk reply is not taken at its word: the step times out and is tried again.
    if (!parsed->intact || parsed->bodyLength < 1)
        return std::nullopt;
    const std::uint8_t *body = m + parsed->bodyOffset;
    switch (parsed->code) {
    case 2:
        reply.type = 5;
        if (parsed->bodyLength >= 2)
            reply.value = body[1];
        break;
    case 4:
        reply.type = 12;
        break;
    case 6:
        reply.type = 7;
        if (parsed->bodyLength >= 4) {
            reply.block = SysEx::get16(body + 1);
            reply.hasBlock = true;
        }
        break;
    default:
        return std::nullopt;
    }
    reply.status = body[0];
    return reply;
}
