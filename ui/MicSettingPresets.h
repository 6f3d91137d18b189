#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The mic EQ preset list of the mic setting view: the presets offered, always in the same order
/// and under their own names, the unit's record of which one it holds, and what the view does
/// after the unit's data was refreshed (the all-data message, a save, a new unit).
class MicSettingPresets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Action {
        /// The unit holds no record, or the list is empty: nothing is chosen and nothing sent.
        Nothing,
        /// The recorded preset is in the list: chosen and sent (with `overwrite`, the "Custom"
        /// file first takes the unit's EQ).
        Select,
        /// A user preset the library lacks: made from the unit's EQ under the recorded name, then
        /// chosen.
        CreateFromUnit,
        /// A maker preset the library lacks: the first entry is chosen and sent to the unit.
        SelectFirst,
    };
    Q_ENUM(Action)

    explicit MicSettingPresets(QObject *parent = nullptr);

    /// The presets offered, in the order the drop-down shows them; other presets are not offered.
    static const QStringList &offeredNames();
    /// The name an edited EQ is always stored under.
    Q_INVOKABLE static QString customName();

    /// The offered presets among the library's entries ({type, key, path}): entries
    /// {index, name, key, path, type} in the fixed order, the first file of each name.
    Q_INVOKABLE static QVariantList ordered(const QVariantList &libraryEntries);
    /// The step after a refresh: {action, index, overwrite}. `recordType` is the unit's record
    /// kind (1 maker, 2 user); `overWrite` whether the "Custom" file follows the unit.
    Q_INVOKABLE static QVariantMap plan(const QVariantList &list, const QString &recordName, int recordType,
                                        bool overWrite);
};
