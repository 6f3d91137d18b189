/*
 * Turns one band's type, frequency, gain and Q into at most two biquad sections whose responses
 * multiply. design clamps the inputs, derives k = tan(π·f/fs) and picks either a closed-form
 * legacy design or one of the musical designs, which build a boost from |g| and invert it for a
 * cut. Nothing here keeps state between calls; the tables are constant. Bad intermediate values
 * travel on as NaN or infinity until orIdentity replaces the section with a flat one.
 */
#include "EqBandDesigner.h"

#include "KQEQGraphCalc.h"

#include <algorithm>
#include <cmath>

namespace kq {

namespace {

constexpr double kPi = 3.14159265358979323846;
// An absolute threshold, not a relative one, for divisors that count as zero.
constexpr double kTiny = 1e-15;

// The fixed Q values of the high- and low-pass slopes are single-precision constants.
const double kButterworthQ = double(0.707106f);
const double kFourthOrderQ1 = double(0.541196f);
const double kFourthOrderQ2 = double(1.306563f);

bool tiny(double v)
{
    // NaN compares false, so it passes these guards and is left for orIdentity to catch.
    return std::fabs(v) < kTiny;
}

BiquadSection normalised(double b0, double b1, double b2, double a1, double a2, double a0)
{
    // Scales the section so that a0 becomes 1 and drops it. Note that a0 is the last argument, and
    // must not be zero.
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// Bilinear-transform designs of the legacy family; K = tan(π·F/fs).
BiquadSection legacyPeak(double k, double v, double q, double g)
{
    if (g == 0)
        return BiquadSection::identity();
    const double k2 = k * k;
    // The gain at the centre is v. With k = 1, q = 1, v = 2 the section is 4/3 over 1 + z^-2/3,
    // and at fs/4, where z^-2 = -1, that gives (4/3)/(2/3) = 2. The cut below swaps numerator and
    // denominator, so ±g are exact mirror images.
    if (g > 0)
        return normalised(1 + v * k / q + k2, 2 * (k2 - 1), 1 - v * k / q + k2, 2 * (k2 - 1),
                          1 - k / q + k2, 1 + k / q + k2);
    return normalised(1 + k / q + k2, 2 * (k2 - 1), 1 - k / q + k2, 2 * (k2 - 1), 1 - v * k / q + k2,
                      1 + v * k / q + k2);
}

BiquadSection legacyBandPass(double k, double q, double g)
{
    const double k2 = k * k;
    // Only the sign of the gain matters: zero or above gives a band-pass with unity gain at its
    // centre, below zero a notch with a null there.
    if (g >= 0)
        return normalised(k / q, 0, -k / q, 2 * (k2 - 1), 1 - k / q + k2, 1 + k / q + k2);
    return normalised(1 + k2, 2 * (k2 - 1), 1 + k2, 2 * (k2 - 1), 1 - k / q + k2, 1 + k / q + k2);
}

BiquadSection legacyLowShelf(double k, double v, double g)
{
    if (g == 0)
        return BiquadSection::identity();
    const double k2 = k * k;
    const double sv = std::sqrt(v);
    // At DC the coefficients sum to 4·v·k2 over 4·k2, a gain of v; at Nyquist they give 4 over 4,
    // a gain of 1. The cut is the reciprocal, since v comes from |g|.
    if (g > 0)
        return normalised((1 + sv * k) * (1 + sv * k), 2 * (v * k2 - 1), (1 - sv * k) * (1 - sv * k),
                          2 * (k2 - 1), (1 - k) * (1 - k), (1 + k) * (1 + k));
    return normalised((1 + k) * (1 + k), 2 * (k2 - 1), (1 - k) * (1 - k), 2 * (v * k2 - 1),
                      (1 - sv * k) * (1 - sv * k), (1 + sv * k) * (1 + sv * k));
}

BiquadSection legacyHighShelf(double k, double v, double g)
{
    if (g == 0)
        return BiquadSection::identity();
    const double k2 = k * k;
    const double sv = std::sqrt(v);
    // The low shelf mirrored: unity at DC and v at Nyquist.
    if (g > 0)
        return normalised((sv + k) * (sv + k), 2 * (k2 - v), (sv - k) * (sv - k), 2 * (k2 - 1),
                          (1 - k) * (1 - k), (1 + k) * (1 + k));
    return normalised((1 + k) * (1 + k), 2 * (k2 - 1), (1 - k) * (1 - k), 2 * (k2 - v),
                      (sv - k) * (sv - k), (sv + k) * (sv + k));
}

BiquadSection firstOrderHighPass(double k)
{
    // A first-order section held in biquad form, with b2 and a2 zero.
    return normalised(1, -1, 0, k - 1, 0, 1 + k);
}

BiquadSection firstOrderLowPass(double k)
{
    return normalised(k, k, 0, k - 1, 0, 1 + k);
}

BiquadSection secondOrderHighPass(double k, double q)
{
    // The floor keeps k / q finite if q is zero or negative.
    q = std::max(0.1, q);
    const double k2 = k * k;
    return normalised(1, -2, 1, 2 * (k2 - 1), 1 - k / q + k2, 1 + k / q + k2);
}

BiquadSection secondOrderLowPass(double k, double q)
{
    q = std::max(0.1, q);
    const double k2 = k * k;
    return normalised(k2, 2 * k2, k2, 2 * (k2 - 1), 1 - k / q + k2, 1 + k / q + k2);
}

// A design that failed its preconditions draws flat rather than producing nonsense.
BiquadSection orIdentity(const BiquadSection &s)
{
    return s.isFinite() ? s : BiquadSection::identity();
}

// Rows of the musical shelf table: c0 … c7 and c10; c8 and c9 are always 20 Hz and 20 kHz.
struct ShelfRow
{
    // c0 to c1 and c2 to c3 are the ends of two Q interpolations, c4 a corner shift in decades, c5
    // a Q increase for small gains, c6 and c7 Q weights at one end of the spectrum, and c10 a
    // frequency factor.
    double c0, c1, c2, c3, c4, c5, c6, c7, c10;
};

const ShelfRow &shelfRow(bool high, int musicalType, bool boost)
{
    static const ShelfRow low[] = {
        {0.5, 1.71, 0.5, 1.63, 0.1, 0.37, 1.0, 1.0, 1.0},      // Precise, boost
        {0.5, 1.71, 0.5, 1.63, 0.16, 0.37, 1.0, 1.0, 1.0},     // Precise, cut
        {2.6, 2.6, 0.76, 0.76, 0.0, 1.0, 1.68, 1.36, 1.0},     // Aggressive, boost
        {2.78, 2.78, 0.73, 0.73, -0.39, 1.0, 1.14, 1.31, 1.35}, // Aggressive, cut
        {0.5, 0.5, 1.0, 1.0, 0.38, 0.0, 1.0, 1.0, 1.0},        // Smooth, boost
        {0.5, 0.5, 1.0, 1.0, 0.38, 0.0, 1.0, 1.0, 1.0},        // Smooth, cut
    };
    static const ShelfRow highRows[] = {
        {0.5, 1.77, 0.5, 1.33, 0.1, 0.62, 1.0, 1.0, 1.0},
        {0.5, 1.77, 0.5, 1.33, 0.09, 0.62, 1.0, 1.0, 1.0},
        {1.26, 1.26, 0.99, 0.99, 0.5, 0.37, 1.0, 1.0, 1.62},
        {1.26, 1.26, 1.07, 1.07, 0.08, 0.25, 1.0, 1.0, 1.0},
        {0.5, 0.5, 1.0, 1.0, 0.38, 0.0, 1.0, 1.0, 1.0},
        {0.5, 0.5, 1.0, 1.0, 0.38, 0.0, 1.0, 1.0, 1.0},
    };
    // Boost and cut rows alternate, so type 1 with a cut reads row 1·2 + 1 = 3. The index is
    // unchecked: musicalType must be 0, 1 or 2.
    const int row = musicalType * 2 + (boost ? 0 : 1);
    return high ? highRows[row] : low[row];
}

} // namespace

double EqBandDesigner::legacyExp(double x)
{
    const double ln2 = 0.69314718055994530942;
    // Splits x into n·ln2 + t with |t| at most about ln2/2, where the short continued fraction for
    // e^t is accurate, then scales by 2^n. For x = 1, n = 1 and t ≈ 0.307, giving 1.35914 · 2 ≈
    // 2.71828.
    const double n = std::round(x / ln2); // halves away from zero
    const double t = x - n * ln2;
    const double t2 = t * t;
    const double c = 2 + t2 / (6 + t2 / (10 + t2 / 14));
    return std::ldexp((c + t) / (c - t), int(n));
}

BiquadSection EqBandDesigner::musicalPeak(int musicalType, double f, double g, double q, double fs)
{
    const double absG = std::fabs(g);
    if (absG < 0.001)
        return BiquadSection::identity();

    // Columns: Q exponent for boosts, Q exponent for cuts, and a level in dB. For boosts the two
    // factors of qm combine to 10^(0.05·x·(|g| - z)), so Q is unchanged at |g| = z and grows above
    // it. Cuts use y in the first factor but still x in the second.
    static const double kTypes[3][3] = {{0, 0, 8}, {0.7, 0.5, 18}, {0.8, 0.8, 9}};
    const double x = kTypes[musicalType][0];
    const double y = kTypes[musicalType][1];
    const double z = kTypes[musicalType][2];
    const double p = g >= 0 ? x : y;
    const double qm = q * std::pow(std::pow(10.0, (absG - 18) * 0.05), p)
                      * std::pow(10.0, (z - 18) * (-x) * 0.05);
    const double v = std::pow(10.0, absG * 0.05);

    // From fs / 2 upwards tan(π·f/fs) has no usable value, so the band is drawn flat.
    if (fs < 44100 || qm < 0.01 || f >= fs / 2)
        return BiquadSection::identity();

    // Gain of the analogue prototype at the Nyquist frequency.
    double gnDb = 0;
    {
        // m lies between 1 and v. With f = fs/4, qm = 1 and v = 2: rho = 2, h = -3, c = 2, so m =
        // sqrt(25/13) ≈ 1.387.
        const double rho = (fs / 2) / f;
        const double h = 1 - rho * rho;
        const double c = rho / qm;
        const double den = h * h + c * c;
        if (f > 0 && qm > 0 && !tiny(den)) {
            const double m = std::sqrt((v * v * c * c + h * h) / den);
            if (!tiny(m))
                gnDb = g >= 0 ? 20 * std::log10(m) : 20 * std::log10(1 / m);
        }
    }

    // The absolute value removes the sign a cut gave gnDb, so gn equals m in both directions and
    // the boost formulas below serve for either.
    const double gn = std::pow(10.0, std::fabs(gnDb) * 0.05);
    const double gb = std::sqrt((v * v + 1) * 0.5);
    if (tiny(v - 1))
        return BiquadSection::identity();
    // u is the share of the peak's gain still present at Nyquist. As it rises from 0 to 1, w falls
    // from 1.3 to 1 and the bandwidth gain gbPrime moves from gb, the RMS of v and 1, up to v.
    const double u = (gn - 1) / (v - 1);
    const double w = (1 - u) * 0.3 + 1;
    if (tiny(w))
        return BiquadSection::identity();
    const double gbPrime = (u / w) * (v - gb) + gb;
    const double f11 = gbPrime * gbPrime - gn * gn;

    const double t = std::tan(kPi * f / fs);
    const double v2 = v * v;
    const double gb2 = gb * gb;
    // These three differences are divisors below.
    if (tiny(v2 - 1) || tiny(f11) || tiny(v2 - gb2))
        return BiquadSection::identity();
    // The warped centre frequency squared, reduced according to how much gain remains at Nyquist.
    const double w2 = std::sqrt((v2 - gn * gn) / (v2 - 1)) * t * t;
    const double dw = (1 - std::tan(1.05 * f / fs)) * (1 + std::sqrt((gb2 - 1) / f11) * w2)
                      * (kPi * f / (qm * fs));

    const double cc = std::fabs((std::fabs(gb2 - gn) - std::sqrt((gb2 - 1) * f11)) * (-2 * w2)
                                + std::fabs(f11) * dw * dw);
    const double d = (std::fabs(v2 - gn) - std::sqrt((v2 - 1) * (v2 - gn * gn))) * 2 * w2;
    const double fd = std::fabs(v2 - gb2);
    const double a = std::sqrt((d + cc) / fd);
    const double b = std::sqrt((d * gb2 + cc * v2) / fd);
    if (tiny(1 + w2 + a))
        return BiquadSection::identity();
    const double pp = 1 / (1 + w2 + a);

    // Whatever a and b are, the coefficients sum to 4·w2 over 4·w2 at DC, a gain of 1, and to 4·gn
    // over 4 at Nyquist, which pins the response there to the analogue prototype's value.
    const BiquadSection boost{(gn + w2 + b) * pp, -2 * (gn - w2) * pp, (gn + w2 - b) * pp,
                              -2 * (1 - w2) * pp, (1 + w2 - a) * pp};
    return orIdentity(g >= 0 ? boost : boost.inverse());
}

double EqBandDesigner::frequencyWeight(double x, double v1, double f1, double v2, double f2)
{
    // Logarithms need positive arguments; invalid input takes the low-end value.
    if (x <= 0 || f1 <= 0 || f2 <= 0)
        return v1;
    const double X = std::log10(x);
    const double L = std::log10(f1);
    const double H = std::log10(f2);
    if (L == H || v1 == v2 || X <= L)
        return v1;
    if (X >= H)
        return v2;

    // The curve is two parabolas over log frequency that meet at the midpoint (m, vm), each flat
    // at its outer end. k is twice the average slope, the slope both halves have where they meet.
    const double m = L + (H - L) / 2;
    const double vm = v1 + (v2 - v1) / 2;
    const double k = 2 * (v2 - v1) / (H - L);
    const double b = vm - k * m;
    const bool upper = X >= m;
    const double e = upper ? H : L;
    const double ve = upper ? v2 : v1;
    const double c = k != 0 ? (ve - b) / k : e;

    const double alpha = m - 2 * c + e;
    const double beta = 2 * (c - e);
    double w;
    // c lies halfway between e and m, so alpha is zero except for rounding and w is simply the
    // distance from the end as a fraction of the half range. If rounding leaves more than kTiny,
    // the quadratic root that stays finite for small alpha gives the same w.
    if (tiny(alpha)) {
        if (tiny(beta))
            return 0;
        w = -(e - X) / beta;
    } else {
        const double delta = beta * beta - 4 * alpha * (e - X);
        w = upper ? (-beta - std::sqrt(delta)) / (2 * alpha) : (std::sqrt(delta) - beta) / (2 * alpha);
    }
    // Equals ve + w²·(vm - ve). From 1.68 at 20 Hz to 1 at 20 kHz, x = 200 gives w = 2/3 and 1.68
    // - 0.444·0.34 ≈ 1.529.
    return 2 * w * (1 - w) * ve + w * w * vm + (1 - w) * (1 - w) * ve;
}

BiquadSection EqBandDesigner::musicalShelf(bool high, int musicalType, double f, double g, double q,
                                           double fs)
{
    const double absG = std::fabs(g);
    if (absG < 0.001)
        return BiquadSection::identity();

    const double qc = std::clamp(q, 0.1, 10.0);
    double s;
    // Only Precise responds to Q. The three pieces join without a jump: Q of 0.1, 0.5, 1, 2 and 10
    // gives s of -0.3, -0.1, 0, 0.2 and 1.
    if (musicalType != KQEQGraphCalc::Precise)
        s = 0;
    else if (qc > 2)
        s = qc / 10;
    else if (qc > 0.5)
        s = (2 * qc - 1) * 0.1 - 0.1;
    else
        s = (10 * qc - 1) * 0.5 * 0.1 - 0.3;

    const ShelfRow &c = shelfRow(high, musicalType, g >= 0);
    const double c8 = 20, c9 = 20000;
    const double bGain = absG / 18;
    const double e = high ? -c.c4 : c.c4;
    const double fA = f * c.c10;
    // The corner shift fades out as the gain nears 18 dB. A low shelf with c4 = 0.1 at 6 dB moves
    // by 10^(0.667·0.1), about 1.17 times.
    double fc = fA * std::pow(10.0, (1 - bGain) * e);

    const bool sInRange = s >= -0.3 && s <= 1;
    // Geometric interpolation: s = 0 gives c0, s = 1 gives c1, and a negative s extrapolates
    // beyond c0.
    double dq = sInRange && c.c0 > 0 && c.c1 > 0 ? c.c0 * std::pow(c.c1 / c.c0, s) : 0;
    double eq = sInRange && c.c2 > 0 && c.c3 > 0 ? c.c2 * std::pow(c.c3 / c.c2, s) : 0;
    const double hw = high ? frequencyWeight(fA, 1, c8, c.c6, c9) : frequencyWeight(fA, c.c6, c8, 1, c9);
    const double iw = high ? frequencyWeight(fA, 1, c8, c.c7, c9) : frequencyWeight(fA, c.c7, c8, 1, c9);

    double gg = c.c5;
    // Fades the c5 term to nothing as s falls to -0.3.
    if (s < 0 && gg != 0)
        gg = gg * (s + 0.3) / 0.3;
    dq *= hw;
    eq *= iw;
    // At zero gain qa and qb both start from j, so poles and zeros coincide and the shelf vanishes
    // smoothly; at 18 dB they reach dq and eq.
    const double j = (gg + 1) * std::min(dq, eq);
    const double qa = (dq - j) * bGain + j;
    const double qb = (eq - j) * bGain + j;

    const double v = std::pow(10.0, absG / 20);
    const double sv = std::sqrt(v);
    // In the high-shelf formula the poles sit a factor sqrt(v) above k, so this brings them back
    // to about fc.
    if (high)
        fc /= sv;
    if (fc <= 0 || qa <= 0 || qb <= 0)
        return BiquadSection::identity();

    // Keeping the corner 200 Hz below Nyquist keeps the tangent finite and positive.
    const double k = std::tan(kPi * std::min(fc, fs * 0.5 - 200) / fs);
    const double k2 = k * k;
    BiquadSection boost;
    if (!high)
        boost = normalised(1 + sv * k / qb + v * k2, -2 * (1 - v * k2), 1 - sv * k / qb + v * k2,
                           -2 * (1 - k2), 1 - k / qa + k2, 1 + k / qa + k2);
    else
        boost = normalised(v * (1 + k / qb + k2), v * -2 * (1 - k2), v * (1 - k / qb + k2),
                           -2 * (1 - v * k2), 1 - sv * k / qa + v * k2, 1 + sv * k / qa + v * k2);
    return orIdentity(g >= 0 ? boost : boost.inverse());
}

SectionList EqBandDesigner::design(const EqBand &band, int musicalType, double samplingRateHz)
{
    // These floors protect the divisions by q and fs in every design below.
    const double f = std::max(15.0, band.frequency);
    const double fs = std::max(44100.0, samplingRateHz);
    const double q = std::max(0.1, band.q);
    const double g = band.gain;
    const double k = std::tan(kPi * f / fs);
    // Any type outside Precise to Smooth counts as legacy, which also keeps the unchecked table
    // lookups of the musical designs within bounds.
    const bool legacy = musicalType < KQEQGraphCalc::Precise || musicalType > KQEQGraphCalc::Smooth;

    SectionList list;
    switch (band.filterType) {
    case KQEQGraphCalc::PEQ:
        // exp(|g|·ln10/20) is 10^(|g|/20), the linear gain; the sign of g travels separately.
        if (legacy)
            list.append(legacyPeak(k, legacyExp(std::fabs(g) * std::log(10.0) / 20), q, g));
        else
            list.append(g == 0 ? BiquadSection::identity() : musicalPeak(musicalType, f, g, q, fs));
        break;
    case KQEQGraphCalc::BandPass:
        list.append(legacyBandPass(k, q, g));
        break;
    case KQEQGraphCalc::LowShelf:
    case KQEQGraphCalc::HighShelf: {
        const bool high = band.filterType == KQEQGraphCalc::HighShelf;
        if (legacy) {
            const double v = legacyExp(std::fabs(g) * std::log(10.0) / 20);
            list.append(high ? legacyHighShelf(k, v, g) : legacyLowShelf(k, v, g));
        } else {
            list.append(g == 0 ? BiquadSection::identity() : musicalShelf(high, musicalType, f, g, q, fs));
        }
        break;
    }
    case KQEQGraphCalc::HPF_6dBSlope:
        list.append(firstOrderHighPass(k));
        break;
    case KQEQGraphCalc::HPF_12dBSlope:
        list.append(secondOrderHighPass(k, kButterworthQ));
        break;
    // A first-order section and a second-order one with Q = 1 form a third-order Butterworth
    // filter. Two sections fill the list.
    case KQEQGraphCalc::HPF_18dBSlope:
        list.append(firstOrderHighPass(k));
        list.append(secondOrderHighPass(k, 1.0));
        break;
    case KQEQGraphCalc::HPF_24dBSlope:
        list.append(secondOrderHighPass(k, kFourthOrderQ1));
        list.append(secondOrderHighPass(k, kFourthOrderQ2));
        break;
    case KQEQGraphCalc::LPF_6dBSlope:
        list.append(firstOrderLowPass(k));
        break;
    case KQEQGraphCalc::LPF_12dBSlope:
        list.append(secondOrderLowPass(k, kButterworthQ));
        break;
    default:
        // FilterNone and unknown types have no sections: the band draws flat at 0 dB.
        break;
    }
    return list;
}

} // namespace kq
