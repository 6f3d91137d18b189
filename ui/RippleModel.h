#pragma once

#include <QPointF>

#include <array>

/// The ripple meter's state: seven loudspeaker channels at their directions on a circle, each
/// emitting discs that grow, fade and drift inwards with the channel's level. One frame is one
/// meter report (50 ms); a disc is born every tenth frame and lives sixteen, so a channel never
/// holds more than two. Plain data, no allocation per frame.
class RippleModel
{
public:
    static constexpr int kChannels = 7;
    static constexpr int kLifetime = 800; // milliseconds
    static constexpr int kFrameMs = 50;
    static constexpr int kBirthEvery = 10; // frames
    static constexpr int kMaxRipples = 2;
    static constexpr int kFloor = -600; // tenths of a decibel
    static constexpr double kLowBelow = 0.5;
    static constexpr double kOverFrom = 0.9;

    enum Zone { Low, Ok, Over };

    /// Kept independent of the meter's size, so that a resize redraws the discs in place.
    struct Ripple
    {
        double reach = 1;  // distance of the centre from the meter's centre, in meter radii
        double growth = 0; // radius in quarters of the meter's width
        double birthLevel = 0;
        int lifetime = kLifetime;
        double alpha = 1;
    };

    struct Channel
    {
        double level = 0;
        int count = 0;
        std::array<Ripple, kMaxRipples> ripples{};
    };

    /// The unit's meter channel shown at position i (0 … 6), and its direction in degrees,
    /// counter-clockwise from the right.
    static int meterChannel(int i);
    static double angle(int i);
    /// A meter value (tenths of a decibel) as a level 0 … 1 by the meters' law: silent at -60 dB
    /// and below, full above 0 dB; anything out of range is limited.
    static double level(int tenths);
    static Zone zone(double birthLevel);

    /// The meter's width (its diameter); positions and radii scale with it.
    void setWidth(double width);
    double width() const { return m_width; }

    /// One frame: the levels of the seven channels, in position order (values outside 0 … 1 are
    /// limited). Ripples age, the dead are dropped, and on a multiple of ten a ripple is born.
    void advance(int frame, const std::array<double, kChannels> &levels);
    /// As advance(), from meter values in tenths of a decibel; without an active unit every
    /// level is 0.
    void advanceValues(int frame, const std::array<int, kChannels> &values, bool active);
    /// Drops every ripple.
    void clear();

    const Channel &channel(int i) const { return m_channels[std::size_t(i)]; }
    /// A ripple's centre (from the meter's top-left corner) and radius at the current width.
    QPointF centre(int i, const Ripple &ripple) const;
    double radius(const Ripple &ripple) const { return ripple.growth * m_width / 4; }
    int rippleCount() const;
    /// Whether any ripple has a radius above 0 (something to draw).
    bool anyVisible() const;

private:
    static void age(Ripple &ripple);

    double m_width = 85;
    std::array<Channel, kChannels> m_channels{};
};
