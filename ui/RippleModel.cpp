#include "RippleModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Surround right, front right, centre, front left, surround left, surround back left and right;
// meter channel 3 (the low-frequency channel) has no place on the circle.
constexpr std::array<int, RippleModel::kChannels> kMeterChannels{7, 1, 2, 0, 6, 4, 5};
constexpr std::array<double, RippleModel::kChannels> kAngles{0, 45, 90, 135, 180, 225, 315};
constexpr double kPi = 3.14159265358979323846;
// How far towards the centre a full-level ripple drifts by the end of its life.
constexpr double kDrift = 0.3;

} // namespace

int RippleModel::meterChannel(int i)
{
    return kMeterChannels[std::size_t(std::clamp(i, 0, kChannels - 1))];
}

double RippleModel::angle(int i)
{
    return kAngles[std::size_t(std::clamp(i, 0, kChannels - 1))];
}

double RippleModel::level(int tenths)
{
    // The floor itself is silence: the law leaves a trace there that would draw a dot.
    if (tenths <= kFloor)
        return 0;
    const double decibels = tenths / 10.0;
    if (decibels > 0)
        return 1;
    const double share = (0.0116 * decibels * decibels + 1.8513 * decibels + 69.378) / 69.378;
    return std::clamp(share, 0.0, 1.0);
}

RippleModel::Zone RippleModel::zone(double birthLevel)
{
    if (birthLevel < kLowBelow)
        return Low;
    return birthLevel < kOverFrom ? Ok : Over;
}

void RippleModel::setWidth(double width)
{
    m_width = std::isfinite(width) ? std::max(0.0, width) : 0.0;
}

QPointF RippleModel::centre(int i, const Ripple &ripple) const
{
    const double half = m_width / 2;
    const double radians = angle(i) * kPi / 180;
    // Screen y grows downwards; the angles count counter-clockwise.
    return {half + ripple.reach * half * std::cos(radians), half - ripple.reach * half * std::sin(radians)};
}

void RippleModel::age(Ripple &ripple)
{
    const double r = double(ripple.lifetime) / kLifetime;
    ripple.reach = 1 - (1 - r * r) * kDrift * ripple.birthLevel;
    ripple.alpha = r * (2 - r);
    ripple.growth = (1 - r) * ripple.birthLevel;
    ripple.lifetime -= kFrameMs;
}

void RippleModel::advance(int frame, const std::array<double, kChannels> &levels)
{
    const bool birth = frame % kBirthEvery == 0;
    for (int i = 0; i < kChannels; ++i) {
        Channel &channel = m_channels[std::size_t(i)];
        const double level = levels[std::size_t(i)];
        // NaN counts as silence.
        channel.level = level > 0 ? std::min(level, 1.0) : 0.0;
        int kept = 0;
        for (int k = 0; k < channel.count; ++k) {
            Ripple ripple = channel.ripples[std::size_t(k)];
            age(ripple);
            if (ripple.lifetime > 0)
                channel.ripples[std::size_t(kept++)] = ripple;
        }
        channel.count = kept;
        if (birth) {
            // Never more than two live at once; should the frames skip, the oldest gives way.
            if (channel.count == kMaxRipples) {
                channel.ripples[0] = channel.ripples[1];
                channel.count = 1;
            }
            channel.ripples[std::size_t(channel.count++)] = Ripple{1, 0, channel.level, kLifetime, 1};
        }
    }
}

void RippleModel::advanceValues(int frame, const std::array<int, kChannels> &values, bool active)
{
    std::array<double, kChannels> levels{};
    if (active) {
        for (int i = 0; i < kChannels; ++i)
            levels[std::size_t(i)] = level(values[std::size_t(i)]);
    }
    advance(frame, levels);
}

void RippleModel::clear()
{
    for (Channel &channel : m_channels)
        channel.count = 0;
}

int RippleModel::rippleCount() const
{
    int count = 0;
    for (const Channel &channel : m_channels)
        count += channel.count;
    return count;
}

bool RippleModel::anyVisible() const
{
    for (const Channel &channel : m_channels) {
        for (int k = 0; k < channel.count; ++k) {
            if (channel.ripples[std::size_t(k)].growth > 0)
                return true;
        }
    }
    return false;
}
