#include "KQEQGraphCalc.h"

#include "EqBandDesigner.h"

#include <QPointF>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A response that reaches no finite level (a notch exactly on a grid point) is drawn at this
// depth, far off any canvas but still a point a canvas can hold.
constexpr double kResponseLimitDb = 300;

// Products of section ratios are folded into the logarithm before they could leave the range of
// a double.
constexpr double kFoldAbove = 1e150;
constexpr double kFoldBelow = 1e-150;

double clampedDb(double db)
{
    if (std::isnan(db))
        return -kResponseLimitDb;
    return std::clamp(db, -kResponseLimitDb, kResponseLimitDb);
}

} // namespace

KQEQGraphCalc::KQEQGraphCalc(QObject *parent) : KQGraphCalc(parent)
{
    m_filterType.fill(FilterNone);
    for (auto &params : m_params)
        params = {{F, 100.0}, {G, 20.0}, {Q, 1.0}};
    for (uint id = 0; id < kBands; ++id)
        m_bandIds.append(id);
    setXMapType(Logarithmic);
    setYMapType(Linear);
}

bool KQEQGraphCalc::setBandOnOff(int bandId, bool isBandOn)
{
    if (bandId < 0 || bandId > BandAll)
        return false;
    m_bandOn[bandId] = isBandOn;
    return true;
}

bool KQEQGraphCalc::setBandFilterType(int bandId, int filterType)
{
    if (bandId < 0 || bandId >= kBands)
        return false;
    m_filterType[bandId] = filterType;
    return true;
}

bool KQEQGraphCalc::setBandFilterParam(int bandId, int paramType, double paramVal)
{
    if (bandId < 0 || bandId >= kBands)
        return false;
    m_params[bandId].insert(paramType, paramVal);
    return true;
}

double KQEQGraphCalc::samplingRateHz(int samplingRate)
{
    switch (samplingRate) {
    case Rate44100Hz:
        return 44100;
    case Rate48000Hz:
        return 48000;
    case Rate88200Hz:
        return 88200;
    default:
        return 96000;
    }
}

QVector<double> KQEQGraphCalc::frequencyGrid(int n)
{
    QVector<double> grid(n, 0.0);
    if (n <= 2)
        return grid;
    const float exponent = 1.0f / float(n - 1);
    const double ratio = std::pow(1000.0, double(exponent));
    grid[0] = 20;
    for (int i = 1; i < n - 1; ++i)
        grid[i] = grid[i - 1] * ratio;
    grid[n - 1] = 20000;
    return grid;
}

QVector<double> KQEQGraphCalc::response(int bandId, const QVector<double> &frequencies) const
{
    const int n = frequencies.size();
    QVector<double> db(n, 0.0);

    // Coefficients once per band; the polynomials make each point a few multiplications.
    QVector<kq::SectionPolynomial> sections;
    const double fs = samplingRateHz(m_samplingRate);
    const int first = bandId == BandAll ? 0 : bandId;
    const int last = bandId == BandAll ? kBands - 1 : bandId;
    for (int b = first; b <= last; ++b) {
        if (!m_bandOn[b])
            continue;
        const QMap<int, double> &p = m_params[b];
        const kq::SectionList list = kq::EqBandDesigner::design(
            {m_filterType[b], p.value(F), p.value(G), p.value(Q)}, m_musicalType, fs);
        for (int s = 0; s < list.count; ++s)
            sections.append(kq::SectionPolynomial(list.sections[s]));
    }
    if (sections.isEmpty())
        return db;

    // The sum of the sections' levels is the level of the product of their power ratios, so each
    // point needs one logarithm whatever the number of bands.
    const double piOverFs = kPi / fs;
    for (int i = 0; i < n; ++i) {
        const double sine = std::sin(piOverFs * frequencies[i]);
        const double phi = 4 * sine * sine;
        double ratio = 1;
        double foldedDb = 0;
        for (const kq::SectionPolynomial &s : std::as_const(sections)) {
            ratio *= s.numerator(phi) / s.denominator(phi);
            const double magnitude = std::fabs(ratio);
            if ((magnitude > kFoldAbove || magnitude < kFoldBelow) && magnitude != 0) {
                foldedDb += 10 * std::log10(ratio);
                ratio = 1;
            }
        }
        db[i] = clampedDb(foldedDb + 10 * std::log10(ratio));
    }
    return db;
}

QVariantList KQEQGraphCalc::generateGraphPath(int bandId) const
{
    if (uint(bandId) > uint(BandAll))
        return {};
    const QVector<double> grid = frequencyGrid(xSampleCount());
    const QVector<double> db = response(bandId, grid);

    QVariantList points;
    points.reserve(grid.size());
    for (int i = 0; i < grid.size(); ++i)
        points.append(QPointF(canvasXFromFreq(grid[i]), canvasYFromGain(db[i])));
    return points;
}
