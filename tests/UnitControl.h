#pragma once

#include <QObject>
#include <QVariantMap>

class VirtualUnitProcess;

/// A virtual unit as QML test documents see it: what it holds (its control channel's dump is
/// the truth) and the control commands (knobs, meters, plugging, faults).
class UnitControl : public QObject
{
    Q_OBJECT

public:
    explicit UnitControl(VirtualUnitProcess &unit, QObject *parent = nullptr);

    /// The current value of a parameter, sub-value `sub` (0 for single-valued ones).
    Q_INVOKABLE int current(const QString &tag, int sub = 0);
    /// The value the unit keeps stored (what a save wrote).
    Q_INVOKABLE int stored(const QString &tag, int sub = 0);
    /// Sends one control command; true when the unit answered "ok".
    Q_INVOKABLE bool command(const QVariantMap &command);

private:
    int valueIn(const QString &part, const QString &tag, int sub);

    VirtualUnitProcess &m_unit;
};
