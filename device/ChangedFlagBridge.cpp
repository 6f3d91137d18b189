/*
 * Merges notifications into one flag, which process() takes before running the work.
 */
#include "ChangedFlagBridge.h"

ChangedFlagBridge::ChangedFlagBridge(MyEventDriver *driver, std::function<void()> work)
    : m_driver(driver), m_work(std::move(work))
{
}

void ChangedFlagBridge::notify(std::int32_t, void *)
{
    lock();
    m_changed = true;
    unlock();
    m_driver->post();
}

void ChangedFlagBridge::process()
{
    lock();
    const bool changed = m_changed;
    // Cleared before the work, so a notification during it causes another run.
    m_changed = false;
    unlock();
    if (changed)
        m_work();
}
