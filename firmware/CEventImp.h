#pragma once

/// What an event object needs from the system: an auto-reset event that one waiter takes.
class CEventImp
{
public:
    virtual ~CEventImp() = default;
    virtual void set() = 0;
    virtual void reset() = 0;
    /// Waits until the event is set (and takes it), at most `ms` milliseconds (negative: no limit).
    /// False on a time-out.
    virtual bool wait(int ms) = 0;
};
