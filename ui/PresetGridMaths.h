#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Geometry of a preset grid that fills columns from top to bottom and scrolls sideways by
/// whole columns: the cell under a point, and when a dragged button pages the grid.
class PresetGridMaths : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// How far a dragged button must go past the left edge before the grid pages back.
    static constexpr double kLeftPageMargin = 30;

    explicit PresetGridMaths(QObject *parent = nullptr);

    /// The entry whose cell holds the point (x, y) of the grid's content; points beyond the
    /// rows count as the nearest row, points beyond the last entry as the last entry. -1 for an
    /// empty grid.
    Q_INVOKABLE static int cellAt(double x, double y, double cellWidth, double cellHeight, int rowCount, int count);
    /// The entry whose cell holds the point exactly; -1 for a point on no entry's cell.
    Q_INVOKABLE static int entryAt(double x, double y, double cellWidth, double cellHeight, int rowCount, int count);
    /// Columns of a grid of `count` entries.
    Q_INVOKABLE static int columns(int count, int rowCount);
    /// -1 (back), 1 (on) or 0: whether a button dragged to `itemX` (view coordinates, `itemWidth`
    /// wide) pages the grid. It pages back once it is more than 30 pixels past the left edge and on
    /// once it crosses the right edge of the last visible column, and never past the first or
    /// last column.
    Q_INVOKABLE static int pageDirection(double itemX, double itemWidth, double viewWidth, double contentX,
                                         double contentWidth);
    /// The content position one column step from `contentX` in `direction` (or the nearest whole
    /// column for 0), within the content.
    Q_INVOKABLE static double pagedContentX(double contentX, int direction, double columnWidth, double contentWidth,
                                            double viewWidth);
};
