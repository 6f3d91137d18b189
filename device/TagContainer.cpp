/*
 * Packs an address into one 32-bit key and keeps the address beside it, so that resolve() looks
 * the parts up instead of unpacking the key.
 */
#include "TagContainer.h"

std::int32_t TagContainer::keyOf(std::uint8_t kind, std::uint16_t index, std::uint16_t channel, std::uint16_t sub)
{
    // Added without masking, as the key is defined; unsigned, so that kind 8 cannot overflow.
    return std::int32_t(((std::uint32_t(kind) * 4096u + index) * 256u + channel) * 256u + sub);
}

bool TagContainer::registerKey(std::uint16_t index, std::uint16_t channel, std::uint16_t sub, std::int32_t &key)
{
    // Delivered even when the key is refused below.
    key = keyOf(m_kind, index, channel, sub);
    if (m_addresses.contains(key))
        return false;
    m_addresses.insert(key, Address{index, channel, sub});
    return true;
}

bool TagContainer::resolve(std::int32_t key, std::uint16_t &index, std::uint16_t &channel, std::uint16_t &sub) const
{
    // Kinds are single bits from bit 28 up, so a Status key such as 0x40070200 gives 0 against
    // Parameter's 0x10000000.
    if ((std::uint32_t(key) & (std::uint32_t(m_kind) << 28)) == 0)
        return false;
    const auto it = m_addresses.constFind(key);
    if (it == m_addresses.cend())
        return false;
    index = it->index;
    channel = it->channel;
    sub = it->sub;
    return true;
}
