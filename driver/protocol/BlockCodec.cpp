/*
 * Turns the settings held in a UnitMemory into checksummed byte blocks and back. Reading walks the
 * whole parameter table, keeps the parameters that belong to the requested kind, gathers their
 * records in a payload and puts a 16-byte header in front. Writing takes two passes: it first
 * checks the header and parses the payload into Entry values, then applies those to the memory and
 * reports the addresses whose value differed. Both directions filter through belongs and limit the
 * block number through blockCount, so a change to either helper alters what is written out and
 * what is accepted.
 */
#include "BlockCodec.h"

#include "ParameterTable.h"

#include <zlib.h>

#include <cstring>
#include <string>

namespace px::protocol {

namespace {

constexpr char kMagic[4] = {'P', 'X', 'B', 'K'};
// 4 magic bytes, version, kind, 2 reserved bytes, 4 for the payload length and 4 for the CRC; the
// payload starts at this offset.
constexpr std::size_t kHeaderLength = 16;
constexpr std::uint8_t kNumber = 0;
constexpr std::uint8_t kRecord = 1;

Block blockOf(BlockKind kind)
{
    switch (kind) {
    case BlockKind::MicEq:
        return Block::MicEq;
    case BlockKind::PresetVoice:
        return Block::PresetVoice;
    case BlockKind::GameEffect:
        return Block::GameEffect;
    case BlockKind::MonitorEq:
        return Block::MonitorEq;
    case BlockKind::Backup:
        break;
    }
    // belongs handles a backup before it asks here. None also marks parameters outside the
    // presets, so a preset kind must not map to it.
    return Block::None;
}

// Whether a parameter travels in a block of this kind. A backup holds every stored setting, not
// the unit's live state (dirty flags, the active game-effect button).
bool belongs(const ParameterSpec &spec, BlockKind kind)
{
    return kind == BlockKind::Backup ? spec.category != kState : spec.block == blockOf(kind);
}

// Valid block numbers run from 0 to one below this count, so the equaliser kinds and a backup
// accept just 0.
int blockCount(Model model, BlockKind kind)
{
    switch (kind) {
    case BlockKind::PresetVoice:
        return ParameterTable::voiceBlocks(model);
    case BlockKind::GameEffect:
        return ParameterTable::gameSlots(model);
    default:
        return 1;
    }
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    // Low byte first: 0x12345678 goes out as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

std::uint32_t get32(const std::uint8_t *in)
{
    // The casts come before the shifts, because a byte promoted to int could reach the sign bit
    // when shifted by 24.
    return std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8) | (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[3]) << 24);
}

struct Entry
{
    int index;
    std::uint16_t sub;
    bool record;
    std::int32_t value;
    std::vector<std::uint8_t> bytes;
};

} // namespace

std::vector<std::uint8_t> BlockCodec::read(const UnitMemory &memory, BlockKind kind, std::uint16_t number)
{
    if (number >= blockCount(memory.model(), kind))
        return {};
    // Two bytes are held for the record count, which is known once the loop has finished.
    std::vector<std::uint8_t> payload(2, 0);
    std::uint16_t count = 0;
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        const ParameterSpec &spec = ParameterTable::parameter(i);
        const std::int16_t element = memory.parameterElement(i);
        if (element < 0 || !belongs(spec, kind))
            continue;
        const int subs = ParameterTable::subCount(memory.model(), i);
        for (int sub = 0; sub < subs; ++sub) {
            // A preset block carries one block or slot; a backup carries them all.
            if (kind != BlockKind::Backup && spec.scope != Scope::Single && sub != number)
                continue;
            const std::size_t tagLength = std::strlen(spec.tag);
            payload.push_back(std::uint8_t(tagLength));
            payload.insert(payload.end(), spec.tag, spec.tag + tagLength);
            // With sub 0 in a preset, a block read from one slot can be written to another; write
            // puts its own number in place of it.
            payload.push_back(kind == BlockKind::Backup ? std::uint8_t(sub) : 0);
            if (spec.display == Display::Record) {
                std::vector<std::uint8_t> bytes = memory.record(std::uint16_t(element), std::uint16_t(sub));
                // Trailing zeros are dropped, so a record of zeros is stored with length 0.
                while (!bytes.empty() && bytes.back() == 0)
                    bytes.pop_back();
                payload.push_back(kRecord);
                payload.push_back(std::uint8_t(bytes.size()));
                payload.insert(payload.end(), bytes.begin(), bytes.end());
            } else {
                std::int32_t value = 0;
                memory.read(std::uint16_t(element), std::uint16_t(sub), 0, value);
                payload.push_back(kNumber);
                put32(payload, std::uint32_t(value));
            }
            ++count;
        }
    }
    payload[0] = std::uint8_t(count);
    payload[1] = std::uint8_t(count >> 8);

    std::vector<std::uint8_t> block(kMagic, kMagic + 4);
    block.push_back(kVersion);
    block.push_back(std::uint8_t(kind));
    block.push_back(0);
    block.push_back(0);
    put32(block, std::uint32_t(payload.size()));
    put32(block, std::uint32_t(crc32(0, payload.data(), uInt(payload.size()))));
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

