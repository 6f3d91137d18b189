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
    const double share = (0.0116 * decibels * decibels + 1.8513 * decibels + 69.378) / 69.378;
    return int(std::clamp(share * length + 0.5, 0.0, double(length)));
}
