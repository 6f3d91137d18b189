#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The list rules of a view's preset section (maker row and user grid): which maker presets it
/// offers and in what order, whether a re-sort changed anything, and the folder a dialog opens
/// in next time.
class PresetSectionLists : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PresetSectionLists(QObject *parent = nullptr);

    /// The library's entries ({key, path, type}) named in `names`, in that order, the first
    /// file of each name; an empty `names` offers every entry as listed.
    Q_INVOKABLE static QVariantList offered(const QVariantList &entries, const QStringList &names);
    /// Whether two lists hold the same files under the same names in the same order.
    Q_INVOKABLE static bool sameOrder(const QVariantList &a, const QVariantList &b);
    /// The position of the first entry with this name, or -1.
    Q_INVOKABLE static int indexOfKey(const QVariantList &entries, const QString &key);
    /// The names of the entries, in order.
    Q_INVOKABLE static QStringList keys(const QVariantList &entries);
    /// The entries whose files are whole presets of `effectKind` (0 mic input, 1 mic effect,
    /// 2 game effect, 3 monitor EQ) that a unit would take; empty, damaged and foreign files are
    /// left out and logged. Returns {entries, skipped: [file names]}.
    Q_INVOKABLE static QVariantMap usable(const QVariantList &entries, int effectKind);
    /// Whether one file is such a preset.
    Q_INVOKABLE static bool isUsable(const QString &path, int effectKind);
    /// The folder holding a chosen file (a link or a local path), as a link; empty when the
    /// file is no local file.
    Q_INVOKABLE static QUrl folderOf(const QVariant &file);
};
