#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// What the game effect view does with the unit's preset records: which list entry a slot's
/// record names after a data refresh or when the slot switches on, when the unit must be sent a
/// preset instead, and which slots follow a stored edit.
///
/// Lists are named by the preset kind they hold: 1 the maker row, 2 the user grid, 0 neither.
class GameFxReselection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Action {
        /// The slot records nothing: nothing is chosen and nothing is sent.
        Nothing,
        /// The recorded preset is listed: it becomes the slot's name (with `overwrite`, its user
        /// file is first rewritten from the unit's slot data); the unit keeps its data.
        Select,
        /// A user preset the library lacks: made again from the unit's slot data under the
        /// recorded name, then sent back to the slot.
        CreateFromUnit,
        /// The recorded preset is gone (or may not be made again): the first maker preset, or
        /// without one the first user preset, is sent to the slot.
        SendFirst,
    };
    Q_ENUM(Action)

    enum List { NoList = 0, MakerList = 1, UserList = 2 };
    Q_ENUM(List)

    explicit GameFxReselection(QObject *parent = nullptr);

    /// After a data refresh, for one slot whose record is `recordName` of kind `recordType`
    /// (1 maker, 2 user): {action, list, name, overwrite}. `overWrite`: user files follow the
    /// unit; `notCreate`: a missing preset is never made again (during a delete).
    Q_INVOKABLE static QVariantMap plan(const QString &recordName, int recordType, const QStringList &makerNames,
                                        const QStringList &userNames, bool overWrite, bool notCreate);
    /// A slot switched on with `recordName` recorded: {list, name, send}. The user grid is looked
    /// in first; a name neither list holds gives way to the first preset, sent when its name
    /// differs from the record.
    Q_INVOKABLE static QVariantMap switchedOn(const QString &recordName, const QStringList &makerNames,
                                              const QStringList &userNames);
    /// The list that holds `name`, the user grid first (a name from the Stream Deck link).
    Q_INVOKABLE static int listOf(const QString &name, const QStringList &makerNames, const QStringList &userNames);
    /// The first preset offered: {list, name}, the maker row first; list 0 when both are empty.
    Q_INVOKABLE static QVariantMap first(const QStringList &makerNames, const QStringList &userNames);
    /// After an existing user preset named `editedName` was stored from slot `editedSlot`: the
    /// other slots whose records name the same user preset, which take the stored data too. An
    /// edit of a maker preset or a new preset makes a new user preset: no other slot follows.
    Q_INVOKABLE static QList<int> followers(const QStringList &recordNames, const QList<int> &recordTypes,
                                            int editedSlot, int slotCount, const QString &editedName,
                                            bool editedUserPreset);
};
