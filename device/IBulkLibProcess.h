#pragma once

#include <cstdint>

/// A bridge between a driver-side notification and the GUI thread: notify() runs on the driver's
/// thread and only stores what arrived under the lock and posts; process() runs on the GUI thread,
/// takes what was stored under the same lock and does the work outside it.
class IBulkLibProcess
{
public:
    virtual void notify(std::int32_t event, void *data) = 0;
    virtual void process() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;

protected:
    ~IBulkLibProcess() = default;
};
