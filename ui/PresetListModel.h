#pragma once

#include "PresetListMerge.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The presets of one grid with their marks: the preset chosen in normal mode ("checked") and the
/// presets picked for an edit operation ("selected", grown from an anchor). Roles: key, path,
/// type, checked, selected.
class PresetListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int checkedIndex READ checkedIndex NOTIFY checkedIndexChanged)
    Q_PROPERTY(int anchor READ anchor NOTIFY anchorChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)

public:
    enum Role { KeyRole = Qt::UserRole + 1, PathRole, TypeRole, CheckedRole, SelectedRole };

    explicit PresetListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int checkedIndex() const;
    int anchor() const { return m_anchor; }
    int selectedCount() const;
    const QList<PresetEntry> &entries() const { return m_entries; }

    /// Takes a freshly listed preset list (the library's entries), keeping the place and marks of
    /// the presets still in it; the view keeps its scroll position.
    Q_INVOKABLE void fileList(const QVariantList &fresh);
    /// Redraws every entry as it is.
    Q_INVOKABLE void refresh();
    /// The entries in their current order, as maps with the roles' names.
    Q_INVOKABLE QVariantList list() const;
    Q_INVOKABLE QVariantMap get(int index) const;
    /// The name and the file of an entry; empty outside the list.
    Q_INVOKABLE QString keyAt(int index) const;
    Q_INVOKABLE QString pathAt(int index) const;

    /// Chooses the entry alone (-1: none). Returns whether anything changed.
    Q_INVOKABLE bool check(int index);
    /// Picks the entry alone as the anchor (-1: nothing picked).
    Q_INVOKABLE void selectOnly(int index);
    /// An edit-mode click (PresetSelection::click); true when a single selection started.
    Q_INVOKABLE bool clickSelect(int index, bool shift, bool control, bool sortMode);
    /// The Shift range from the anchor (the first entry when there is none) to `index`.
    Q_INVOKABLE void shiftSelect(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE QStringList selectedPaths() const;

    Q_INVOKABLE int indexOfKey(const QString &key) const;
    Q_INVOKABLE int indexOfPath(const QString &path) const;

    /// Exchanges two entries (a drag in Sort mode); their marks go with them.
    Q_INVOKABLE void swap(int from, int to);

signals:
    void countChanged();
    void checkedIndexChanged();
    void anchorChanged();
    void selectionChanged();

private:
    /// Writes new selection marks, telling the view which rows changed.
    void applySelection(const QList<bool> &selected, int anchor);
    void setAnchor(int anchor);
    void emitRowChanged(int row, const QList<int> &roles);
    /// Emits the change signals of the properties whose values moved since `before`.
    struct Snapshot
    {
        int count;
        int checked;
        int anchor;
        int selected;
    };
    Snapshot snapshot() const;
    void notify(const Snapshot &before);

    QList<PresetEntry> m_entries;
    int m_anchor = -1;
};
