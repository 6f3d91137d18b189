#include "WheelStepper.h"

WheelStepper::WheelStepper(QObject *parent) : QObject(parent) {}

int WheelStepper::take(int angleDelta)
{
    const int before = m_accumulated;
    if ((angleDelta > 0 && m_accumulated < 0) || (angleDelta < 0 && m_accumulated > 0))
        m_accumulated = 0;
    m_accumulated += angleDelta;
    // Whole notches towards zero in both directions, so that a small turn downwards waits for a
    // full notch just as a small turn upwards does.
    const int steps = m_accumulated / kNotch;
    m_accumulated -= steps * kNotch;
    if (m_accumulated != before)
        emit accumulatedChanged();
    return steps;
}

void WheelStepper::reset()
{
    if (m_accumulated == 0)
        return;
    m_accumulated = 0;
    emit accumulatedChanged();
}
