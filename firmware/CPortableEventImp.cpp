/*
 * A flag under a mutex remembers a set() until one wait() takes it, so a set without a waiter is
 * not lost.
 */
#include "CPortableEventImp.h"

#include <chrono>

void CPortableEventImp::set()
{
    {
        const std::lock_guard lock(m_mutex);
        m_set = true;
    }
    // Notified after unlocking, so the woken thread need not wait for the mutex.
    m_condition.notify_one();
}

void CPortableEventImp::reset()
{
    const std::lock_guard lock(m_mutex);
    m_set = false;
}

bool CPortableEventImp::wait(int ms)
{
    std::unique_lock lock(m_mutex);
    const auto isSet = [this] { return m_set; };
    if (ms < 0)
        m_condition.wait(lock, isSet);
    else if (!m_condition.wait_for(lock, std::chrono::milliseconds(ms), isSet))
        return false;
    m_set = false;
    return true;
}
