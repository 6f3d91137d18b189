#pragma once

#include "IPluginAccess.h"

#include <array>
#include <cstdint>
#include <vector>

namespace px::device {

/// Resolved device addresses by the application's index: per entry an element base (−1 when the
/// device lacks it), a channel count and one sub-value count per channel.
template <int Count>
class TIdContainer
{
public:
    explicit TIdContainer(const IPluginAccess *access) : m_access(access) {}
    virtual ~TIdContainer() = default;

    /// Resolves every entry against the plug-in; true when at least one resolved.
    bool load()
    {
        clear();
        for (Entry &entry : m_entries)
            entry = Entry{};
        if (!m_access || !m_access->plugin() || !m_access->specTables())
            return false;
        return loadStep();
    }
    /// Frees the sub-count arrays; the entries keep their element.
    void clear()
    {
        for (Entry &entry : m_entries)
            entry.subCounts.clear();
    }
    bool elementBase(std::int16_t &base, int index) const
    {
        if (!valid(index) || m_entries[std::size_t(index)].base < 0)
            return false;
        base = m_entries[std::size_t(index)].base;
        return true;
    }
    bool channelCount(std::int16_t &count, int index) const
    {
        if (!valid(index) || m_entries[std::size_t(index)].base < 0)
            return false;
        count = std::int16_t(m_entries[std::size_t(index)].channels);
        return true;
    }
    bool subCount(std::int16_t &count, int index, int channel) const
    {
        if (!valid(index))
            return false;
        const Entry &entry = m_entries[std::size_t(index)];
        if (entry.subCounts.empty() || channel < 0 || channel >= int(entry.channels))
            return false;
        count = std::int16_t(entry.subCounts[std::size_t(channel)]);
        return true;
    }
    void setEntry(int index, std::int16_t base, std::uint16_t count, const std::uint16_t *counts)
    {
        if (!valid(index))
            return;
        setCounts(index, count, counts);
        m_entries[std::size_t(index)].base = base;
    }
    void setCounts(int index, std::uint16_t count, const std::uint16_t *counts)
    {
        if (!valid(index))
            return;
        Entry &entry = m_entries[std::size_t(index)];
        entry.channels = count;
        entry.subCounts.assign(counts, counts + (counts ? count : 0));
    }

protected:
    /// The per-kind resolution that load() runs.
    virtual bool loadStep() = 0;
    const IPluginAccess *access() const { return m_access; }

private:
    struct Entry
    {
        std::int16_t base = -1;
        std::uint16_t channels = 0;
        std::vector<std::uint16_t> subCounts;
    };
    static bool valid(int index) { return index >= 0 && index < Count; }

    const IPluginAccess *m_access;
    std::array<Entry, std::size_t(Count)> m_entries{};
};

} // namespace px::device
