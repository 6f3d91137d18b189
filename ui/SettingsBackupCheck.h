#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Whether a file chosen for RESTORE is a whole backup of this unit's model that the unit would
/// take, before anything is sent: the unit is never handed an empty, foreign, damaged or
/// other-model file. The check is strict where the file reader is lenient: only the chunks a
/// backup is written with, each whole, the payload block intact.
class SettingsBackupCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Verdict {
        Usable,
        Unreadable, // missing, or cannot be read
        Empty,
        NotABackup, // no backup file at all (another format, a preset)
        Damaged,    // a backup whose chunks or settings block are broken
        OtherModel  // a backup written by a unit of the other model
    };
    Q_ENUM(Verdict)

    explicit SettingsBackupCheck(QObject *parent = nullptr);

    /// The verdict on a local file (file address) for a unit of `productId`.
    Q_INVOKABLE static Verdict inspect(const QUrl &file, int productId);
    /// The verdict on a file's contents.
    static Verdict inspectData(const QByteArray &contents, int productId);

    /// A file dialog's choice as a file address: Qt 6.4's own save dialog gives a bare absolute
    /// path, which would otherwise read as no local file at all.
    Q_INVOKABLE static QUrl fileUrl(const QUrl &chosen);
    /// The folder of a chosen file, as a file address (remembered for the next dialog).
    Q_INVOKABLE static QUrl folderOf(const QUrl &chosen);

    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
};
