/*
 * Times the event loop from inside and from outside. The timer's tick() notes how late each turn
 * came and stamps m_heartbeat; the thread begun by start() wakes about every 500 ms, compares that
 * stamp with m_clock and, past the hang limit, calls the handler and ends the process.
 */
#include "LoopWatch.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex watcherMutex;
std::condition_variable watcherWake;

} // namespace

LoopWatch::LoopWatch(int hangMs, std::function<void(qint64)> onHang, QObject *parent)
    : QObject(parent), m_hangMs(hangMs), m_onHang(std::move(onHang))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LoopWatch::tick);
}

LoopWatch::~LoopWatch()
{
    {
        // Held while setting m_stop so that the thread cannot miss the wake-up between its test
        // and its wait; released before join(), as the thread needs it to return.
        std::lock_guard<std::mutex> lock(watcherMutex);
        m_stop = true;
    }
    watcherWake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

void LoopWatch::start()
{
    m_clock.start();
    m_last = 0;
    m_heartbeat = 0;
    m_timer.start();
    m_watcher = std::thread([this] {
        std::unique_lock<std::mutex> lock(watcherMutex);
        while (!m_stop) {
            watcherWake.wait_for(lock, std::chrono::milliseconds(500));
            if (m_stop)
                break;
            const qint64 silent = m_clock.elapsed() - m_heartbeat;
            if (silent > m_hangMs) {
                if (m_onHang)
                    m_onHang(silent);
                std::_Exit(3);
            }
        }
    });
}

void LoopWatch::resetGaps()
{
    m_longest = 0;
    m_over250 = 0;
    m_over1000 = 0;
}

void LoopWatch::tick()
{
    const qint64 now = m_clock.elapsed();
    // The interval itself is no gap: a turn 320 ms after the last counts as 300.
    const qint64 gap = now - m_last - kIntervalMs;
    m_last = now;
    m_heartbeat = now;
    ++m_turns;
    if (gap > m_longest) {
        m_longest = gap;
        m_longestStep = m_step;
    }
    if (gap > 250)
        ++m_over250;
    if (gap > 1000)
        ++m_over1000;
}
