#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

/// The single game-effect button of a PX02, which stands for the unit's three slot flags at once:
/// it shows on while any of them is on. Switching it on turns slot A on when none is and makes A
/// the unit's current button; switching it off turns off each slot that is on, and only those.
/// The owner binds the flags to the unit's values and writes what `flagWrite` and
/// `currentButtonWrite` ask for.
class GameEffectSwitch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int flagA READ flagA WRITE setFlagA NOTIFY flagsChanged)
    Q_PROPERTY(int flagB READ flagB WRITE setFlagB NOTIFY flagsChanged)
    Q_PROPERTY(int flagC READ flagC WRITE setFlagC NOTIFY flagsChanged)
    Q_PROPERTY(bool on READ on NOTIFY onChanged)

public:
    explicit GameEffectSwitch(QObject *parent = nullptr);

    int flagA() const { return m_flags[0]; }
    int flagB() const { return m_flags[1]; }
    int flagC() const { return m_flags[2]; }
    void setFlagA(int value) { setFlag(0, value); }
    void setFlagB(int value) { setFlag(1, value); }
    void setFlagC(int value) { setFlag(2, value); }
    bool on() const { return m_on; }

    /// The user switched the button.
    Q_INVOKABLE void switchTo(bool on);
    /// Takes the shown state from the flags again and makes A the unit's current button (the
    /// panel's first initialisation).
    Q_INVOKABLE void settle();
    /// Shows the button off whatever the flags say, until a flag changes or the user switches it
    /// (the unit has gone away).
    Q_INVOKABLE void showOff();

signals:
    /// Slot 0, 1 or 2 (A, B, C) is to take `value`.
    void flagWrite(int slot, int value);
    /// The unit's current game-effect button is to take `value` (0 is A).
    void currentButtonWrite(int value);
    void flagsChanged();
    void onChanged();

private:
    void setFlag(int slot, int value);
    bool anyFlagOn() const;
    void setOn(bool on);

    std::array<int, 3> m_flags{};
    bool m_on = false;
};
