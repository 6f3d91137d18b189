#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class UFData;

/// A firmware update file (".udf"): its bytes, and the areas and sectors read from them. A file is
/// accepted only when its areas fill it exactly up to the trailing CRC-32, and that CRC matches.
class UpdateFile : public QObject
{
    Q_OBJECT

public:
    explicit UpdateFile(QObject *parent = nullptr);

    /// Reads and checks a file (resource paths work); `owner` is remembered. Areas read before a
    /// failed check stay until clear().
    bool load(const QString &path, QObject *owner = nullptr);
    /// As load(), from bytes already read.
    bool loadBytes(const QByteArray &bytes);
    /// Deletes every area and sector and lets the bytes go.
    void clear();

    const QByteArray &bytes() const { return m_bytes; }
    int areaCount() const { return m_areaCount; }
    UFData *data() const { return m_data; }
    QObject *owner() const { return m_owner; }

private:
    QByteArray m_bytes;
    int m_areaCount = 0;
    UFData *m_data;
    QObject *m_owner = nullptr;
};
