/*
 * Combines a shown preset list with a freshly listed one, matching entries by path alone. Variants
 * from the library become PresetEntry values, merge pairs them with the current ones, and the
 * result also maps each old index to its new one. With A, B, C shown and C, D, A fresh, the
 * entries become A, C, D, newIndexOfOld is 0, -1, 1 and kept is 2.
 */
#include "PresetListMerge.h"

#include <QHash>

// Reads no marks, so an entry built here is unchecked and unselected even if the map came from
// toMap().
PresetEntry PresetEntry::fromVariant(const QVariant &entry)
{
    const QVariantMap map = entry.toMap();
    PresetEntry result;
    result.key = map.value(QStringLiteral("key")).toString();
    result.path = map.value(QStringLiteral("path")).toString();
    result.type = map.value(QStringLiteral("type")).toInt();
    return result;
}

QVariantMap PresetEntry::toMap() const
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("path"), path},
            {QStringLiteral("type"), type},
            {QStringLiteral("checked"), checked},
            {QStringLiteral("selected"), selected}};
}

bool PresetEntry::operator==(const PresetEntry &other) const
{
    return key == other.key && path == other.path && type == other.type && checked == other.checked
        && selected == other.selected;
}

PresetListMerge::Result PresetListMerge::merge(const QList<PresetEntry> &current, const QList<PresetEntry> &fresh)
{
    Result result;
    // Where each path sits in the fresh list; a path listed twice matches once.
    QHash<QString, QList<int>> freshAt;
    for (int i = 0; i < fresh.size(); ++i)
        freshAt[fresh[i].path].append(i);
    QList<bool> taken(fresh.size(), false);

    result.newIndexOfOld.reserve(current.size());
    for (const PresetEntry &old : current) {
        auto found = freshAt.find(old.path);
        if (found == freshAt.end() || found->isEmpty()) {
            result.newIndexOfOld.append(-1);
            continue;
        }
        // Uses up one occurrence, so a second old entry with the same path needs a second fresh
        // one or counts as vanished.
        const int at = found->takeFirst();
        taken[at] = true;
        // Path and marks come from the old entry; name and type may have changed and come from the
        // fresh one.
        PresetEntry kept = old;
        kept.key = fresh[at].key;
        kept.type = fresh[at].type;
        result.newIndexOfOld.append(int(result.entries.size()));
        result.entries.append(kept);
    }
    // Must be read before the new entries are appended, since it marks where they start.
    result.kept = int(result.entries.size());
    for (int i = 0; i < fresh.size(); ++i) {
        if (taken[i])
            continue;
        PresetEntry added = fresh[i];
        added.checked = false;
        added.selected = false;
        result.entries.append(added);
    }
    return result;
}

QList<PresetEntry> PresetListMerge::entriesOf(const QVariantList &list)
{
    QList<PresetEntry> entries;
    entries.reserve(list.size());
    for (const QVariant &entry : list)
        entries.append(PresetEntry::fromVariant(entry));
    return entries;
}
