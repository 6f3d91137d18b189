#include "HpMonitorPresets.h"

#include "ValueText.h"

namespace {

constexpr int kMakerRecord = 1;
constexpr int kUserRecord = 2;

bool listed(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QVariantMap step(HpMonitorPresets::Action action, const QString &name = {}, bool overwrite = false,
                 bool send = false)
{
    return {{QStringLiteral("action"), int(action)},
            {QStringLiteral("name"), name},
            {QStringLiteral("overwrite"), overwrite},
            {QStringLiteral("send"), send}};
}

} // namespace

HpMonitorPresets::HpMonitorPresets(QObject *parent) : QObject(parent) {}

QStringList HpMonitorPresets::makerNames()
{
    return {QStringLiteral("Gaming Headphones"), QStringLiteral("Headphones"), QStringLiteral("Earphones"),
            QStringLiteral("TQ-S55")};
}

HpMonitorPresets::NameCheck HpMonitorPresets::checkName(const QString &name, bool fromUserPreset,
                                                        const QString &ownName, const QStringList &userNames,
                                                        const QStringList &makerNames)
{
    // A preset without a name could never be told apart in the lists.
    if (name.trimmed().isEmpty())
        return NameEmpty;
    if (!ValueText::presetNameFits(name))
        return NameTooLong;
    if (listed(makerNames, name))
        return NameTaken;
    if (fromUserPreset && name.compare(ownName, Qt::CaseInsensitive) == 0) {
        // Its own name; taken only when another user preset carries it as well.
        int count = 0;
        for (const QString &other : userNames)
            count += other.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return count > 1 ? NameTaken : NameOk;
    }
    return listed(userNames, name) ? NameTaken : NameOk;
}

QVariantMap HpMonitorPresets::plan(const QString &recordName, int recordType, bool overWrite,
                                   const QStringList &userNames, const QStringList &makerNames)
{
    if (!recordName.isEmpty()) {
        if (recordType == kMakerRecord && makerNames.contains(recordName))
            return step(SelectMaker, recordName);
        if (recordType == kUserRecord) {
            if (userNames.contains(recordName))
                return step(SelectUser, recordName, overWrite);
            return step(CreateUser, recordName);
        }
    }
    // A record the lists cannot show: the first preset stands in, and the unit takes it, so that
    // what is shown is what it plays. Without any record the unit's data is left alone.
    const bool send = !recordName.isEmpty();
    if (!userNames.isEmpty())
        return step(FirstUser, userNames.constFirst(), false, send);
    if (!makerNames.isEmpty())
        return step(FirstMaker, makerNames.constFirst(), false, send);
    return step(Nothing);
}
