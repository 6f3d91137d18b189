#pragma once

namespace kq {

/// One second-order digital section, H(z) = (b0 + b1/z + b2/z²) / (1 + a1/z + a2/z²).
struct BiquadSection
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    static BiquadSection identity() { return {}; }

    /// Numerator and denominator exchanged, normalised to a leading 1 in the denominator.
    BiquadSection inverse() const { return {1 / b0, a1 / b0, a2 / b0, b1 / b0, b2 / b0}; }

    bool isFinite() const;
};

/// A section's squared magnitude as two polynomials in phi, so that a curve evaluates it with a few
/// multiplications per point: |H|² = numerator(phi) / denominator(phi).
struct SectionPolynomial
{
    double n0, n1, n2, d0, d1, d2;

    explicit SectionPolynomial(const BiquadSection &s);
    double numerator(double phi) const { return n0 + phi * (n1 + phi * n2); }
    double denominator(double phi) const { return d0 + phi * (d1 + phi * d2); }
};

} // namespace kq
