#pragma once

#include <QByteArray>
#include <QObject>

/// One flash sector of an update area: where it goes, how long the unit may take to write it, and
/// its data.
class UFSector : public QObject
{
    Q_OBJECT

public:
    UFSector(quint16 number, quint16 firstTime, quint16 secondTime, quint8 checksum, const QByteArray &data,
             quint32 blockSize, QObject *parent = nullptr);

    quint16 number() const { return m_number; }
    /// Time values in 100 ms units.
    quint16 firstTime() const { return m_firstTime; }
    quint16 secondTime() const { return m_secondTime; }
    quint32 length() const { return quint32(m_data.size()); }
    quint8 checksum() const { return m_checksum; }
    const QByteArray &data() const { return m_data; }
    /// Blocks of the area's block size, the last one possibly short.
    int blockCount() const { return m_blockCount; }

private:
    quint16 m_number;
    quint16 m_firstTime;
    quint16 m_secondTime;
    quint8 m_checksum;
    QByteArray m_data;
    int m_blockCount;
};
