/*
 * Turns one system-exclusive message into the step it answers and the fields it carries. Short
 * messages are looked up by code in a table that also gives their expected length; bulk messages
 * must be intact and are told apart by their own codes. Both paths return nothing for an unknown
 * code, and the has-flags tell whether the sector, report and block fields were really read.
 */
#include "UpdateReply.h"

#include "CommandManager.h"

#include "protocol/SysEx.h"

#include <algorithm>

using px::protocol::SysEx;
using Step = CommandManager::Step;
using ShortCode = CommandManager::ShortCode;
using BulkCode = CommandManager::BulkCode;

namespace {

// Reads a fixed-width text that may lack a terminating zero: V1.00 padded with zeros to 8 bytes
// gives V1.00, while eight non-zero bytes are all taken. Surrounding blanks are trimmed.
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
        // The reply's parameter, the step it answers and the length it has (0: any).
        static const struct { ShortCode code; Step type; std::size_t expected; } kShort[] = {
            {ShortCode::Status, Step::StatusRequest, 26},
            {ShortCode::Versions, Step::VersionRequest, 0},
            {ShortCode::SectorStart, Step::SectorStart, 13},
            {ShortCode::SectorReport, Step::SectorReport, 20},
            {ShortCode::DiceSectorStep1, Step::DiceSectorStep1, 13},
            {ShortCode::DiceSectorStep2, Step::DiceSectorStep2, 13},
            {ShortCode::SectorWrite, Step::SectorWrite, 13},
            {ShortCode::AreaEndReply, Step::AreaEnd, 10},
            {ShortCode::Updater, Step::StartRequest, 11},
        };
        const auto it = std::find_if(std::begin(kShort), std::end(kShort),
                                     [&](const auto &e) { return std::uint8_t(e.code) == parsed->code; });
        if (it == std::end(kShort))
            return std::nullopt;
        reply.type = it->type;
        const bool whole = it->expected == 0 || length == it->expected;
        const std::size_t statusAt = reply.type == Step::StartRequest ? 9 : 8;
        // One more byte must follow the status, so that the end byte is not taken for it: with the
        // status at 8, a ten-byte message has one and a nine-byte message does not.
        if (whole && length > statusAt + 1)
            reply.status = m[statusAt];
        if (!whole)
            return reply;
        switch (reply.type) {
        case Step::StatusRequest:
            reply.text = QByteArray(reinterpret_cast<const char *>(m + 9), 16);
            break;
        case Step::VersionRequest:
            // Records from byte 9 up to the end byte; a message too short for one has none.
            for (std::size_t i = 0; length >= 10 && i < (length - 10) / 16; ++i) {
                // A record is two 8-byte fields. The 10 taken off the length are the 9 bytes
                // before the records and the end byte: 42 bytes give (42 - 10) / 16 = 2 records,
                // at 9 and 25. An incomplete last record is ignored.
                const std::uint8_t *record = m + 9 + i * 16;
                reply.versions.append({field(record, 8), field(record + 8, 8)});
            }
            break;
        case Step::SectorReport:
            reply.sector = SysEx::get16(m + 9);
            reply.length = SysEx::get32(m + 12);
            reply.checksum = SysEx::get8(m + 17);
            // The second flag sets this reply apart from those that carry only a sector number.
            reply.hasSector = reply.hasSectorReport = true;
            break;
        case Step::SectorStart: case Step::SectorWrite: case Step::DiceSectorStep1: case Step::DiceSectorStep2:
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
    switch (BulkCode(parsed->code)) {
    case BulkCode::AreaHeaderReply:
        reply.type = Step::AreaHeader;
        if (parsed->bodyLength >= 2)
            reply.value = body[1];
        break;
    case BulkCode::AllAreaHeadersReply:
        reply.type = Step::AllAreaHeaders;
        break;
    case BulkCode::BlockReply:
        reply.type = Step::Block;
        // A shorter body still answers the step with its status; hasBlock then stays false and
        // block holds no number from the unit.
        if (parsed->bodyLength >= 4) {
            reply.block = SysEx::get16(body + 1);
            reply.hasBlock = true;
        }
        break;
    default:
        return std::nullopt;
    }
    // Common to the three bulk replies; the length check before the switch guarantees this byte.
    reply.status = body[0];
    return reply;
}
