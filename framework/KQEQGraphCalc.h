/*
 * Presents the general graph calculator as an equaliser plot: X is read as frequency and Y as
 * gain, while ranges, canvas mapping and grid lines stay in the base class. QML sets the ranges
 * and canvas size, then the switch, filter type and parameters of each band, and asks for a path
 * as a list. The settings sit in fixed-size arrays for ten bands, beside one sampling rate and one
 * musical type for the whole object.
 */
#pragma once

#include "KQGraphCalc.h"

#include <QMap>
#include <QtQml/qqmlregistration.h>

#include <array>

/// Frequency-response curves of a parametric EQ of up to ten bands, as canvas points.
class KQEQGraphCalc : public KQGraphCalc
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double freqMin READ freqMin WRITE setGraphXMin NOTIFY graphXMinChanged)
    Q_PROPERTY(double freqMax READ freqMax WRITE setGraphXMax NOTIFY graphXMaxChanged)
    Q_PROPERTY(double gainMin READ gainMin WRITE setGraphYMin NOTIFY graphYMinChanged)
    Q_PROPERTY(double gainMax READ gainMax WRITE setGraphYMax NOTIFY graphYMaxChanged)
    Q_PROPERTY(QVariantList bandIds READ bandIds NOTIFY bandIdsChanged)

public:
    // Band1 to Band10 run from 0 to 9, so they can index the per-band arrays directly. BandAll is
    // 10, one past the last band, and is out of range for an array of kBands entries.
    enum BandID {
        InvalidBandID = -1,
        Band1, Band2, Band3, Band4, Band5, Band6, Band7, Band8, Band9, Band10,
        BandAll,
        NumberOfBandIDs
    };
    Q_ENUM(BandID)

    enum FilterType {
        InvalidFilterType = -1,
        PEQ, BandPass, LowShelf, HighShelf,
        HPF_6dBSlope, HPF_12dBSlope, HPF_18dBSlope, HPF_24dBSlope,
        LPF_6dBSlope, LPF_12dBSlope,
        FilterNone,
        NumberOfFilterTypes
    };
    Q_ENUM(FilterType)

    enum ParamType { InvalidParamType = -1, F, G, Q, NumberOfParamTypes };
    Q_ENUM(ParamType)

    enum SamplingRate {
        InvalidSamplingRate = -1,
        Rate44100Hz, Rate48000Hz, Rate88200Hz, Rate96000Hz,
        NumberOfSamplingRates
    };
    Q_ENUM(SamplingRate)

    enum MusicalType { InvalidSMusicalType = -1, Precise, Aggressive, Smooth, Legacy, NumberOfMusicalTypes };
    Q_ENUM(MusicalType)

    explicit KQEQGraphCalc(QObject *parent = nullptr);

    // The range has no storage here: these getters and the property setters all work on the base
    // class's bounds, so both classes see one value and share the change signals.
    double freqMin() const { return graphXMin(); }
    double freqMax() const { return graphXMax(); }
    double gainMin() const { return graphYMin(); }
    double gainMax() const { return graphYMax(); }
    QVariantList bandIds() const { return m_bandIds; }

    Q_INVOKABLE double canvasXFromFreq(double freq) const { return canvasXFromValue(freq); }
    Q_INVOKABLE double canvasYFromGain(double gain) const { return canvasYFromValue(gain); }
    Q_INVOKABLE double freqFromCanvasX(double canvasX) const { return xValueFromCanvas(canvasX); }
    Q_INVOKABLE double gainFromCanvasY(double canvasY) const { return yValueFromCanvas(canvasY); }

    Q_INVOKABLE bool setBandOnOff(int bandId, bool isBandOn);
    Q_INVOKABLE bool setBandFilterType(int bandId, int filterType);
    Q_INVOKABLE bool setBandFilterParam(int bandId, int paramType, double paramVal);
    // Takes a SamplingRate value, not hertz: 1 means 48000 Hz. No signal goes out, so this call
    // alone makes no QML binding evaluate again.
    Q_INVOKABLE void setSamplingRate(int samplingRate) { m_samplingRate = samplingRate; }
    Q_INVOKABLE void setMusicalType(int musicalType) { m_musicalType = musicalType; }

    /// One point per canvas pixel, from 20 Hz to 20 kHz: one band's response or, for BandAll, the sum.
    Q_INVOKABLE QVariantList generateGraphPath(int bandId) const;

    // Hides the base method to supply default arguments, which differ by axis: 1000 is labelled
    // "1k" on X but "1000" on Y. The call must stay qualified with the base class, or it would
    // call itself.
    Q_INVOKABLE QVariantList xScaleLines(const QVariant &interval, bool dispMinus = false,
                                         bool dispPlus = false, bool useUnitPrefix = true) const
    {
        return KQGraphCalc::xScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
    }
    Q_INVOKABLE QVariantList yScaleLines(const QVariant &interval, bool dispMinus = false,
                                         bool dispPlus = false, bool useUnitPrefix = false) const
    {
        return KQGraphCalc::yScaleLines(interval, dispMinus, dispPlus, useUnitPrefix);
    }

    /// The sampling rate in hertz that a SamplingRate value stands for.
    static double samplingRateHz(int samplingRate);

    /// The response of one band (0 … 9) or of all bands in dB at the given frequencies.
    QVector<double> response(int bandId, const QVector<double> &frequencies) const;

    /// The path's frequency grid of n points: 20 Hz to 20 kHz in equal ratios.
    static QVector<double> frequencyGrid(int n);

signals:
    void bandIdsChanged();

private:
    static constexpr int kBands = 10;

    // One entry more than there are bands, which leaves index 10 for BandAll. The braces start
    // every switch as off.
    std::array<bool, kBands + 1> m_bandOn{};
    // Has no initializer, so the elements are indeterminate until the constructor fills them.
    std::array<int, kBands> m_filterType;
    std::array<QMap<int, double>, kBands> m_params;
    int m_samplingRate = Rate96000Hz;
    int m_musicalType = Legacy;
    QVariantList m_bandIds;
};
