#pragma once

#include <atomic>
#include <cstdint>

namespace px::driver {

/// The reference count of a driver-package object; the object deletes itself at zero.
class RefCounted
{
public:
    std::uint32_t add() { return ++m_count; }
    /// The count after dropping one reference.
    std::uint32_t drop() { return --m_count; }

private:
    std::atomic<std::uint32_t> m_count{1};
};

} // namespace px::driver
