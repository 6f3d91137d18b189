/*
 * Picks the offered mic EQ presets from the library and decides which of them follows the unit's
 * record after a refresh. ordered() builds the list that plan() searches, and the index plan()
 * returns is a position in that same list. plan() itself changes nothing; the caller carries out
 * the step.
 */
#include "MicSettingPresets.h"

#include "PresetEntries.h"


namespace {

constexpr int kUserPreset = 2;

QVariantMap step(MicSettingPresets::Action action, int index = -1, bool overwrite = false)
{
    return {{QStringLiteral("action"), int(action)},
            {QStringLiteral("index"), index},
            {QStringLiteral("overwrite"), overwrite}};
}

} // namespace

MicSettingPresets::MicSettingPresets(QObject *parent) : QObject(parent) {}

const QStringList &MicSettingPresets::offeredNames()
{
    static const QStringList names = {QStringLiteral("Headset Mic."), QStringLiteral("Dynamic Mic."),
                                      QStringLiteral("Condenser Mic."), QStringLiteral("Custom")};
    return names;
}

QString MicSettingPresets::customName()
{
    // Depends on "Custom" staying last in offeredNames().
    return offeredNames().constLast();
}

QVariantList MicSettingPresets::ordered(const QVariantList &libraryEntries)
{
    return PresetEntries::ordered(libraryEntries, offeredNames());
}

QVariantMap MicSettingPresets::plan(const QVariantList &list, const QString &recordName, int recordType,
                                    bool overWrite)
{
    if (recordName.isEmpty())
        return step(Nothing);
    const int found = PresetEntries::indexOf(list, recordName, recordType);
    // The record must match in name and, unless its type is 0, in type too; only "Custom" can
    // carry the overwrite flag.
    if (found >= 0)
        return step(Select, found, overWrite && recordName == customName());
    if (recordType == kUserPreset)
        return step(CreateFromUnit);
    return list.isEmpty() ? step(Nothing) : step(SelectFirst, 0);
}
