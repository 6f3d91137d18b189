#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// What presses and releases do to a round on/off button. Latching: one click toggles.
/// Momentary: on while held. Momentary with a minimum on-time: a short tap keeps it on for
/// `minimumOnTime` after the release. The button asks for a switch through `switchTo`; its owner
/// writes the parameter (or flips a local flag) and feeds the result back through `on`.
class RoundButtonLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(int minimumOnTime READ minimumOnTime WRITE setMinimumOnTime NOTIFY minimumOnTimeChanged)
    Q_PROPERTY(bool holding READ holding NOTIFY holdingChanged)

public:
    enum Mode { Latching, Momentary, MomentaryMinimumOnTime };
    Q_ENUM(Mode)

    explicit RoundButtonLogic(QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    bool on() const { return m_on; }
    void setOn(bool on);
    bool pressed() const { return m_pressed; }
    int minimumOnTime() const { return m_timer.interval(); }
    void setMinimumOnTime(int milliseconds);

    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    /// The press ended without a release on the button (the pointer left, the button went away).
    Q_INVOKABLE void cancel();
    /// Whether a minimum on-time is running.
    bool holding() const { return m_timer.isActive(); }

signals:
    void switchTo(bool on);
    void modeChanged();
    void onChanged();
    void pressedChanged();
    void minimumOnTimeChanged();
    void holdingChanged();

private:
    bool momentary() const { return m_mode != Latching; }
    void setPressed(bool pressed);
    void onTimerFired();
    void startHold();
    void stopHold();

    Mode m_mode = Latching;
    bool m_on = false;
    bool m_pressed = false;
    bool m_pressSwitchedOn = false;
    QTimer m_timer;
};
