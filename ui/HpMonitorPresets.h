#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The headphone monitor view's preset rules: the maker presets it offers, the check of a name
/// the EQ screen stores under, and what the view selects after the unit's data was refreshed.
class HpMonitorPresets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The outcome of a name check on OK.
    enum NameCheck {
        NameOk,
        /// No name: the name field takes the focus.
        NameEmpty,
        /// Another preset (user or maker) has it.
        NameTaken,
        /// Longer than a preset name may be.
        NameTooLong,
    };
    Q_ENUM(NameCheck)

    /// The step after a refresh.
    enum Action {
        /// Both lists are empty.
        Nothing,
        /// The recorded maker preset is shown in the maker row.
        SelectMaker,
        /// The recorded user preset is shown in the user grid (its file first rewritten from the
        /// unit when `overwrite`).
        SelectUser,
        /// The recorded user preset's file is missing: made again from the unit's data under the
        /// recorded name, then shown.
        CreateUser,
        /// No usable record: the first user preset is chosen (sent when `send`).
        FirstUser,
        /// No usable record and no user preset: the first maker preset (sent when `send`).
        FirstMaker,
    };
    Q_ENUM(Action)

    explicit HpMonitorPresets(QObject *parent = nullptr);

    /// The maker presets offered, in their order.
    Q_INVOKABLE static QStringList makerNames();
    /// Whether `name` may be stored. `fromUserPreset`: an existing user preset (`ownName`) is
    /// being edited and may keep its own name; otherwise (new, or based on a maker preset) every
    /// listed name counts. Names compare without regard to case, as the library does.
    Q_INVOKABLE static NameCheck checkName(const QString &name, bool fromUserPreset, const QString &ownName,
                                           const QStringList &userNames, const QStringList &makerNames);
    /// The step after a refresh: {action, name, overwrite, send}. `recordType` is the unit's
    /// record kind (1 maker, 2 user).
    Q_INVOKABLE static QVariantMap plan(const QString &recordName, int recordType, bool overWrite,
                                        const QStringList &userNames, const QStringList &makerNames);
};
