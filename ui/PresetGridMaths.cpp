/*
 * Converts between points, entry numbers and scroll positions of a grid where entry = column *
 * rowCount + row. Every function works on its arguments alone and keeps no state. The hit tests
 * and the column count turn away unusable sizes before dividing. Paging takes two steps:
 * pageDirection gives a direction, which pagedContentX can turn into a content position.
 */
#include "PresetGridMaths.h"

#include <algorithm>
#include <cmath>

PresetGridMaths::PresetGridMaths(QObject *parent) : QObject(parent) {}

int PresetGridMaths::cellAt(double x, double y, double cellWidth, double cellHeight, int rowCount, int count)
{
    if (count <= 0 || rowCount < 1 || !(cellWidth > 0) || !(cellHeight > 0) || std::isnan(x) || std::isnan(y))
        return -1;
    const int lastColumn = (count - 1) / rowCount;
    // Clamped while still a double, because converting an out-of-range double to int is undefined.
    const int column = int(std::clamp(std::floor(x / cellWidth), 0.0, double(lastColumn)));
    const int row = int(std::clamp(std::floor(y / cellHeight), 0.0, double(rowCount - 1)));
    // The last column may be partly filled: with 7 entries in 3 rows, column 2 and row 2 give 8,
    // which falls back to entry 6.
    return std::min(column * rowCount + row, count - 1);
}

int PresetGridMaths::entryAt(double x, double y, double cellWidth, double cellHeight, int rowCount, int count)
{
    // Written as !(x >= 0) so that NaN is turned away together with negative values.
    if (count <= 0 || rowCount < 1 || !(cellWidth > 0) || !(cellHeight > 0) || !(x >= 0) || !(y >= 0))
        return -1;
    const double column = std::floor(x / cellWidth);
    const double row = std::floor(y / cellHeight);
    if (row >= rowCount || column * rowCount + row >= count)
        return -1;
    return int(column) * rowCount + int(row);
}

int PresetGridMaths::columns(int count, int rowCount)
{
    if (count <= 0 || rowCount < 1)
        return 0;
    return (count + rowCount - 1) / rowCount;
}

int PresetGridMaths::pageDirection(double itemX, double itemWidth, double viewWidth, double contentX,
                                   double contentWidth)
{
    const double maxContentX = std::max(0.0, contentWidth - viewWidth);
    // Half a pixel of slack: content positions come from animations.
    if (itemX < -kLeftPageMargin && contentX > 0.5)
        return -1;
    if (itemX + itemWidth > viewWidth && contentX < maxContentX - 0.5)
        return 1;
    return 0;
}

double PresetGridMaths::pagedContentX(double contentX, int direction, double columnWidth, double contentWidth,
                                      double viewWidth)
{
    if (!(columnWidth > 0))
        return 0;
    const double maxContentX = std::max(0.0, contentWidth - viewWidth);
    // Rounding first finds a whole column even in mid-scroll: from 240 with columns of 100,
    // direction 1 gives 2 + 1 = 3, so 300 before the clamp.
    const double column = std::round(contentX / columnWidth) + std::clamp(direction, -1, 1);
    return std::clamp(column * columnWidth, 0.0, maxContentX);
}
