/*
 * Turns a slot's recorded preset name into a decision, returned as a map for the caller to carry
 * out; nothing here keeps state or sends anything. After a refresh the record's type picks the
 * list to search, while a slot switching on searches by name alone. Both fall back on the same
 * first-preset choice when the name is not found.
 */
#include "GameFxReselection.h"

namespace {

QVariantMap choice(int list, const QString &name)
{
    return {{QStringLiteral("list"), list}, {QStringLiteral("name"), name}};
}

} // namespace

GameFxReselection::GameFxReselection(QObject *parent) : QObject(parent) {}

QVariantMap GameFxReselection::first(const QStringList &makerNames, const QStringList &userNames)
{
    if (!makerNames.isEmpty())
        return choice(MakerList, makerNames.first());
    if (!userNames.isEmpty())
        return choice(UserList, userNames.first());
    return choice(NoList, QString());
}

int GameFxReselection::listOf(const QString &name, const QStringList &makerNames, const QStringList &userNames)
{
    if (name.isEmpty())
        return NoList;
    // The order matters when both lists hold the name: the user preset wins.
    if (userNames.contains(name))
        return UserList;
    if (makerNames.contains(name))
        return MakerList;
    return NoList;
}

QVariantMap GameFxReselection::plan(const QString &recordName, int recordType, const QStringList &makerNames,
                                    const QStringList &userNames, bool overWrite, bool notCreate)
{
    QVariantMap step = choice(NoList, recordName);
    step.insert(QStringLiteral("overwrite"), false);
    if (recordName.isEmpty()) {
        step.insert(QStringLiteral("action"), Nothing);
        return step;
    }
    // Any type other than 2 is looked up as a maker record. The matches below are exact, including
    // case.
    const bool user = recordType == 2;
    if (!user && makerNames.contains(recordName)) {
        step.insert(QStringLiteral("action"), Select);
        step.insert(QStringLiteral("list"), MakerList);
        return step;
    }
    if (user && userNames.contains(recordName)) {
        step.insert(QStringLiteral("action"), Select);
        step.insert(QStringLiteral("list"), UserList);
        step.insert(QStringLiteral("overwrite"), overWrite);
        return step;
    }
    // Only user records can be recreated from the unit; a missing maker preset goes on to the
    // fallback.
    if (user && !notCreate) {
        step.insert(QStringLiteral("action"), CreateFromUnit);
        step.insert(QStringLiteral("list"), UserList);
        return step;
    }
    QVariantMap fallback = first(makerNames, userNames);
    fallback.insert(QStringLiteral("overwrite"), false);
    // With both lists empty the fallback carries list 0 and an empty name, so there is nothing to
    // send.
    fallback.insert(QStringLiteral("action"), fallback.value(QStringLiteral("list")).toInt() == NoList ? Nothing : SendFirst);
    return fallback;
}

QVariantMap GameFxReselection::switchedOn(const QString &recordName, const QStringList &makerNames,
                                          const QStringList &userNames)
{
    const int list = listOf(recordName, makerNames, userNames);
    QVariantMap result = list != NoList ? choice(list, recordName) : first(makerNames, userNames);
    // With nothing to offer, the recorded name is kept rather than blanked.
    if (result.value(QStringLiteral("list")).toInt() == NoList)
        result.insert(QStringLiteral("name"), recordName);
    // A listed record equals its own name and is not sent. With record "X" unlisted and makers
    // starting with "A", the result is "A" with send true.
    result.insert(QStringLiteral("send"), result.value(QStringLiteral("list")).toInt() != NoList
                                              && result.value(QStringLiteral("name")).toString() != recordName);
    return result;
}

QList<int> GameFxReselection::followers(const QStringList &recordNames, const QList<int> &recordTypes, int editedSlot,
                                        int slotCount, const QString &editedName, bool editedUserPreset)
{
    QList<int> following;
    if (!editedUserPreset || editedName.isEmpty())
        return following;
    // The shortest of the slot count and the two lists bounds the loop, so neither at() can run
    // past its end.
    for (int slot = 0; slot < slotCount && slot < recordNames.size() && slot < recordTypes.size(); ++slot) {
        if (slot != editedSlot && recordTypes.at(slot) == 2 && recordNames.at(slot) == editedName)
            following.append(slot);
    }
    return following;
}
