#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// One preset of a grid: the library's entry ("key", "path", "type") and the grid's own marks.
struct PresetEntry
{
    QString key;
    QString path;
    int type = 0;
    bool checked = false;  ///< the preset chosen in normal mode
    bool selected = false; ///< picked for an edit operation

    static PresetEntry fromVariant(const QVariant &entry);
    QVariantMap toMap() const;
    bool operator==(const PresetEntry &other) const;
};

/// How a freshly listed preset list goes into a grid that already shows one: the presets still
/// there keep their place and marks, the new ones follow, the vanished ones go.
class PresetListMerge
{
public:
    struct Result
    {
        QList<PresetEntry> entries;
        /// For every entry of the old list, its index in the result, or -1 when it went.
        QList<int> newIndexOfOld;
        /// How many of the result's entries (from the start) came from the old list.
        int kept = 0;
    };

    static Result merge(const QList<PresetEntry> &current, const QList<PresetEntry> &fresh);
    static QList<PresetEntry> entriesOf(const QVariantList &list);
};
