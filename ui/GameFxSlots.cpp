/*
 * Keeps the slot flags and derives the active slot from them. Every effective change to a flag,
 * the slot count or the binding ends in settle(), which updates the active slot and then, for
 * reported flag changes only, announces the switch.
 */
#include "GameFxSlots.h"

#include <algorithm>

GameFxSlots::GameFxSlots(QObject *parent) : QObject(parent) {}

void GameFxSlots::setSlotCount(int count)
{
    count = std::clamp(count, 1, 3);
    if (count == m_slotCount)
        return;
    m_slotCount = count;
    emit flagsChanged();
    // A model change is a unit change: nothing was pressed.
    settle(false, -1, false);
}

void GameFxSlots::setBound(bool bound)
{
    if (bound == m_bound)
        return;
    m_bound = bound;
    emit boundChanged();
    settle(false, -1, false);
}

bool GameFxSlots::isOn(int slot) const
{
    return slot >= 0 && slot < m_slotCount && m_flags[std::size_t(slot)] != 0;
}

int GameFxSlots::firstOn() const
{
    for (int slot = 0; slot < m_slotCount; ++slot) {
        if (m_flags[std::size_t(slot)] != 0)
            return slot;
    }
    return -1;
}

void GameFxSlots::setFlag(int slot, int value)
{
    if (m_flags[std::size_t(slot)] == value)
        return;
    // Must be read before the write, since settle() compares it with the new state.
    const bool wasOn = isOn(slot);
    m_flags[std::size_t(slot)] = value;
    emit flagsChanged();
    // While unbound, or for a slot beyond the count, the active slot is still refreshed but no
    // switch is announced.
    settle(m_bound && slot < m_slotCount, slot, wasOn);
}

void GameFxSlots::settle(bool report, int changedSlot, bool wasOn)
{
    const int previous = m_active;
    m_active = firstOn();
    // The active slot is known before anyone hears of the switch.
    if (m_active != previous)
        emit activeSlotChanged();
    // A flag going from 1 to 2 changes value but stays on, so no switch is announced.
    if (!report || isOn(changedSlot) == wasOn)
        return;
    if (isOn(changedSlot)) {
        emit switchedOn(changedSlot);
        return;
    }
    emit switchedOff(changedSlot);
    if (previous >= 0 && m_active < 0)
        emit allSwitchedOff();
}

QString GameFxSlots::numberedName(int slot, const QString &name, bool px02)
{
    if (px02 || slot < 0 || slot > 2)
        return name;
    return QString::number(slot + 1) + QStringLiteral(" : ") + name;
}
