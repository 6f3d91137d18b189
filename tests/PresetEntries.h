#pragma once

#include "GmPreset.h"

#include <QStringList>
#include <QVariantList>

// Reading the preset entries the library lists ({"type", "key", "path"}).

/// The friendly names (keys) of a list, in its order.
inline QStringList presetKeys(const QVariantList &list)
{
    QStringList names;
    for (const QVariant &entry : list)
        names << entry.toMap().value(QStringLiteral("key")).toString();
    return names;
}

/// The file of the preset of a name in a category's list; empty when the list has none.
inline QString presetPath(const GmPreset &library, int type, const QString &name)
{
    for (const QVariant &entry : library.presetList(type)) {
        if (entry.toMap().value(QStringLiteral("key")) == name)
            return entry.toMap().value(QStringLiteral("path")).toString();
    }
    return {};
}
