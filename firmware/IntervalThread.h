#pragma once

#include "CPJEvent.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

/// A worker thread that does its work, then waits for its period on its event, again and again.
/// wake() sets the event, so the work runs at once; the period is only the longest wait (no period:
/// it runs only when woken).
class IntervalThread : public QThread
{
public:
    /// `periodMs` 0 waits for wake() alone.
    IntervalThread(const char *name, int periodMs);
    ~IntervalThread() override;

    void begin();
    /// Asks the thread to end, wakes it and waits for it.
    void end();
    void wake() { m_event->set(); }

protected:
    /// One turn of work, on the thread.
    virtual void work() = 0;
    /// Guards the state a subclass shares with other threads.
    QMutex m_section;

private:
    void run() final;

    const int m_period;
    std::unique_ptr<CPJEvent> m_event;
    std::atomic<bool> m_stopping{false};
};
