/*
 * Converts a level into a lit bar width and recomputes it whenever level, length or active state
 * changes, signalling only when the whole-pixel result differs.
 */
#include "MeterLaw.h"

#include <algorithm>

MeterLaw::MeterLaw(QObject *parent) : QObject(parent) {}

int MeterLaw::barWidth(int level, int length, bool active)
{
    if (!active || length <= 0)
        return 0;
    const double decibels = std::max(level, kFloor) / 10.0;
    if (decibels > 0)
        return length;
    // At level -200 (-20 dB) the share is 36.992 / 69.378, about 0.533; a length of 100 gives 53
    // after rounding.
    const double share = (0.0116 * decibels * decibels + 1.8513 * decibels + 69.378) / 69.378;
    return int(std::clamp(share * length + 0.5, 0.0, double(length)));
}

void MeterLaw::setLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    emit levelChanged();
    update();
}

void MeterLaw::setLength(int length)
{
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged();
    update();
}

void MeterLaw::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    update();
}

qreal MeterLaw::lit(qreal start, qreal width) const
{
    // A bar of 50 lights 10 of a zone starting at 40 with width 30; a negative width counts as 0,
    // keeping the clamp bounds ordered.
    return std::clamp<qreal>(m_barWidth - start, 0, std::max<qreal>(0, width));
}

void MeterLaw::update()
{
    const int width = barWidth(m_level, m_length, m_active);
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    emit barWidthChanged();
}
