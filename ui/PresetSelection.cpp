/*
 * Works out selections and arrow-key moves for a grid filled column by column. The rules hold no
 * state: the caller owns the flags and the anchor, and click changes both in place. click hands a
 * plain Shift click to selectRange and otherwise toggles one entry, then may reduce the result to
 * the anchor alone.
 */
#include "PresetSelection.h"

#include <QGuiApplication>

#include <algorithm>

PresetSelection::PresetSelection(QObject *parent) : QObject(parent) {}

bool PresetSelection::click(QList<bool> &selected, int &anchor, int index, bool shift, bool control, bool sortMode)
{
    if (index < 0 || index >= selected.size())
        return false;
    if (shift && !control) {
        selectRange(selected, anchor, index);
        return true;
    }
    const bool modifier = shift || control;
    if (!selected[index]) {
        selected[index] = true;
        anchor = index;
    } else {
        selected[index] = false;
        // Counted after the clicked entry's own flag is cleared, so it speaks only of the others.
        const bool othersRemain = std::any_of(selected.cbegin(), selected.cend(), [](bool on) { return on; });
        if (index == anchor) {
            // A plain click on the anchor while others are picked keeps the anchor, and the step
            // below then drops the others.
            if (modifier || !othersRemain)
                anchor = -1;
        } else if (!modifier && othersRemain) {
            // A plain click on one of several picked entries keeps that one.
            selected[index] = true;
            anchor = index;
        }
    }
    // Sort mode leaves at most one entry picked even with Control held. An anchor of -1 matches no
    // row, so this also clears everything.
    const bool single = sortMode || !modifier;
    if (single) {
        for (int i = 0; i < selected.size(); ++i)
            selected[i] = i == anchor;
    }
    return single;
}

void PresetSelection::selectRange(QList<bool> &selected, int anchor, int index)
{
    const int count = int(selected.size());
    if (count == 0)
        return;
    // Both ends are clamped, so an index outside the list selects up to the nearest end.
    const int from = std::clamp(anchor < 0 ? 0 : anchor, 0, count - 1);
    const int to = std::clamp(index, 0, count - 1);
    for (int i = 0; i < count; ++i)
        selected[i] = i >= std::min(from, to) && i <= std::max(from, to);
}

// Left and right step by a whole column, up and down stay within one. With 3 rows and 8 entries,
// entry 4 moves to 1, 7, 3 or 5, while entry 5 cannot go down (bottom row) or right (8 is past the
// end).
int PresetSelection::moveCheck(int checked, int key, int rowCount, int count)
{
    if (checked < 0 || checked >= count || rowCount < 1)
        return -1;
    switch (key) {
    case LeftKey:
        return checked - rowCount >= 0 ? checked - rowCount : -1;
    case RightKey:
        return checked + rowCount < count ? checked + rowCount : -1;
    case UpKey:
        return rowCount > 1 && checked % rowCount != 0 ? checked - 1 : -1;
    case DownKey:
        return rowCount > 1 && checked % rowCount != rowCount - 1 && checked + 1 < count ? checked + 1 : -1;
    default:
        return -1;
    }
}

bool PresetSelection::shiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool PresetSelection::controlHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}
