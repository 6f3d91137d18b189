/*
 * Checks a section's coefficients for NaN and infinity, and expands its squared magnitude into
 * polynomials.
 */
#include "BiquadSection.h"

#include <cmath>

namespace kq {

bool BiquadSection::isFinite() const
{
    return std::isfinite(b0) && std::isfinite(b1) && std::isfinite(b2) && std::isfinite(a1)
           && std::isfinite(a2);
}

// Here phi is 4·sin²(ω/2), running from 0 at DC to 4 at half the sample rate.
SectionPolynomial::SectionPolynomial(const BiquadSection &s)
    : n0((s.b0 + s.b1 + s.b2) * (s.b0 + s.b1 + s.b2)),
      n1(-(s.b1 * (s.b0 + s.b2) + 4 * s.b0 * s.b2)),
      n2(s.b0 * s.b2),
      d0((1 + s.a1 + s.a2) * (1 + s.a1 + s.a2)),
      d1(-(s.a1 * (1 + s.a2) + 4 * s.a2)),
      d2(s.a2)
{
}

} // namespace kq
