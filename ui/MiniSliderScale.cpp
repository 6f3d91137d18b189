/*
 * Maps a parameter value to mark positions on a small bar, and pointer travel back to a value. The
 * frequency type counts entries of a shared table, so equal distances are equal numbers of
 * entries, not of hertz; the width type is linear in the value. Every property change goes through
 * assign() and emits the one signal that the marks are also bound to. draggedValue() only returns
 * the value asked for; m_value changes when the caller sets it.
 */
#include "MiniSliderScale.h"

#include "protocol/ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Table entries are compared with a relative tolerance: 21.2 Hz read back from a display text
// must find the entry 21.2.
bool atLeast(double a, double b)
{
    return a >= b * (1 - 1e-6);
}

} // namespace

MiniSliderScale::MiniSliderScale(QObject *parent) : QObject(parent) {}

template <typename T> void MiniSliderScale::assign(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void MiniSliderScale::setWidthType(bool widthType) { assign(m_widthType, widthType); }
void MiniSliderScale::setPanReverse(bool reverse) { assign(m_panReverse, reverse); }
void MiniSliderScale::setBarLength(qreal length) { assign(m_barLength, std::max<qreal>(0, length)); }
void MiniSliderScale::setMinimum(double minimum) { assign(m_minimum, minimum); }
void MiniSliderScale::setMaximum(double maximum) { assign(m_maximum, maximum); }
void MiniSliderScale::setValue(double value) { assign(m_value, value); }

const std::vector<double> &MiniSliderScale::frequencies()
{
    static const std::vector<double> table = [] {
        std::vector<double> hertz;
        for (const char *text : px::protocol::ParameterTable::frequencies())
            hertz.push_back(std::strtod(text, nullptr));
        return hertz;
    }();
    return table;
}

int MiniSliderScale::entryAtOrAbove(double hertz)
{
    const auto &table = frequencies();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (atLeast(table[i], hertz))
            return int(i);
    }
    // A frequency above the whole table counts as its last entry.
    return int(table.size()) - 1;
}

int MiniSliderScale::entryAtOrBelow(double hertz)
{
    const auto &table = frequencies();
    for (std::size_t i = table.size(); i > 0; --i) {
        if (atLeast(hertz, table[i - 1]))
            return int(i - 1);
    }
    return 0;
}

qreal MiniSliderScale::frequencyMark() const
{
    const int first = entryAtOrAbove(m_minimum);
    // At least 1, so that a range within a single entry does not lead to a division by zero below.
    const int span = std::max(1, entryAtOrAbove(m_maximum) - first);
    const double entriesPerPixel = span / m_barLength;
    // Rounds up to a whole pixel: at 2 entries per pixel, entry 5 gives 2.5 and lands on 3. The
    // small subtraction keeps a rounding error just above a whole number from adding a pixel.
    const double mark = std::ceil((entryAtOrAbove(m_value) - first) / entriesPerPixel - 1e-9);
    return std::clamp<qreal>(mark, 0, m_barLength);
}

qreal MiniSliderScale::widthHalf() const
{
    const double span = m_maximum - m_minimum;
    if (span <= 0)
        return 0;
    const double centre = m_panReverse ? m_maximum : m_minimum;
    // Half the spread, as each mark moves by it from the middle. For a range of 0 to 100, a
    // 62-pixel bar and panReverse, value 50 gives 50 * 0.62 / 2 = 15.5, so the marks stand at 15.5
    // and 46.5.
    return std::fabs(m_value - centre) * (m_barLength / span) / 2;
}

qreal MiniSliderScale::lowMark() const
{
    if (!m_widthType)
        return frequencyMark();
    return std::clamp<qreal>(m_barLength / 2 - widthHalf(), 0, m_barLength);
}

qreal MiniSliderScale::highMark() const
{
    if (!m_widthType)
        return frequencyMark();
    return std::clamp<qreal>(m_barLength / 2 + widthHalf(), 0, m_barLength);
}

double MiniSliderScale::draggedValue(double start, qreal travel) const
{
    if (m_barLength <= 0)
        return start;
    if (m_widthType) {
        const double span = m_maximum - m_minimum;
        // Moves in whole units, cut towards zero: 10 pixels on a 62-pixel bar over a span of 100
        // is 16.1, so 16.
        const double moved = start + std::trunc(travel * span / m_barLength);
        // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
        return std::clamp(moved, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
    }
    const int first = entryAtOrAbove(m_minimum);
    const int last = std::max(first, entryAtOrAbove(m_maximum));
    const double entriesPerPixel = (last - first) / m_barLength;
    // The start rounds down to an entry, and travel worth less than one entry does not move it in
    // either direction.
    const int entry = entryAtOrBelow(start) + int(std::trunc(travel * entriesPerPixel));
    return frequencies()[std::size_t(std::clamp(entry, first, last))];
}
