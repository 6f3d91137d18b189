#pragma once

#include "IPluginAccess.h"

#include <array>
#include <cstdint>
#include <vector>

namespace px::device {

/// The device's model table values by key: an element count and an array per key.
template <typename Element, int Count>
class TSpecContainer
{
public:
    explicit TSpecContainer(const IPluginAccess *access) : m_access(access) {}
    virtual ~TSpecContainer() = default;

    /// Resolves every key; true when at least one resolved.
    bool load()
    {
        clear();
        if (!m_access || !m_access->plugin() || !m_access->specTables())
            return false;
        return loadStep();
    }
    void clear()
    {
        for (auto &entry : m_entries)
            entry.clear();
    }
    /// Element count of a key; 0 for an index outside the table.
    std::uint16_t count(int index) const
    {
        return valid(index) ? std::uint16_t(m_entries[std::size_t(index)].size()) : 0;
    }
    bool element(Element &value, int index, int position) const
    {
        if (!valid(index) || position < 0 || position >= int(m_entries[std::size_t(index)].size()))
            return false;
        value = m_entries[std::size_t(index)][std::size_t(position)];
        return true;
    }

protected:
    virtual bool loadStep() = 0;
    const IPluginAccess *access() const { return m_access; }
    void setEntry(int index, const Element *values, std::uint16_t count)
    {
        m_entries[std::size_t(index)].assign(values, values + count);
    }

private:
    static bool valid(int index) { return index >= 0 && index < Count; }

    const IPluginAccess *m_access;
    std::array<std::vector<Element>, std::size_t(Count)> m_entries;
};

} // namespace px::device
