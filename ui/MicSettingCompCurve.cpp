/*
 * Converts the unit's compressor settings to the curve calculator's terms and returns the path it
 * generates. path() overwrites the four parameters of the calculator it is given, so they keep
 * these values after the call.
 */
#include "MicSettingCompCurve.h"

#include "KQCompGraphCalc.h"

#include <cmath>

MicSettingCompCurve::MicSettingCompCurve(QObject *parent) : QObject(parent) {}

double MicSettingCompCurve::removedFraction(double ratio)
{
    // NaN fails every comparison and needs its own test. A ratio of 4 gives 1 - 1/4 = 0.75.
    if (std::isnan(ratio) || ratio <= 1.0)
        return 0.0;
    if (std::isinf(ratio))
        return 1.0;
    return 1.0 - 1.0 / ratio;
}

double MicSettingCompCurve::kneeWidth(double kneeSteps)
{
    // A negative knee would flatten the whole curve to 0 dB in the calculator.
    if (!std::isfinite(kneeSteps) || kneeSteps <= 0.0)
        return 0.0;
    return kneeSteps * kKneeDbPerStep;
}

QVariantList MicSettingCompCurve::path(QObject *calc, double thresholdDb, double ratio, double kneeSteps,
                                       double gainDb)
{
    auto *comp = qobject_cast<KQCompGraphCalc *>(calc);
    if (!comp)
        return {};
    // A threshold or gain that is not finite is drawn as 0 dB.
    comp->setCompParam(KQCompGraphCalc::Threshold, std::isfinite(thresholdDb) ? thresholdDb : 0.0);
    comp->setCompParam(KQCompGraphCalc::Ratio, removedFraction(ratio));
    comp->setCompParam(KQCompGraphCalc::Knee, kneeWidth(kneeSteps));
    comp->setCompParam(KQCompGraphCalc::Gain, std::isfinite(gainDb) ? gainDb : 0.0);
    return comp->generateGraphPath();
}
