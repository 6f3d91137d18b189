/*
 * Drives a triangle-wave brightness from a repeating timer. Each tick reads the elapsed clock and
 * computes the brightness afresh, so a late tick does not shift the wave. Stopping sets the
 * brightness to 0, and a restart resets only the clock.
 */
#include "BinauralPulse.h"

#include <algorithm>
#include <cmath>

BinauralPulse::BinauralPulse(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kStepInterval);
    // Steps are coarse on purpose; a precise timer keeps them even.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BinauralPulse::step);
}

void BinauralPulse::setRunning(bool running)
{
    if (running == m_timer.isActive())
        return;
    if (running) {
        m_clock.start();
        m_timer.start();
    } else {
        m_timer.stop();
        setBrightness(0.0);
    }
    emit runningChanged();
}

void BinauralPulse::setHalfPeriod(int ms)
{
    ms = std::max(ms, 1);
    if (ms == m_halfPeriod)
        return;
    m_halfPeriod = ms;
    emit halfPeriodChanged();
}

void BinauralPulse::setStepInterval(int ms)
{
    ms = std::max(ms, 1);
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    emit stepIntervalChanged();
}

double BinauralPulse::brightnessAt(double ms, int halfPeriod)
{
    if (!std::isfinite(ms) || ms <= 0.0 || halfPeriod <= 0)
        return 0.0;
    // With a half period of 800, 400 ms gives phase 0.5 and brightness 0.5; 1200 ms gives phase
    // 1.5, which folds back to 0.5; 1600 ms wraps to 0.
    const double phase = std::fmod(ms, 2.0 * halfPeriod) / halfPeriod; // [0, 2)
    return phase <= 1.0 ? phase : 2.0 - phase;
}

void BinauralPulse::restart()
{
    m_clock.start();
    setBrightness(0.0);
}

void BinauralPulse::step()
{
    setBrightness(brightnessAt(double(m_clock.elapsed()), m_halfPeriod));
}

void BinauralPulse::setBrightness(double brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
}
