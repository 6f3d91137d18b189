/*
 * Maps values to canvas positions and back with one scale and one offset, in plain or log10 units.
 * Each accepted setter recomputes both from all stored inputs, so the setters may come in any
 * order; intermediate results are meaningless until all three have been accepted, which isUsable
 * reports.
 */
#include "GraphAxis.h"

#include <cmath>

namespace kq {

void GraphAxis::setRange(double min, double max)
{
    // A rejected range leaves the old bounds and mapping in place but makes the axis unusable
    // until a valid one arrives.
    if (min > max) {
        m_rangeValid = false;
        return;
    }
    m_min = min;
    m_max = max;
    recompute();
    m_rangeValid = true;
}

void GraphAxis::setLength(double length)
{
    if (length < 0) {
        m_lengthValid = false;
        return;
    }
    m_length = length;
    recompute();
    m_lengthValid = true;
}

void GraphAxis::setMapType(int mapType, bool inverted)
{
    if (mapType != Linear && mapType != Logarithmic) {
        m_mapTypeValid = false;
        return;
    }
    m_mapType = mapType;
    m_inverted = inverted;
    recompute();
    m_mapTypeValid = true;
}

bool GraphAxis::isUsable() const
{
    if (!m_rangeValid || !m_lengthValid || !m_mapTypeValid)
        return false;
    return m_mapType != Logarithmic || (m_min > 0 && m_max > 0);
}

void GraphAxis::recompute()
{
    if (m_mapType == Linear) {
        m_scale = m_length / (m_max - m_min);
        m_offset = m_min;
    } else if (m_mapType == Logarithmic) {
        // Canvas units per decade: 20 to 20000 over a length of 300 gives 100, so 200 maps to 100,
        // or to 200 when inverted.
        m_scale = m_length / std::log10(m_max / m_min);
        m_offset = std::log10(m_min);
    }
}

double GraphAxis::toCanvas(double value) const
{
    double u = 0;
    if (m_mapType == Linear) {
        u = value;
    } else if (m_mapType == Logarithmic) {
        // Zero has no logarithm; like a negative value it maps to the canvas origin rather than to
        // an infinite position.
        if (value <= 0)
            return 0;
        u = std::log10(value);
    } else {
        return 0;
    }
    const double c = m_scale * (u - m_offset);
    return m_inverted ? m_length - c : c;
}

double GraphAxis::fromCanvas(double position) const
{
    // Undoes the inversion first, reversing the order of toCanvas.
    const double q = m_inverted ? m_length - position : position;
    if (m_mapType == Linear)
        return m_offset + q / m_scale;
    if (m_mapType == Logarithmic)
        return std::pow(10.0, m_offset + q / m_scale);
    return 0;
}

} // namespace kq
