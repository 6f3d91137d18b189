#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// What the mic effect view does with a voice block after the unit's data was refreshed (the
/// all-data message, a save) or a custom voice was stored: which entry of the block's list
/// follows the unit's record, which files follow the unit, and when the other block must take
/// the stored voice too.
class MicFxReselection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Action {
        /// The unit holds no record: nothing is chosen and nothing sent.
        KeepUnchosen,
        /// The recorded preset is in the list: chosen (and, with `overwrite`, its file rewritten
        /// from the unit's block); the unit keeps its data.
        Select,
        /// A user preset the library lacks: made from the unit's block under the recorded name,
        /// then chosen and recorded.
        CreateFromUnit,
        /// A maker preset the library lacks: the first entry is chosen and sent to the unit.
        SelectFirst,
    };
    Q_ENUM(Action)

    explicit MicFxReselection(QObject *parent = nullptr);

    /// The step for one block: {action, index, overwrite}. `list` is the block's voice list,
    /// `recordName`/`recordType` the unit's record (1 maker, 2 user), `overWrite` whether the
    /// custom presets' files follow the unit.
    Q_INVOKABLE static QVariantMap plan(const QVariantList &list, const QString &recordName, int recordType,
                                        bool overWrite);
    /// After a custom voice was stored from `storedBlock` (0 or 1) of a PX01: whether the other
    /// block shows the same custom preset and must be sent the new data too.
    Q_INVOKABLE static bool otherBlockFollows(int storedBlock, const QString &chosen0, const QString &chosen1);
    /// The custom preset a block is stored as: "Custom 1" for block 0, "Custom 2" for block 1.
    Q_INVOKABLE static QString customName(int block);
};
