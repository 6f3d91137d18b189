/*
 * Stretches a short tap with one single-shot timer that serves two phases: the press starts it,
 * and a release that finds it still running starts it again. m_restart tells the timeout which
 * phase has ended.
 */
#include "StreamDeckEchoHold.h"

StreamDeckEchoHold::StreamDeckEchoHold(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &StreamDeckEchoHold::expired);
}

void StreamDeckEchoHold::setInterval(int ms)
{
    if (ms <= 0 || ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    emit intervalChanged();
}

void StreamDeckEchoHold::press()
{
    // A new press starts over: an off still pending from an earlier tap is dropped.
    m_restart = false;
    m_timer.start();
    emit runningChanged();
}

bool StreamDeckEchoHold::release()
{
    if (!m_timer.isActive())
        return true;
    m_restart = true;
    // Counted afresh from the release: at 1000 ms, a 200 ms tap ends 1200 ms after the press.
    m_timer.start();
    return false;
}

void StreamDeckEchoHold::expired()
{
    emit runningChanged();
    if (!m_restart)
        return;
    m_restart = false;
    emit holdEnded();
}
