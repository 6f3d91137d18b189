#pragma once

#include "GraphAxis.h"

#include <QObject>
#include <QVariant>
#include <QVector>

/// Common base of the curve calculators: axis ranges, canvas size, value/canvas mappings, grid lines.
class KQGraphCalc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double canvasWidth READ canvasWidth WRITE setCanvasWidth NOTIFY canvasWidthChanged)
    Q_PROPERTY(double canvasHeight READ canvasHeight WRITE setCanvasHeight NOTIFY canvasHeightChanged)

public:
    enum MapType { Linear = kq::GraphAxis::Linear, Logarithmic = kq::GraphAxis::Logarithmic };
    Q_ENUM(MapType)

    explicit KQGraphCalc(QObject *parent = nullptr);

    double canvasWidth() const { return m_x.length(); }
    double canvasHeight() const { return m_y.length(); }

    /// Grid lines along an axis: a number selects linear steps, a script array the leading digits
    /// of a logarithmic grid. Each line is a map with "pos" (canvas) and "label".
    Q_INVOKABLE QVariantList xScaleLines(const QVariant &interval, bool dispMinus, bool dispPlus,
                                         bool useUnitPrefix) const;
    Q_INVOKABLE QVariantList yScaleLines(const QVariant &interval, bool dispMinus, bool dispPlus,
                                         bool useUnitPrefix) const;

    /// The text of a grid label.
    static QString formatLabel(double value, bool dispMinus, bool dispPlus, bool useUnitPrefix);

signals:
    void graphScaleChanged();
    void canvasWidthChanged();
    void canvasHeightChanged();
    void graphXMinChanged();
    void graphXMaxChanged();
    void graphYMaxChanged();
    void graphYMinChanged();

public slots:
    void setGraphXMin(double value);
    void setGraphXMax(double value);
    void setGraphYMin(double value);
    void setGraphYMax(double value);
    void setCanvasWidth(double width);
    void setCanvasHeight(double height);
    void setXMapType(int mapType);
    void setYMapType(int mapType);

protected:
    double graphXMin() const { return m_graphXMin; }
    double graphXMax() const { return m_graphXMax; }
    double graphYMin() const { return m_graphYMin; }
    double graphYMax() const { return m_graphYMax; }

    double canvasXFromValue(double value) const { return m_x.toCanvas(value); }
    double canvasYFromValue(double value) const { return m_y.toCanvas(value); }
    double xValueFromCanvas(double position) const { return m_x.fromCanvas(position); }
    double yValueFromCanvas(double position) const { return m_y.fromCanvas(position); }

    /// X values at every whole canvas pixel from 0 to the width, both ends included.
    QVector<double> xSamples() const;
    /// The number of X samples, without computing them.
    int xSampleCount() const;

private:
    static bool storeBound(double &bound, double value, kq::GraphAxis &axis, const double &min,
                           const double &max);
    static QVariantList scaleLines(const kq::GraphAxis &axis, const QVariant &interval, bool dispMinus,
                                   bool dispPlus, bool useUnitPrefix);
    static QVector<double> linearSteps(const kq::GraphAxis &axis, double step);
    static QVector<double> leadingDigits(const kq::GraphAxis &axis, const QVariantList &digits);

    double m_graphXMin = 0;
    double m_graphXMax = 0;
    double m_graphYMin = 0;
    double m_graphYMax = 0;
    kq::GraphAxis m_x;
    kq::GraphAxis m_y;
};
