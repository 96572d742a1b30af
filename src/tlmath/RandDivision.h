#pragma once
// Division by D = 2^32 - 1, the scale of the uniform generators' real values, by one fused
// multiply-add instead of a division.
//
// With u = x 2^-32 (exact while u is normal), x / D = u (1 + d), d = 2^-32 / (1 - 2^-32) =
// 2^-32 + 2^-64 + 2^-96 + ...; the double E = 2^-32 + 2^-64 leaves u (1 + E) short of x / D by
// less than 2^-43 of an ulp. A point halfway between two doubles near x / D is an odd multiple
// M of some h >= ulp(u) / 2, while x is a multiple of 2^31 ulp(u), so x - M D is a non-zero
// multiple of h and x / D lies at least h / D (about 2^-33 ulp) from every such point. No
// halfway point lies between u (1 + E) and x / D, and the single rounding of fma(u, E, u) gives
// the correctly rounded quotient.

#include <cmath>

namespace RandDivision
{
constexpr double TWO_TO_MINUS_32 = 0x1p-32;
constexpr double MAX_UINT32_RECIPROCAL_EXCESS = 0x1p-32 + 0x1p-64; // E above

// Whether ((a / D + b) m) / D, for a and b in 0..2^32 - 1, keeps every scaled value normal or
// zero, so that each quotient may be formed as ByMaxUint32 does and the scaling by 2^-32 may be
// folded into m.
inline bool ScalesExactly(double m)
{
    const double a = std::fabs(m);
    return a >= 0x1p-900 && a <= 0x1p900;
}

// x / D for a finite x with x 2^-32 normal or zero. Exact only with a fused multiply-add (the
// processor's, or a correctly rounded one).
inline double ByMaxUint32(double x)
{
    const double u = x * TWO_TO_MINUS_32;
    return std::fma(u, MAX_UINT32_RECIPROCAL_EXCESS, u);
}
} // namespace RandDivision
