#pragma once

#include "CEventImp.h"

#include <condition_variable>
#include <mutex>

/// The auto-reset event of this platform, on the standard library's primitives.
class CPortableEventImp final : public CEventImp
{
public:
    void set() override;
    void reset() override;
    bool wait(int ms) override;

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_set = false;
};
