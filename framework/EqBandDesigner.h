#pragma once

#include "BiquadSection.h"

namespace kq {

/// The parameters of one EQ band, as the graph calculator holds them.
struct EqBand
{
    int filterType;
    double frequency;
    double gain;
    double q;
};

/// The cascade of at most two sections that models one band.
struct SectionList
{
    BiquadSection sections[2];
    int count = 0;

    void append(const BiquadSection &s) { sections[count++] = s; }
};

/// Designs the sections of an EQ band in one of the four musical families at a sampling rate.
class EqBandDesigner
{
public:
    static SectionList design(const EqBand &band, int musicalType, double samplingRateHz);

    // The individual designs, public for the tests.
    static double legacyExp(double x);
    static BiquadSection musicalPeak(int musicalType, double f, double g, double q, double fs);
    static BiquadSection musicalShelf(bool high, int musicalType, double f, double g, double q, double fs);
    static double frequencyWeight(double x, double v1, double f1, double v2, double f2);
};

} // namespace kq
