/*
 * Stores one sector and rounds its block count up: 300 bytes in blocks of 256 give 2, and a block
 * size of 0 gives 0.
 */
#include "UFSector.h"

UFSector::UFSector(quint16 number, quint16 firstTime, quint16 secondTime, quint8 checksum, const QByteArray &data,
                   quint32 blockSize, QObject *parent)
    : QObject(parent), m_number(number), m_firstTime(firstTime), m_secondTime(secondTime), m_checksum(checksum),
      m_data(data), m_blockCount(blockSize ? int((quint32(data.size()) + blockSize - 1) / blockSize) : 0)
{
}
