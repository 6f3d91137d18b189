/*
 * Unpacks an area header into fields and derives totals from the sectors added later. A header
 * that does not parse leaves zero sizes and empty texts, with the raw bytes still kept.
 */
#include "UFAreaData.h"

#include "UFSector.h"

#include "protocol/SysEx.h"
#include "protocol/UpdateImage.h"

using px::protocol::UpdateImage;

UFAreaData::UFAreaData(const QByteArray &header, QObject *parent) : QObject(parent), m_header(header)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(header.constData());
    const auto area = UpdateImage::parseHeader(bytes, std::size_t(header.size()));
    if (!area)
        return;
    m_headerSize = area->headerSize;
    m_dataSize = area->dataSize;
    m_model = QString::fromStdString(area->model);
    m_kind = QString::fromStdString(area->kind);
    m_name = QString::fromStdString(area->name);
    m_secondName = QString::fromStdString(area->secondName);
    m_blockSize = area->blockSize;
    m_version = QString::fromStdString(area->version);
    m_timeValue = area->timeValue;
}

// Each sector rounds up by itself, so the sum can exceed that of one joined run: two sectors of
// 300 bytes in 256-byte blocks give 4, not 3.
int UFAreaData::blockCount() const
{
    int blocks = 0;
    for (const UFSector *sector : m_sectors)
        blocks += sector->blockCount();
    return blocks;
}

quint8 UFAreaData::checksum() const
{
    quint8 sum = 0;
    for (const UFSector *sector : m_sectors) {
        const QByteArray &data = sector->data();
        // The running sum goes back in, so the sectors count as one run of bytes.
        sum = px::protocol::SysEx::checksum8(reinterpret_cast<const std::uint8_t *>(data.constData()),
                                             std::size_t(data.size()), sum);
    }
    return sum;
}
