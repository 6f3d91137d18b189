#pragma once

namespace kq {

/// One axis of a curve graph: its value range, its canvas extent and the mapping between the two.
class GraphAxis
{
public:
    enum MapType { Linear = 0, Logarithmic = 1, NotSet = 2 };

    void setRange(double min, double max);
    void setLength(double length);
    void setMapType(int mapType, bool inverted);

    double min() const { return m_min; }
    double max() const { return m_max; }
    double length() const { return m_length; }
    int mapType() const { return m_mapType; }

    /// Range, length and map type all accepted, and a logarithmic range above zero.
    bool isUsable() const;

    double toCanvas(double value) const;
    double fromCanvas(double position) const;

private:
    void recompute();

    double m_min = 0;
    double m_max = 0;
    double m_length = 0;
    int m_mapType = NotSet;
    bool m_inverted = false;
    double m_scale = 0;
    double m_offset = 0;
    bool m_rangeValid = false;
    bool m_lengthValid = false;
    bool m_mapTypeValid = false;
};

} // namespace kq
