#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace px::protocol {

/// The layout of firmware update files (".udf"), shared by the controller, the virtual unit (which
/// receives the area headers) and the tool that builds the files. Little-endian throughout:
/// "MMPFUPDD", the format version, the area count, each area's header and sector data, and the
/// CRC-32 of everything before it.
class UpdateImage
{
public:
    static constexpr std::size_t kFileHeader = 20;
    static constexpr std::size_t kAreaFixed = 84;
    static constexpr std::size_t kSectorDescriptor = 16;

    struct Sector
    {
        std::uint16_t number = 0;
        std::uint16_t firstTime = 0;  ///< 100 ms units
        std::uint16_t secondTime = 0; ///< 100 ms units
        std::uint32_t length = 0;
        std::uint8_t checksum = 0;
        std::vector<std::uint8_t> data; ///< empty in a header alone
    };

    struct Area
    {
        std::uint32_t headerSize = 0;
        std::uint32_t dataSize = 0;
        std::string model;
        std::string kind;
        std::string name;
        std::string secondName;
        std::uint32_t blockSize = 256;
        std::string version;
        std::uint16_t timeValue = 0;
        std::vector<Sector> sectors;
    };

    struct File
    {
        std::string formatVersion = "V1.00";
        std::vector<Area> areas;
    };

    /// An area header's fields and sector descriptors (no data); nothing when the bytes are too
    /// short for the sectors they announce.
    static std::optional<Area> parseHeader(const std::uint8_t *bytes, std::size_t length);
    /// The header bytes of an area, sizes and checksums taken from its sectors.
    static std::vector<std::uint8_t> encodeHeader(const Area &area);
    /// A whole file: headers, data and CRC.
    static std::vector<std::uint8_t> encode(const File &file);

    /// The format's CRC-32 (as zlib computes it).
    static std::uint32_t crc32(const std::uint8_t *data, std::size_t length);
    static std::uint32_t get32(const std::uint8_t *in);
    static std::uint16_t get16(const std::uint8_t *in);
    /// A zero-padded text field up to its first zero.
    static std::string text(const std::uint8_t *in, std::size_t size);
};

} // namespace px::protocol
