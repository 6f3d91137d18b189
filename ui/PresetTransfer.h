#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The list-edit operations of a preset grid over the preset library (`GmPreset`, passed as
/// `library` and called through its invokables): copy, delete and import one file after the
/// other, and the target list of an export. Every file gets its own outcome; nothing stops at
/// the first failure.
class PresetTransfer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A preset file is a few kilobytes; anything far larger is not one.
    static constexpr qint64 kMaxImportBytes = 1024 * 1024;

    explicit PresetTransfer(QObject *parent = nullptr);

    /// Copies each preset as a new user preset named "Copy - " + its name: beside itself for a
    /// user list, into the user tree's `categoryPath` for a maker list. Returns the paths that
    /// could not be copied.
    Q_INVOKABLE static QStringList copyFiles(QObject *library, const QStringList &paths, bool userList,
                                             const QString &categoryPath);
    /// Deletes each preset file; returns the paths that are still there.
    Q_INVOKABLE static QStringList deleteFiles(QObject *library, const QStringList &paths);
    /// The export's second list: one path in `folder` per preset (the library names the file
    /// after the preset).
    Q_INVOKABLE static QStringList exportTargets(const QStringList &paths, const QString &folder);
    /// Imports the chosen files (file links or local paths) into the user tree's `categoryPath`
    /// as presets of `effectType` (0 mic input, 1 mic effect, 2 game effect, 3 monitor EQ).
    /// Files that are missing, empty, oversized, damaged or of another kind are skipped.
    /// Returns {imported: count, skipped: [file names], failed: [file names that could not be
    /// written]}.
    Q_INVOKABLE static QVariantMap importFiles(QObject *library, const QVariantList &files, int effectType,
                                               const QString &categoryPath);
};
