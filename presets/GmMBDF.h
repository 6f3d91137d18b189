#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;

/// The MBDF container of preset and backup files: a flat sequence of chunks, each a 36-byte header
/// (ID, name, big-endian length) and its data. Payload blocks are stored byte for byte. Writers
/// take the firmware, product and application versions from the device model (DeviceContext) and
/// fail without one.
class GmMBDF : public QObject
{
    Q_OBJECT

public:
    static constexpr int kChunkHeaderSize = 36;

    /// The four version bytes of a version text ("V1.50.7" → 1, 50, 7, 0).
    static QByteArray packVersion(const QString &version);

    static bool findChunk(QIODevice &file, const QByteArray &id, const QByteArray &name, QByteArray &data);
    /// The byte count written, negative on failure.
    static qint64 writeChunk(QIODevice &file, const QByteArray &id, const QByteArray &name, const QByteArray &data);

    static bool writePresetFile(const QString &path, const QString &friendlyName, const QString &label,
                                const QByteArray &payload, int kind, int flag = 0);
    static bool rewritePresetFile(const QString &path, const QString &friendlyName, const QString &label,
                                  const QByteArray &payload, int kind);
    static bool replacePresetData(const QString &path, const QByteArray &payload);
    static bool setPresetFriendlyName(const QString &path, const QString &friendlyName, bool maker);
    static bool copyPresetFile(const QString &source, const QString &destination, const QString &friendlyName, int flag);
    static bool reissuePresetFile(const QString &source, const QString &destination, const QString &uuid);
    static bool writeBackupFile(const QString &path, const QByteArray &payload);
    static bool rewriteBackupFile(const QString &path, const QByteArray &payload);

    static bool readPresetData(const QString &path, QByteArray &payload);
    static bool readBackupData(const QString &path, QByteArray &payload);
    static bool readCategory(const QString &path, QString &label);
    static bool isCategory(const QString &path, const QString &label);
    static bool readPresetKind(const QString &path, quint8 &kind);
    /// The friendly name, or with `deviceForm` the kind byte followed by the name.
    static bool readFriendlyName(const QString &path, QByteArray &name, bool deviceForm = false);
    static bool readUuid(const QString &path, QString &uuid);

    /// What a listing needs of a preset file, read from it once.
    struct PresetSummary
    {
        quint8 kind = 0;       ///< as readPresetKind; 0 when it cannot be read
        bool hasName = false;  ///< readFriendlyName would succeed
        QByteArray friendlyName;
        bool hasUuid = false;  ///< readUuid would succeed
        QString uuid;
    };
    /// False only when the file cannot be read at all.
    static bool readPresetSummary(const QString &path, PresetSummary &summary);
};
