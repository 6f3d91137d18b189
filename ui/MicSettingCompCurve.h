#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The mic compressor's transfer curve from what the unit holds: the unit gives the threshold and
/// make-up gain in decibels, the ratio as n:1 and the knee in steps; the curve calculator takes
/// the fraction of the level above the threshold that is removed and the knee's half-width in
/// decibels.
class MicSettingCompCurve : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Decibels of knee half-width per knee step of the unit.
    static constexpr double kKneeDbPerStep = 2.0;

    explicit MicSettingCompCurve(QObject *parent = nullptr);

    /// 1 − 1/n for a ratio n:1 (0 for n ≤ 1 or a ratio that is not a number; 1 for ∞).
    Q_INVOKABLE static double removedFraction(double ratio);
    /// The knee's half-width in decibels (0 for negative or unreadable steps).
    Q_INVOKABLE static double kneeWidth(double kneeSteps);
    /// Gives a `KQCompGraphCalc` the unit's values and returns its curve; empty when `calc` is not
    /// a compressor calculator.
    Q_INVOKABLE static QVariantList path(QObject *calc, double thresholdDb, double ratio, double kneeSteps,
                                         double gainDb);
};
