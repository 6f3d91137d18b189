#include "RoundButtonLogic.h"

RoundButtonLogic::RoundButtonLogic(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // The minimum on-time is a promise to the user: a coarse timer could end it early.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &RoundButtonLogic::onTimerFired);
}

void RoundButtonLogic::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    stopHold();
    emit modeChanged();
}

void RoundButtonLogic::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    // Switched off from elsewhere: a pending minimum on-time has nothing left to end.
    if (!m_on)
        stopHold();
    emit onChanged();
}

void RoundButtonLogic::setMinimumOnTime(int milliseconds)
{
    if (milliseconds == m_timer.interval())
        return;
    m_timer.setInterval(milliseconds);
    emit minimumOnTimeChanged();
}

void RoundButtonLogic::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void RoundButtonLogic::press()
{
    if (m_pressed)
        return;
    setPressed(true);
    m_pressSwitchedOn = !m_on;
    if (!m_pressSwitchedOn)
        return;
    if (m_mode == MomentaryMinimumOnTime)
        startHold();
    emit switchTo(true);
}

void RoundButtonLogic::release()
{
    if (!m_pressed)
        return;
    setPressed(false);
    if (!m_on)
        return;
    if (momentary()) {
        // A tap shorter than the minimum on-time keeps the effect on for that long after it.
        if (m_mode == MomentaryMinimumOnTime && m_timer.isActive()) {
            startHold();
            return;
        }
        emit switchTo(false);
    } else if (!m_pressSwitchedOn) {
        emit switchTo(false);
    }
}

void RoundButtonLogic::cancel()
{
    if (!m_pressed)
        return;
    setPressed(false);
    stopHold();
    if (momentary() && m_on)
        emit switchTo(false);
}

void RoundButtonLogic::startHold()
{
    const bool was = m_timer.isActive();
    m_timer.start();
    if (!was)
        emit holdingChanged();
}

void RoundButtonLogic::stopHold()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit holdingChanged();
}

void RoundButtonLogic::onTimerFired()
{
    emit holdingChanged();
    // While still held the button stays on; the release switches it off.
    if (!m_pressed && m_on)
        emit switchTo(false);
}
