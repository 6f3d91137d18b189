/*
 * Reads an update file into areas and sectors, walking it from front to back. load() limits the
 * size and reads the bytes; loadBytes() keeps them, takes the area count and the format version
 * from the file header, then copies each area's header and sector data into objects parented below
 * m_data. Areas are appended, so clear() belongs between two loads.
 */
#include "UpdateFile.h"

#include "UFAreaData.h"
#include "UFCommon.h"
#include "UFData.h"
#include "UFSector.h"

#include "protocol/UpdateImage.h"

#include <QFile>

using px::protocol::UpdateImage;

namespace {

// Update files hold a few megabytes; anything far larger is no update file.
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

} // namespace

UpdateFile::UpdateFile(QObject *parent) : QObject(parent), m_data(new UFData(this))
{
}

bool UpdateFile::load(const QString &path, QObject *owner)
{
    m_owner = owner;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return loadBytes(bytes);
}

bool UpdateFile::loadBytes(const QByteArray &bytes)
{
    m_bytes = bytes;
    const auto *b = reinterpret_cast<const std::uint8_t *>(m_bytes.constData());
    const auto size = std::size_t(m_bytes.size());
    if (size < UpdateImage::kFileHeader + 4)
        return false;
    // Capped so that the count fits an int; a count larger than the areas present fails in the
    // loop once the bytes run out.
    m_areaCount = int(std::min<std::uint32_t>(UpdateImage::get32(b + 16), 0x7FFFFFFF));
    m_data->setCommon(new UFCommon(QString::fromStdString(UpdateImage::text(b + 8, 8)), m_data));

    // Every size is checked against what is left of the file before it is used.
    std::size_t at = UpdateImage::kFileHeader;
    for (int i = 0; i < m_areaCount; ++i) {
        if (size - at < UpdateImage::kAreaFixed)
            return false;
        const std::uint32_t headerSize = UpdateImage::get32(b + at);
        const std::uint32_t dataSize = UpdateImage::get32(b + at + 4);
        // The order keeps the unsigned subtraction from wrapping: with 100 bytes left, a header
        // size of 120 is refused before 100 - 120 is computed.
        if (headerSize < UpdateImage::kAreaFixed || headerSize > size - at || dataSize > size - at - headerSize)
            return false;
        const auto area = UpdateImage::parseHeader(b + at, headerSize);
        if (!area || area->blockSize == 0)
            return false;
        auto *areaData = new UFAreaData(m_bytes.mid(qsizetype(at), qsizetype(headerSize)), m_data);
        m_data->addArea(areaData);
        std::size_t dataAt = at + headerSize;
        // Kept in 64 bits so that the summed sector lengths cannot wrap back below dataSize.
        std::uint64_t used = 0;
        for (const UpdateImage::Sector &sector : area->sectors) {
            used += sector.length;
            if (used > dataSize)
                return false;
            areaData->addSector(new UFSector(sector.number, sector.firstTime, sector.secondTime, sector.checksum,
                                             m_bytes.mid(qsizetype(dataAt), qsizetype(sector.length)), area->blockSize,
                                             areaData));
            dataAt += sector.length;
        }
        // Steps by the declared data size, even when the sectors use less of it.
        at += std::size_t(headerSize) + dataSize;
    }
    if (size != at + 4)
        return false;
    // The CRC covers everything before itself, the file header included.
    return UpdateImage::get32(b + at) == UpdateImage::crc32(b, at);
}

void UpdateFile::clear()
{
    m_data->clear();
    m_areaCount = 0;
    m_bytes = QByteArray();
}
