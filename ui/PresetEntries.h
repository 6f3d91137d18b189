#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace px::protocol {
enum class BlockKind : std::uint8_t;
}

/// What the views' fixed-order preset lists share: the entries they offer, finding one by name,
/// telling whether a list changed, and reading the unit's record of which preset it holds.
class PresetEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PresetEntries(QObject *parent = nullptr);

    /// The library's entries ({type, key, path}) whose names are offered: entries
    /// {index, name, key, path, type} in the order of `names`, the first file of each name.
    static QVariantList ordered(const QVariantList &libraryEntries, const QStringList &names);
    /// The position of the entry with this name (and kind, unless `type` is 0), or -1.
    Q_INVOKABLE static int indexOf(const QVariantList &list, const QString &name, int type = 0);
    /// Whether two lists offer the same files under the same names in the same order.
    Q_INVOKABLE static bool sameEntries(const QVariantList &a, const QVariantList &b);
    /// The name in the unit's preset record (its bytes as the record accessor gives them), or
    /// empty without a device or record.
    Q_INVOKABLE static QString recordName(const QVariant &bytes);
    /// Whether the file is a whole, undamaged preset of this category whose block the unit can
    /// take; files of another kind and damaged ones are refused before anything is applied.
    static bool isWholePreset(const QString &path, const QString &category, px::protocol::BlockKind kind);
};
