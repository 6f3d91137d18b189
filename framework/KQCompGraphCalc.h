/*
 * Gives QML a compressor curve under input and output names, while the axes, mapping and sampling
 * come from KQGraphCalc. The caller sets the ranges and parameters, then asks for the path.
 */
#pragma once

#include "KQGraphCalc.h"

#include <QMap>
#include <QtQml/qqmlregistration.h>

/// The static transfer curve of a compressor (output level against input level) as canvas points.
class KQCompGraphCalc : public KQGraphCalc
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double inputMin READ inputMin WRITE setGraphXMin NOTIFY graphXMinChanged)
    Q_PROPERTY(double inputMax READ inputMax WRITE setGraphXMax NOTIFY graphXMaxChanged)
    Q_PROPERTY(double outputMin READ outputMin WRITE setGraphYMin NOTIFY graphYMinChanged)
    Q_PROPERTY(double outputMax READ outputMax WRITE setGraphYMax NOTIFY graphYMaxChanged)

public:
    // setCompParam accepts Threshold to Gain as a range, so a new parameter must lie between them
    // or that check must change.
    enum ParamType { Threshold, Ratio, Knee, Gain, NumberOfParamTypes };
    Q_ENUM(ParamType)

    explicit KQCompGraphCalc(QObject *parent = nullptr);

    // Input is the x axis and output the y axis; these only rename the base class's values.
    double inputMin() const { return graphXMin(); }
    double inputMax() const { return graphXMax(); }
    double outputMin() const { return graphYMin(); }
    double outputMax() const { return graphYMax(); }

    Q_INVOKABLE double canvasXFromInput(double input) const { return canvasXFromValue(input); }
    Q_INVOKABLE double canvasYFromOutput(double output) const { return canvasYFromValue(output); }
    Q_INVOKABLE double inputFromCanvasX(double canvasX) const { return xValueFromCanvas(canvasX); }
    Q_INVOKABLE double outputFromCanvasY(double canvasY) const { return yValueFromCanvas(canvasY); }

    // Returns false and stores nothing for an unknown type; no signal is emitted either way.
    Q_INVOKABLE bool setCompParam(int type, double value);
    Q_INVOKABLE QVariantList generateGraphPath() const;

    // Hides the base method of the same name in order to make it invokable from QML with default
    // arguments.
    Q_INVOKABLE QVariantList xScaleLines(const QVariant &interval, bool dispMinus = true,
                                         bool dispPlus = true, bool useUnitPrefix = false) const
    {
        return KQGraphCalc::xScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
    }
    Q_INVOKABLE QVariantList yScaleLines(const QVariant &interval, bool dispMinus = true,
                                         bool dispPlus = true, bool useUnitPrefix = false) const
    {
        return KQGraphCalc::yScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
    }

    /// The output level for an input level under the current parameters.
    double output(double input) const;

private:
    // With these defaults the curve is the straight line output = input.
    QMap<int, double> m_params{{Threshold, 0.0}, {Ratio, 0.0}, {Knee, 0.0}, {Gain, 0.0}};
};
