#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The start-up firmware check: whether the update file the application carries holds a newer
/// main program than the unit runs. Version texts are "V" major "." minor, then "." revision or
/// "a"/"b" revision; a build suffix ("V1.50.7      build 00363") is not part of the version.
class FirmwareUpdateCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FirmwareUpdateCheck(QObject *parent = nullptr);

    /// [major, minor, revision], or an empty list when a part is not a number.
    Q_INVOKABLE static QVariantList versionParts(const QString &text);
    /// True when both texts are versions and the file's is greater (major, minor, revision).
    Q_INVOKABLE static bool isNewer(const QString &fileVersion, const QString &unitVersion);
};
