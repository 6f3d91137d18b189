#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

/// Measures how long the GUI thread's event loop goes without a turn (a timer that should fire
/// every few milliseconds), and ends the process as hung when it stops turning altogether: a
/// thread of its own watches the heartbeat the timer leaves.
class LoopWatch : public QObject
{
    Q_OBJECT

public:
    /// `onHang` runs on the watching thread just before the process ends with exit code 3.
    LoopWatch(int hangMs, std::function<void(qint64 silentMs)> onHang, QObject *parent = nullptr);
    ~LoopWatch() override;

    void start();
    /// Forgets the gaps so far (e.g. those of the start-up).
    void resetGaps();

    qint64 longestGapMs() const { return m_longest; }
    int gapsOver(int ms) const { return ms >= 1000 ? m_over1000 : m_over250; }
    qint64 turns() const { return m_turns; }
    /// The step of the run that the longest gap fell in.
    void setStep(int step) { m_step = step; }
    int longestGapStep() const { return m_longestStep; }

private:
    void tick();

    static constexpr int kIntervalMs = 20;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_over250 = 0;
    int m_over1000 = 0;
    qint64 m_turns = 0;
    int m_step = 0;
    int m_longestStep = 0;
    int m_hangMs;
    std::function<void(qint64)> m_onHang;
    std::atomic<qint64> m_heartbeat{0};
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
