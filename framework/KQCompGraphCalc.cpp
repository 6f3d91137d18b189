/*
 * Computes a compressor's output level from stored parameters and samples it across the x axis
 * into canvas points. Setting a parameter only stores it, so the path must be generated again to
 * show the change.
 */
#include "KQCompGraphCalc.h"

#include <QPointF>

#include <algorithm>

KQCompGraphCalc::KQCompGraphCalc(QObject *parent) : KQGraphCalc(parent)
{
    setXMapType(Linear);
    setYMapType(Linear);
}

bool KQCompGraphCalc::setCompParam(int type, double value)
{
    if (type < Threshold || type > Gain)
        return false;
    m_params.insert(type, value);
    return true;
}

double KQCompGraphCalc::output(double x) const
{
    const double threshold = m_params.value(Threshold);
    // Ratio is the share of the level above threshold that is taken away.
    const double slope = std::clamp(m_params.value(Ratio), 0.0, 1.0);
    const double knee = m_params.value(Knee);
    const double makeUp = m_params.value(Gain);

    // A negative knee yields 0 without make-up gain.
    if (knee < 0)
        return 0;
    double y;
    if (knee == 0) {
        y = x > threshold ? x - slope * (x - threshold) : x;
    } else {
        // A quadratic blend from threshold - knee to threshold + knee.
        const double c = (x - threshold) / knee;
        // The blend meets both lines: with threshold -20, knee 10 and slope 0.5, an input of -10
        // gives c = 1 and -10 - 5 = -15, the same as the straight part above.
        if (c < -1)
            y = x;
        else if (c < 1)
            y = x - 0.25 * knee * slope * (c + 1) * (c + 1);
        else
            y = x - slope * (x - threshold);
    }
    return y + makeUp;
}

QVariantList KQCompGraphCalc::generateGraphPath() const
{
    const QVector<double> inputs = xSamples();
    QVariantList points;
    points.reserve(inputs.size());
    for (double input : inputs)
        points.append(QPointF(canvasXFromInput(input), canvasYFromOutput(output(input))));
    return points;
}
