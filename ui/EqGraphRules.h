#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The fixed rules of the EQ edit screens: which filter each band is drawn as, and how strongly
/// each grid line of the response graph is drawn.
class EqGraphRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EqGraphRules(QObject *parent = nullptr);

    /// The calculator's filter type (KQEQGraphCalc::FilterType) of band `band` (0-based) of an
    /// EQ of `bandCount` bands whose shape parameter reads `shape` (0 bell, 1 shelf; 0 when the
    /// band has none). Four bands: the outer bands are shelves when their shape says so, the
    /// inner ones peaks. Ten bands: band 1 is a low shelf, band 10 a high shelf, band 4 a peak,
    /// whatever their shapes say; the others take the shape as the filter type.
    Q_INVOKABLE static int filterType(int band, int bandCount, int shape);

    /// The opacity of a grid line: vertical lines by their frequency (hertz), horizontal ones by
    /// their gain (decibels). The decade lines and the ends stand out; 0 dB is solid.
    Q_INVOKABLE static double gridOpacity(bool vertical, double value);
};
