#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// Backups and preset blocks for QML: files to the unit and the unit's blocks back.
class FileAccessor : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// A file address (file scheme) of a backup; its local path goes to the bridge.
    Q_INVOKABLE bool setBackupData(const QVariant &path);
    Q_INVOKABLE bool getBackupData(const QVariant &path);
    Q_INVOKABLE void setMonitorEqPreset(const QVariant &path, bool bSend = true);
    Q_INVOKABLE void setMicEqPreset(const QVariant &path);
    Q_INVOKABLE void setPresetVoicePreset(const QVariant &path, const QVariant &blockNum);
    Q_INVOKABLE void setGameEffectPreset(const QVariant &path, const QVariant &blockNum, bool bSend = true);
    /// Read the unit's block through the plug-in; the data is not returned.
    Q_INVOKABLE void getMonitorEqPreset();
    Q_INVOKABLE void getMicEqPreset();
    Q_INVOKABLE void getPresetVoicePreset(const QVariant &blockNum);
    Q_INVOKABLE void getGameEffectPreset(const QVariant &blockNum);

private:
    /// Reads a block with one of the plug-in's block readers and lets it go.
    template <typename Read>
    void readBlock(Read read);
};
