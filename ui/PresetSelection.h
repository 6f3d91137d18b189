#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The selection rules of a preset grid: which entries an edit-mode click selects, the Shift
/// range, and where the arrow keys move the chosen preset in normal mode. Entries fill a column
/// from top to bottom before the next column.
class PresetSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Key { LeftKey, RightKey, UpKey, DownKey };
    Q_ENUM(Key)

    explicit PresetSelection(QObject *parent = nullptr);

    /// An edit-mode click on `index`. `anchor` is the entry the selection grows from (-1 none).
    /// Returns true when the click starts a single selection (or a Shift range), which the list
    /// tells its host so that the other list lets go of its own.
    static bool click(QList<bool> &selected, int &anchor, int index, bool shift, bool control, bool sortMode);
    /// Selects the entries from the anchor (the first entry when there is none) to `index`,
    /// alone. The anchor stays as it is.
    static void selectRange(QList<bool> &selected, int anchor, int index);
    /// Where an arrow key moves the chosen entry of a grid with `rowCount` rows; -1 when it does
    /// not move (no such entry, or nothing chosen).
    Q_INVOKABLE static int moveCheck(int checked, int key, int rowCount, int count);

    /// The modifier keys held at the last input event (a click's own modifiers included).
    Q_INVOKABLE static bool shiftHeld();
    Q_INVOKABLE static bool controlHeld();
};
