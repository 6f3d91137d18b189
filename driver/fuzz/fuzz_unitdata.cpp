// Random bytes as the data the unit and the files hand the memory image: value records of the
// value messages, settings blocks of every kind, and display texts typed by people.

#include "protocol/BlockCodec.h"
#include "protocol/ParameterTable.h"
#include "protocol/UnitMemory.h"
#include "protocol/ValueDisplay.h"

#include <zlib.h>

#include <string>
#include <vector>

namespace {

// A block header with a correct checksum around fuzzed records, so that the record parser is
// reached (random bytes almost never carry a valid CRC-32).
std::vector<std::uint8_t> sealedBlock(std::uint8_t kind, const std::uint8_t *payload, std::size_t length)
{
    std::vector<std::uint8_t> block = {'P', 'X', 'B', 'K', 1, kind, 0, 0};
    const auto put32 = [&block](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            block.push_back(std::uint8_t(value >> (8 * i)));
    };
    put32(std::uint32_t(length));
    put32(std::uint32_t(crc32(0, payload, uInt(length))));
    block.insert(block.end(), payload, payload + length);
    return block;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace px::protocol;
    if (size < 2)
        return 0;
    const Model model = (data[0] & 1) ? Model::PX01 : Model::PX02;
    const std::uint8_t selector = data[1];
    const std::uint8_t *rest = data + 2;
    const std::size_t length = size - 2;
    UnitMemory memory(model);

    switch (selector % 4) {
    case 0: {
        const std::vector<std::uint8_t> records(rest, rest + length);
        memory.applyValues(records, [](const ValueAddress &) {});
        break;
    }
    case 1: {
        const auto kind = BlockKind(1 + (selector / 3) % 5);
        BlockCodec::write(memory, kind, std::uint16_t(selector / 16 % 4), rest, length);
        break;
    }
    case 3: {
        const auto kind = std::uint8_t(1 + (selector / 4) % 5);
        const std::vector<std::uint8_t> block = sealedBlock(kind, rest, length);
        BlockCodec::write(memory, BlockKind(kind), std::uint16_t(selector / 32 % 4), block.data(), block.size());
        break;
    }
    case 2: {
        const int index = selector % ParameterTable::kParameterCount;
        const std::string text(reinterpret_cast<const char *>(rest), length);
        ValueDisplay::value(ParameterTable::parameter(index), text);
        ValueDisplay::value(ParameterTable::parameter((index * 7 + 3) % ParameterTable::kParameterCount), text);
        break;
    }
    }
    // Whatever was applied, the image stays readable and serialisable.
    memory.encodeAll();
    return 0;
}
