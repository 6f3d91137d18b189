#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Turns wheel angle deltas into whole value steps: one notch (120) is one step, and the smaller
/// deltas of a smooth wheel add up until they make one. A turn the other way starts afresh.
class WheelStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int accumulated READ accumulated NOTIFY accumulatedChanged)

public:
    static constexpr int kNotch = 120;

    explicit WheelStepper(QObject *parent = nullptr);

    int accumulated() const { return m_accumulated; }

    /// Adds a delta and returns the whole steps it completes (negative downwards); the rest is
    /// kept for the next delta.
    Q_INVOKABLE int take(int angleDelta);
    Q_INVOKABLE void reset();

signals:
    void accumulatedChanged();

private:
    int m_accumulated = 0;
};
