#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class UFSector;

/// One area of an update file: a run of flash sectors of one program of the unit (BOOT, MAIN or
/// DICE) with that program's version, and the header bytes that announce it to the unit.
class UFAreaData : public QObject
{
    Q_OBJECT

public:
    UFAreaData(const QByteArray &header, QObject *parent = nullptr);

    quint32 headerSize() const { return m_headerSize; }
    quint32 dataSize() const { return m_dataSize; }
    QString model() const { return m_model; }
    QString kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString secondName() const { return m_secondName; }
    quint32 blockSize() const { return m_blockSize; }
    QString version() const { return m_version; }
    int sectorCount() const { return int(m_sectors.size()); }
    quint16 timeValue() const { return m_timeValue; }
    const QList<UFSector *> &sectors() const { return m_sectors; }
    /// The whole header as the file holds it; it is sent to the unit before the sectors.
    const QByteArray &header() const { return m_header; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    int blockCount() const;
    /// The 8-bit checksum of every data byte of every sector.
    quint8 checksum() const;

    void addSector(UFSector *sector) { m_sectors.append(sector); }

private:
    QByteArray m_header;
    quint32 m_headerSize = 0;
    quint32 m_dataSize = 0;
    QString m_model;
    QString m_kind;
    QString m_name;
    QString m_secondName;
    quint32 m_blockSize = 0;
    QString m_version;
    quint16 m_timeValue = 0;
    QList<UFSector *> m_sectors;
    bool m_selected = true;
};
