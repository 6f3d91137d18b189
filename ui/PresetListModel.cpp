/*
 * Holds the entries of one preset grid for a Qt view and reports each change as narrowly as it
 * can. The methods that alter marks or order take a snapshot first, change rows with the matching
 * model signals, then call notify to compare the snapshot with the new state. Selection rules live
 * in PresetSelection: the methods here hand it a list of flags and write the outcome back through
 * applySelection. The checked and selected marks are stored in the entries themselves, while the
 * anchor is a separate row number that must be adjusted whenever rows move.
 */
#include "PresetListModel.h"

#include "PresetSelection.h"

#include <algorithm>

PresetListModel::PresetListModel(QObject *parent) : QAbstractListModel(parent) {}

int PresetListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no entry has children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PresetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const PresetEntry &entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case KeyRole:
        return entry.key;
    case PathRole:
        return entry.path;
    case TypeRole:
        return entry.type;
    case CheckedRole:
        return entry.checked;
    case SelectedRole:
        return entry.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> PresetListModel::roleNames() const
{
    return {{KeyRole, "key"}, {PathRole, "path"}, {TypeRole, "type"}, {CheckedRole, "checked"}, {SelectedRole, "selected"}};
}

// Searched for on each call instead of stored, so it stays right when rows are removed or swapped.
int PresetListModel::checkedIndex() const
{
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [](const PresetEntry &e) { return e.checked; });
    return found == m_entries.cend() ? -1 : int(found - m_entries.cbegin());
}

int PresetListModel::selectedCount() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(), [](const PresetEntry &e) { return e.selected; }));
}

PresetListModel::Snapshot PresetListModel::snapshot() const
{
    return {int(m_entries.size()), checkedIndex(), m_anchor, selectedCount()};
}

// Call this once the entries and the anchor have their final values, because it takes the second
// snapshot itself and listeners may read the properties at once.
void PresetListModel::notify(const Snapshot &before)
{
    const Snapshot now = snapshot();
    if (now.count != before.count)
        emit countChanged();
    if (now.checked != before.checked)
        emit checkedIndexChanged();
    if (now.anchor != before.anchor)
        emit anchorChanged();
    // A changed selection of the same size is still a change.
    emit selectionChanged();
}

void PresetListModel::emitRowChanged(int row, const QList<int> &roles)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}

// Applies the merge as removals, then updates, then one insertion. The order matters: only after
// the removals do rows 0 to kept - 1 line up with the start of merged.entries. The anchor is
// remembered by path, as its row number may shift, and becomes -1 if its preset vanished.
void PresetListModel::fileList(const QVariantList &fresh)
{
    const Snapshot before = snapshot();
    const QString anchorPath = m_anchor >= 0 && m_anchor < m_entries.size() ? m_entries[m_anchor].path : QString();
    const PresetListMerge::Result merged = PresetListMerge::merge(m_entries, PresetListMerge::entriesOf(fresh));

    // Row by row, so that the view keeps its scroll position: the vanished go (from the back),
    // the kept take their new names, the new are appended.
    for (int row = int(merged.newIndexOfOld.size()) - 1; row >= 0; --row) {
        // Going from the back keeps the smaller old row numbers valid while rows disappear.
        if (merged.newIndexOfOld[row] >= 0)
            continue;
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
    }
    for (int row = 0; row < merged.kept; ++row) {
        if (m_entries[row] == merged.entries[row])
            continue;
        m_entries[row] = merged.entries[row];
        // The merge copies path and marks from the old entry, so only these two roles can differ.
        emitRowChanged(row, {KeyRole, TypeRole});
    }
    // Skipped when nothing is new, because beginInsertRows needs a last row that is not before the
    // first.
    if (merged.entries.size() > merged.kept) {
        beginInsertRows({}, merged.kept, int(merged.entries.size()) - 1);
        // The kept rows already equal their counterparts, so the whole assignment adds just the
        // announced rows.
        m_entries = merged.entries;
        endInsertRows();
    }
    m_anchor = anchorPath.isEmpty() ? -1 : indexOfPath(anchorPath);
    notify(before);
}

void PresetListModel::refresh()
{
    // An empty list has no valid first or last index to report. Without a role list, dataChanged
    // means that all roles may have changed.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0), index(int(m_entries.size()) - 1));
}

QVariantList PresetListModel::list() const
{
    QVariantList result;
    result.reserve(m_entries.size());
    for (const PresetEntry &entry : m_entries)
        result.append(entry.toMap());
    return result;
}

