#pragma once

#include "UnitMemory.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace px::protocol {

/// The kinds of settings blocks: the four preset kinds and the whole-unit backup.
enum class BlockKind : std::uint8_t { MicEq = 1, PresetVoice = 2, GameEffect = 3, MonitorEq = 4, Backup = 5 };

/// Serialises settings blocks: presets (one category's values, with its preset-name record) and
/// backups (every stored setting of the unit).
///
/// A block is "PXBK", a version byte (1), the kind, two reserved bytes, the payload length and the
/// payload's CRC-32 (both 32-bit little-endian), then the payload: a 16-bit record count and the
/// records, each naming its parameter by tag so that a block outlives element numbering and
/// travels between models: tag length, tag, sub, kind (0 number: 32-bit value; 1 record: length
/// byte and bytes). A preset block's records have sub 0; the block number is given when it is
/// written.
class BlockCodec
{
public:
    static constexpr std::uint8_t kVersion = 1;

    /// The block of a kind; `number` is the voice-changer block or game-effect slot.
    static std::vector<std::uint8_t> read(const UnitMemory &memory, BlockKind kind, std::uint16_t number = 0);

    /// Checks a whole block and only then applies it; values the model lacks are skipped and
    /// values out of range clamped. False (and nothing applied) for a damaged block, another kind,
    /// another version or a block number the model does not have.
    static bool write(UnitMemory &memory, BlockKind kind, std::uint16_t number, const std::uint8_t *data,
                      std::size_t length, const std::function<void(const ValueAddress &)> &changed = {});

    /// The kind of a block, if it is one.
    static bool peekKind(const std::uint8_t *data, std::size_t length, BlockKind &kind);
};

} // namespace px::protocol
