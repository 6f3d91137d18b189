/*
 * Converts update areas between structures and their little-endian bytes, and assembles whole
 * update files. encode writes the file header, then for each area the bytes from encodeHeader
 * followed by its sector data, and closes with a CRC. parseHeader is the counterpart of
 * encodeHeader and uses the same fixed offsets, so a change to one layout must be made in both.
 */
#include "UpdateImage.h"

#include "SysEx.h"

#include <zlib.h>

#include <cstring>

namespace px::protocol {

namespace {

// Overwrites four bytes in place; the vector must already reach at least to at + 4.
void put32(std::vector<std::uint8_t> &out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

void put16(std::vector<std::uint8_t> &out, std::size_t at, std::uint16_t value)
{
    out[at] = std::uint8_t(value);
    out[at + 1] = std::uint8_t(value >> 8);
}

// Cuts text longer than the field and adds no terminator. Shorter text is padded by the zeros the
// vector was filled with beforehand.
void putText(std::vector<std::uint8_t> &out, std::size_t at, std::size_t size, const std::string &text)
{
    std::memcpy(out.data() + at, text.data(), std::min(size, text.size()));
}

} // namespace

std::uint32_t UpdateImage::crc32(const std::uint8_t *data, std::size_t length)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call.
    while (length > 0) {
        // Slices of 1 GiB fit zlib's uInt length; 2.5 GiB takes three passes, with the CRC carried
        // from one to the next.
        const auto slice = uInt(std::min<std::size_t>(length, 1u << 30));
        crc = ::crc32(crc, data, slice);
        data += slice;
        length -= slice;
    }
    return std::uint32_t(crc);
}

std::uint32_t UpdateImage::get32(const std::uint8_t *in)
{
    return std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8) | (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[3]) << 24);
}

std::uint16_t UpdateImage::get16(const std::uint8_t *in)
{
    return std::uint16_t(in[0] | (in[1] << 8));
}

// Stops at the field size as well, so a field filled to its last byte needs no zero.
std::string UpdateImage::text(const std::uint8_t *in, std::size_t size)
{
    std::size_t end = 0;
    while (end < size && in[end] != 0)
        ++end;
    return std::string(reinterpret_cast<const char *>(in), end);
}

std::optional<UpdateImage::Area> UpdateImage::parseHeader(const std::uint8_t *b, std::size_t length)
{
    if (length < kAreaFixed)
        return std::nullopt;
    Area area;
    area.headerSize = get32(b);
    area.dataSize = get32(b + 4);
    area.model = text(b + 8, 16);
    area.kind = text(b + 24, 8);
    area.name = text(b + 36, 16);
    area.secondName = text(b + 52, 16);
    area.blockSize = get32(b + 68);
    area.version = text(b + 72, 8);
    const std::uint16_t count = get16(b + 80);
    area.timeValue = get16(b + 82);
    // Checked before the descriptors are read: 3 sectors need 84 + 3 * 16 = 132 bytes. The 16-bit
    // count keeps this sum far from overflow.
    if (length < kAreaFixed + std::size_t(count) * kSectorDescriptor)
        return std::nullopt;
    area.sectors.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t *d = b + kAreaFixed + i * kSectorDescriptor;
        Sector sector;
        sector.number = get16(d);
        sector.firstTime = get16(d + 4);
        sector.secondTime = get16(d + 6);
        sector.length = get32(d + 8);
        sector.checksum = d[15];
        area.sectors.push_back(std::move(sector));
    }
    return area;
}

// Derives both sizes from the sectors and ignores area.headerSize and area.dataSize. It uses
// sector.length and not the size of the data, so the caller must keep the two equal.
std::vector<std::uint8_t> UpdateImage::encodeHeader(const Area &area)
{
    std::vector<std::uint8_t> out(kAreaFixed + area.sectors.size() * kSectorDescriptor, 0);
    std::uint32_t dataSize = 0;
    for (const Sector &sector : area.sectors)
        dataSize += sector.length;
    put32(out, 0, std::uint32_t(out.size()));
    put32(out, 4, dataSize);
    putText(out, 8, 16, area.model);
    putText(out, 24, 8, area.kind);
    putText(out, 36, 16, area.name);
    putText(out, 52, 16, area.secondName);
    put32(out, 68, area.blockSize);
    putText(out, 72, 8, area.version);
    put16(out, 80, std::uint16_t(area.sectors.size()));
    put16(out, 82, area.timeValue);
    for (std::size_t i = 0; i < area.sectors.size(); ++i) {
        const Sector &sector = area.sectors[i];
        const std::size_t at = kAreaFixed + i * kSectorDescriptor;
        put16(out, at, sector.number);
        put16(out, at + 4, sector.firstTime);
        put16(out, at + 6, sector.secondTime);
        put32(out, at + 8, sector.length);
        // A sector without data, as parseHeader yields, keeps its stored checksum, so a header can
        // be encoded again without the contents.
        out[at + 15] = sector.data.empty() ? sector.checksum : SysEx::checksum8(sector.data.data(), sector.data.size());
    }
    return out;
}

std::vector<std::uint8_t> UpdateImage::encode(const File &file)
{
    std::vector<std::uint8_t> out(kFileHeader, 0);
    putText(out, 0, 8, "MMPFUPDD");
    putText(out, 8, 8, file.formatVersion);
    // The count ends at byte 20, exactly where kFileHeader lets the first area begin.
    put32(out, 16, std::uint32_t(file.areas.size()));
    for (const Area &area : file.areas) {
        const std::vector<std::uint8_t> header = encodeHeader(area);
        out.insert(out.end(), header.begin(), header.end());
        for (const Sector &sector : area.sectors)
            out.insert(out.end(), sector.data.begin(), sector.data.end());
    }
    // Taken before the CRC bytes are appended, as it must not cover itself.
    const std::uint32_t crc = crc32(out.data(), out.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(crc >> (8 * i)));
    return out;
}

} // namespace px::protocol