QVariantMap PresetListModel::get(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].toMap() : QVariantMap();
}

QString PresetListModel::keyAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].key : QString();
}

QString PresetListModel::pathAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].path : QString();
}

// Visits every row, so the old mark is cleared in the same pass that sets the new one. An index
// outside the list matches no row and leaves nothing checked. Checking the row that is already the
// only checked one emits nothing and returns false.
bool PresetListModel::check(int index)
{
    const Snapshot before = snapshot();
    bool changed = false;
    for (int row = 0; row < m_entries.size(); ++row) {
        const bool wanted = row == index;
        if (m_entries[row].checked == wanted)
            continue;
        m_entries[row].checked = wanted;
        emitRowChanged(row, {CheckedRole});
        changed = true;
    }
    if (changed)
        notify(before);
    return changed;
}

// Expects exactly one flag per entry, since it indexes the flags without a size check; its callers
// size their lists from m_entries. Even with no row altered it still ends in notify, so
// selectionChanged is emitted.
void PresetListModel::applySelection(const QList<bool> &selected, int anchor)
{
    const Snapshot before = snapshot();
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].selected == selected[row])
            continue;
        m_entries[row].selected = selected[row];
        emitRowChanged(row, {SelectedRole});
    }
    m_anchor = anchor;
    notify(before);
}

void PresetListModel::selectOnly(int index)
{
    QList<bool> selected(m_entries.size(), false);
    const bool valid = index >= 0 && index < m_entries.size();
    if (valid)
        selected[index] = true;
    applySelection(selected, valid ? index : -1);
}

// Lets the rules work on copies of the flags and the anchor. The members must keep their old
// values until applySelection has compared them, or the view would not learn which rows changed.
// An index outside the list leaves both copies as they were.
bool PresetListModel::clickSelect(int index, bool shift, bool control, bool sortMode)
{
    QList<bool> selected;
    selected.reserve(m_entries.size());
    for (const PresetEntry &entry : std::as_const(m_entries))
        selected.append(entry.selected);
    int anchor = m_anchor;
    const bool single = PresetSelection::click(selected, anchor, index, shift, control, sortMode);
    applySelection(selected, anchor);
    return single;
}

void PresetListModel::shiftSelect(int index)
{
    QList<bool> selected(m_entries.size(), false);
    PresetSelection::selectRange(selected, m_anchor, index);
    // The anchor is passed back unchanged, so a later Shift click grows from the same entry; with
    // none set it stays -1 although the range starts at row 0.
    applySelection(selected, m_anchor);
}

void PresetListModel::clearSelection()
{
    applySelection(QList<bool>(m_entries.size(), false), -1);
}

QStringList PresetListModel::selectedPaths() const
{
    QStringList paths;
    for (const PresetEntry &entry : m_entries) {
        if (entry.selected)
            paths.append(entry.path);
    }
    return paths;
}

int PresetListModel::indexOfKey(const QString &key) const
{
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const PresetEntry &e) { return e.key == key; });
    return found == m_entries.cend() ? -1 : int(found - m_entries.cbegin());
}

int PresetListModel::indexOfPath(const QString &path) const
{
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const PresetEntry &e) { return e.path == path; });
    return found == m_entries.cend() ? -1 : int(found - m_entries.cbegin());
}

// Exchanges the rows by moves instead of a reset, so the view can follow them. For A B C D E with
// rows 1 and 4, the first move gives A C D E B and the second, from row 3 to row 1, gives A E C D
// B. Equal or invalid rows do nothing and emit nothing.
void PresetListModel::swap(int from, int to)
{
    const int count = int(m_entries.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    const Snapshot before = snapshot();
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // The lower entry moves up to the higher place; then the higher one (now one place lower)
    // moves down into the gap.
    beginMoveRows({}, low, low, {}, high + 1);
    // beginMoveRows names the row to insert before, counted before the move, hence high + 1, while
    // QList::move takes the final position, high.
    m_entries.move(low, high);
    endMoveRows();
    // For neighbours the first move has already finished the exchange, and a second would move a
    // row onto itself.
    if (high - low > 1) {
        beginMoveRows({}, high - 1, high - 1, {}, low);
        m_entries.move(high - 1, low);
        endMoveRows();
    }
    // The anchor follows its entry to the new row; the else keeps it from being moved straight
    // back.
    if (m_anchor == from)
        m_anchor = to;
    else if (m_anchor == to)
        m_anchor = from;
    notify(before);
}
