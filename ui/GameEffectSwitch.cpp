#include "GameEffectSwitch.h"

#include <algorithm>

GameEffectSwitch::GameEffectSwitch(QObject *parent) : QObject(parent) {}

void GameEffectSwitch::setFlag(int slot, int value)
{
    if (m_flags[slot] == value)
        return;
    m_flags[slot] = value;
    emit flagsChanged();
    setOn(anyFlagOn());
}

bool GameEffectSwitch::anyFlagOn() const
{
    return std::any_of(m_flags.begin(), m_flags.end(), [](int flag) { return flag != 0; });
}

void GameEffectSwitch::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged();
}

void GameEffectSwitch::switchTo(bool on)
{
    // Shown at once; the unit's echo of the writes below confirms it.
    setOn(on);
    if (on) {
        // A slot that is already on stays the one in use.
        if (!anyFlagOn())
            emit flagWrite(0, 1);
        emit currentButtonWrite(0);
        return;
    }
    // Copy first: an owner that writes synchronously may feed the flags back while we loop.
    const std::array<int, 3> flags = m_flags;
    for (int slot = 0; slot < int(flags.size()); ++slot) {
        if (flags[slot] != 0)
            emit flagWrite(slot, 0);
    }
}

void GameEffectSwitch::settle()
{
    setOn(anyFlagOn());
    emit currentButtonWrite(0);
}

void GameEffectSwitch::showOff()
{
    setOn(false);
}
