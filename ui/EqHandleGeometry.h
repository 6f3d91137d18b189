#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class KQEQGraphCalc;

/// Where an EQ band's handle sits on the graph and where a drag may take it. Positions are the
/// handle's top-left corner in graph-area pixels (the handle is a square of twice the radius,
/// centred on the band's frequency and gain); the mapping is the calculator's own. The drag
/// limits follow the band's frequency and gain ranges, so that a handle can reach every value
/// and no other, wherever the pointer goes. The object also serves as the handle's circular
/// hit area (Item.containmentMask).
class EqHandleGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The KQEQGraphCalc whose mapping is used.
    Q_PROPERTY(QObject *calculator READ calculator WRITE setCalculator NOTIFY calculatorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The rectangle the handle's top-left corner may take; empty until ranges are known.
    Q_PROPERTY(QRectF limits READ limits NOTIFY limitsChanged)

public:
    explicit EqHandleGeometry(QObject *parent = nullptr);

    QObject *calculator() const;
    void setCalculator(QObject *calculator);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QRectF limits() const { return m_limits; }

    /// The band's frequency and gain ranges, in hertz and decibels.
    Q_INVOKABLE void setRanges(double frequencyMinimum, double frequencyMaximum, double gainMinimum,
                               double gainMaximum);
    /// The handle position for a frequency and a gain.
    Q_INVOKABLE QPointF positionFor(double frequency, double gain) const;
    /// Where a handle that was at `start` goes after the pointer travelled `travel`: within the
    /// limits, whatever the travel (a travel that is no number leaves it at start).
    Q_INVOKABLE QPointF dragTo(const QPointF &start, const QPointF &travel) const;
    /// The frequency (x) and gain (y) at the centre of a handle at `position`.
    Q_INVOKABLE QPointF valuesAt(const QPointF &position) const;
    /// The raw Q after an Alt-drag of (dx, dy) pixels from `startQ`: down raises it by one step
    /// a pixel and left raises it when the travel is mostly horizontal; within the range.
    Q_INVOKABLE static int draggedQ(int startQ, qreal dx, qreal dy, int minimum, int maximum);
    /// Whether a point of the handle (its own coordinates) is on its disc.
    Q_INVOKABLE bool contains(const QPointF &point) const;

signals:
    void calculatorChanged();
    void radiusChanged();
    void limitsChanged();

private:
    void updateLimits();

    QPointer<KQEQGraphCalc> m_calculator;
    qreal m_radius = 13.5;
    bool m_hasRanges = false;
    double m_frequencyMinimum = 0;
    double m_frequencyMaximum = 0;
    double m_gainMinimum = 0;
    double m_gainMaximum = 0;
    QRectF m_limits;
    bool m_limitsValid = false;
};