bool BlockCodec::peekKind(const std::uint8_t *data, std::size_t length, BlockKind &kind)
{
    if (!data || length < kHeaderLength || std::memcmp(data, kMagic, 4) != 0)
        return false;
    // Relies on the kinds being numbered without gaps from MicEq to Backup.
    if (data[5] < std::uint8_t(BlockKind::MicEq) || data[5] > std::uint8_t(BlockKind::Backup))
        return false;
    kind = BlockKind(data[5]);
    return true;
}

bool BlockCodec::write(UnitMemory &memory, BlockKind kind, std::uint16_t number, const std::uint8_t *data,
                       std::size_t length, const std::function<void(const ValueAddress &)> &changed)
{
    BlockKind found{};
    // peekKind comes first because it proves that 16 header bytes exist; the reads at offsets 4, 8
    // and 12 depend on that.
    if (!peekKind(data, length, found) || found != kind || data[4] != kVersion
        || number >= blockCount(memory.model(), kind))
        return false;
    const std::uint32_t payloadLength = get32(data + 8);
    if (payloadLength != length - kHeaderLength)
        return false;
    const std::uint8_t *payload = data + kHeaderLength;
    if (get32(data + 12) != std::uint32_t(crc32(0, payload, uInt(payloadLength))) || payloadLength < 2)
        return false;

    // Parse everything first, so that a damaged block changes nothing.
    const std::size_t count = std::size_t(payload[0] | (payload[1] << 8));
    std::vector<Entry> entries;
    std::size_t at = 2;
    for (std::size_t n = 0; n < count; ++n) {
        // at stays at or below payloadLength, so these unsigned subtractions cannot wrap. One byte
        // must remain before the length byte is read, and then as many as it announces.
        if (payloadLength - at < 1 || payloadLength - at - 1 < payload[at])
            return false;
        const std::string tag(reinterpret_cast<const char *>(payload + at + 1), payload[at]);
        at += 1 + payload[at];
        if (payloadLength - at < 2)
            return false;
        // An unknown tag gives index -1 but is still parsed, so that the next entry starts at the
        // right byte. A number entry for "mic_mute_onf" takes 1 + 12 + 2 + 4 = 19 bytes.
        Entry entry{ParameterTable::parameterIndex(tag), payload[at], payload[at + 1] == kRecord, 0, {}};
        const std::uint8_t entryKind = payload[at + 1];
        at += 2;
        if (entryKind == kNumber) {
            if (payloadLength - at < 4)
                return false;
            entry.value = std::int32_t(get32(payload + at));
            at += 4;
        } else if (entryKind == kRecord) {
            if (payloadLength - at < 1 || payloadLength - at - 1 < payload[at] || payload[at] > kRecordPositions)
                return false;
            entry.bytes.assign(payload + at + 1, payload + at + 1 + payload[at]);
            at += 1 + payload[at];
        } else {
            return false;
        }
        entries.push_back(std::move(entry));
    }
    if (at != payloadLength)
        return false;

    for (const Entry &entry : entries) {
        if (entry.index < 0)
            continue; // a parameter this software does not know
        const ParameterSpec &spec = ParameterTable::parameter(entry.index);
        const std::int16_t element = memory.parameterElement(entry.index);
        // An entry whose stored form no longer fits the parameter's display is skipped, not
        // treated as damage.
        if (element < 0 || !belongs(spec, kind) || entry.record != (spec.display == Display::Record))
            continue;
        std::uint16_t sub = entry.sub;
        if (kind != BlockKind::Backup)
            sub = spec.scope == Scope::Single ? 0 : number;
        bool differs = false;
        const bool applied = entry.record
            ? memory.setRecord(std::uint16_t(element), sub, entry.bytes, &differs)
            : memory.write(std::uint16_t(element), sub, 0, entry.value, &differs);
        // The callback is tested because calling an empty std::function throws.
        if (applied && differs && changed)
            changed({std::uint16_t(element), sub});
    }
    return true;
}

} // namespace px::protocol
