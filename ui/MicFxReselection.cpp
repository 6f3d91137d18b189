/*
 * Decides what follows a refresh or a store, without carrying it out: plan() returns an action, a
 * list index (-1 for none) and an overwrite flag for the caller. The tests in plan() run in order:
 * no record, record found, user preset missing, anything else missing.
 */
#include "MicFxReselection.h"

#include "PresetEntries.h"

namespace {

constexpr int kUserPreset = 2;

QVariantMap step(MicFxReselection::Action action, int index = -1, bool overwrite = false)
{
    return {{QStringLiteral("action"), int(action)},
            {QStringLiteral("index"), index},
            {QStringLiteral("overwrite"), overwrite}};
}

} // namespace

MicFxReselection::MicFxReselection(QObject *parent) : QObject(parent) {}

QVariantMap MicFxReselection::plan(const QVariantList &list, const QString &recordName, int recordType,
                                   bool overWrite)
{
    if (recordName.isEmpty())
        return step(KeepUnchosen);
    const int found = PresetEntries::indexOf(list, recordName, recordType);
    if (found >= 0) {
        // Only the two custom names can have their file rewritten, whatever overWrite says.
        const bool custom = recordName == customName(0) || recordName == customName(1);
        return step(Select, found, overWrite && custom);
    }
    if (recordType == kUserPreset)
        return step(CreateFromUnit);
    // An empty list has no first entry to send, so it also ends in KeepUnchosen.
    return step(list.isEmpty() ? KeepUnchosen : SelectFirst, list.isEmpty() ? -1 : 0);
}

bool MicFxReselection::otherBlockFollows(int storedBlock, const QString &chosen0, const QString &chosen1)
{
    // customName() accepts any number, so block 5 would otherwise be compared as "Custom 6".
    if (storedBlock != 0 && storedBlock != 1)
        return false;
    const QString stored = customName(storedBlock);
    return chosen0 == stored && chosen1 == stored;
}

QString MicFxReselection::customName(int block)
{
    return QStringLiteral("Custom %1").arg(block + 1);
}
