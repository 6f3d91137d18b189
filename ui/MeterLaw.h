#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The level meters' law: how much of a bar of a given length a level (tenths of a decibel)
/// lights. About nothing at -60 dB, the whole bar at 0 dB, full above it.
class MeterLaw : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kFloor = -600;

    explicit MeterLaw(QObject *parent = nullptr);

    /// The lit width in whole pixels, 0 … length; 0 while the meter has no active device.
    Q_INVOKABLE static int barWidth(int level, int length, bool active = true);
};
