#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

/// The unit's game effect slots (one per GAME EFFECT button: three on a PX01, one on a PX02) as
/// the game effect view sees them: which slot is active (the first that is on; every slot
/// parameter is edited on it) and which slot has just switched on or off.
///
/// The owner feeds the three slot flags and says whether they are the unit's (`bound`): while
/// they are not (no unit, or a unit just adopted and not yet re-selected) changes are taken
/// silently, so that a unit coming or going never looks like a button being pressed.
class GameFxSlots : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int flagA READ flagA WRITE setFlagA NOTIFY flagsChanged)
    Q_PROPERTY(int flagB READ flagB WRITE setFlagB NOTIFY flagsChanged)
    Q_PROPERTY(int flagC READ flagC WRITE setFlagC NOTIFY flagsChanged)
    /// 3 on a PX01, 1 on a PX02 (its other flags never count).
    Q_PROPERTY(int slotCount READ slotCount WRITE setSlotCount NOTIFY flagsChanged)
    Q_PROPERTY(bool bound READ bound WRITE setBound NOTIFY boundChanged)
    /// The first slot that is on, or -1.
    Q_PROPERTY(int activeSlot READ activeSlot NOTIFY activeSlotChanged)
    Q_PROPERTY(bool anyOn READ anyOn NOTIFY activeSlotChanged)

public:
    explicit GameFxSlots(QObject *parent = nullptr);

    int flagA() const { return m_flags[0]; }
    int flagB() const { return m_flags[1]; }
    int flagC() const { return m_flags[2]; }
    void setFlagA(int value) { setFlag(0, value); }
    void setFlagB(int value) { setFlag(1, value); }
    void setFlagC(int value) { setFlag(2, value); }
    int slotCount() const { return m_slotCount; }
    void setSlotCount(int count);
    bool bound() const { return m_bound; }
    void setBound(bool bound);
    int activeSlot() const { return m_active; }
    bool anyOn() const { return m_active >= 0; }

    /// Whether slot `slot` is on (false outside the model's slots).
    Q_INVOKABLE bool isOn(int slot) const;
    /// The name line of a slot: "1 : name" … "3 : name" on a PX01, the bare name on a PX02 and
    /// without a slot.
    Q_INVOKABLE static QString numberedName(int slot, const QString &name, bool px02);

signals:
    void flagsChanged();
    void boundChanged();
    void activeSlotChanged();
    /// Slot `slot` was off and is on now (the user, the unit, the home view or a shortcut).
    void switchedOn(int slot);
    /// Slot `slot` was on and is off now.
    void switchedOff(int slot);
    /// The last slot that was on switched off.
    void allSwitchedOff();

private:
    void setFlag(int slot, int value);
    int firstOn() const;
    void settle(bool report, int changedSlot, bool wasOn);

    std::array<int, 3> m_flags{};
    int m_slotCount = 3;
    bool m_bound = false;
    int m_active = -1;
};
