#pragma once

#include <QHash>

#include <cstdint>

/// The addresses behind the keys of one controller's values: key → (index, channel, sub).
class TagContainer
{
public:
    /// Value kinds.
    enum Kind : std::uint8_t { Parameter = 1, Meter = 2, Status = 4 };

    explicit TagContainer(Kind kind) : m_kind(kind) {}

    /// ((kind × 4096 + index) × 256 + channel) × 256 + sub.
    static std::int32_t keyOf(std::uint8_t kind, std::uint16_t index, std::uint16_t channel, std::uint16_t sub);

    Kind kind() const { return m_kind; }
    /// Registers an address and delivers its key; false (keeping the first entry) when the key is
    /// already there.
    bool registerKey(std::uint16_t index, std::uint16_t channel, std::uint16_t sub, std::int32_t &key);
    /// The address of a key; false for a key of another kind or one not registered.
    bool resolve(std::int32_t key, std::uint16_t &index, std::uint16_t &channel, std::uint16_t &sub) const;

private:
    struct Address
    {
        std::uint16_t index;
        std::uint16_t channel;
        std::uint16_t sub;
    };

    Kind m_kind;
    QHash<std::int32_t, Address> m_addresses;
};
