#pragma once
// The zone model of the trajectory (Pejsa's closed-form method): within a velocity zone the
// retardation coefficient F grows as a power N of the velocity, so velocity, time of flight and
// drop at any range follow in closed form. When the bullet slows past the zone's lower bound
// before the range, the evaluation goes on from the bound with the next zone's constants and
// the pieces are joined.
//
// Here are the model's constants, each formula of it written once, and Evaluate, the plain
// evaluation of one range zone after zone that is the reference for every faster path. The
// formulas are templates on the type of their operands where a batched path forms them on
// vectors of lanes (double, or the compiler's vector of doubles): each lane gets the operations
// of the scalar formula in the same order, so its value is the same to the last bit.

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "tlmath/Units.h"

#include <cmath>

namespace ZoneModel
{
// --- Pejsa's constants ----------------------------------------------------------------------
// The air's effect on the ballistic coefficient: BCc = BC x exp(h / 31654) x (Teff + 459.69) /
// (518.69 - 0.00354845 x h), h in feet and Teff in degrees Fahrenheit.
inline constexpr double PEJSA_DENSITY_ALTITUDE_FT = 31654; // density falls by 1/e per this
inline constexpr double PEJSA_RANKINE_OFFSET = 459.69;     // the model's, not the 459.67 of CIPM
inline constexpr double PEJSA_STANDARD_RANKINE = 518.69;   // 59 F at sea level
inline constexpr double PEJSA_LAPSE_RANKINE_PER_FT = 0.00354845;
// A pressure 1 inHg above standard acts like a temperature 17.5 F colder.
inline constexpr double PEJSA_FAHRENHEIT_PER_INHG = 17.5;
// G = sqrt(54 g), g in ft/s²: the 54 = 12 x 9 / 2 of the drop formula, whose range is in yards.
inline constexpr double PEJSA_DROP_GRAVITY_FACTOR = 54;
// The drop formula's correction of F: F' = F - (0.00006 R + 0.75) N R, R in yards.
inline constexpr double PEJSA_DROP_F_SLOPE = 0.00006;
inline constexpr double PEJSA_DROP_F_BASE = 0.75;
// The slope carried into the next zone: 1 + 0.78 N (R / F')².
inline constexpr double PEJSA_SLOPE_SHAPE = 0.78;
// Below this velocity (ft/s) the model has no trajectory.
inline constexpr double PEJSA_SLOWEST_FPS = 100;

inline constexpr int ROWS = 4;

struct Row
{
    double dBound; // lower bound of the zone, m/s
    double dK;     // F = K x BCc x V^N, V in ft/s
    double dN;
};

// The zone table, fastest zone first. A velocity exactly on a bound belongs to the slower zone.
const Row* Table();
// The row of a starting velocity (m/s): -1 when there is none (0, negative or NaN).
int FindRow(double v);
// The same from the table's bounds, fastest zone first, where a caller has them at hand.
inline int RowAmong(const double (&aBound)[ROWS], double v)
{
    for (int i = 0; i < ROWS; ++i)
        if (aBound[i] < v)
            return i;
    return -1;
}

template <typename T> inline T ToFeet(T metres)
{
    return metres / Units::METRES_PER_INCH / Units::INCHES_PER_FOOT;
}

// Constants that depend only on the cartridge's BC and the conditions.
struct Base
{
    double dCorrectedBC;
    double dG; // sqrt(ft)/s
};
Base ComputeBase(const Cartridge& cartridge, const Conditions& conditions);

// Constants of a zone that starts at velocity dV0 (m/s).
struct Zone
{
    double dV0;
    double dCorrectedBC;
    double dG;
    double dF;
    double dN;
};

// Velocity (m/s), time (s) and drop (m) at a range.
struct State
{
    double dVelocity;
    double dTime;
    double dDrop;
};

// --- the formulas -----------------------------------------------------------------------------
// F from V0f = V0 in ft/s and V0f^(2 - N): V0f² / (V0f^(2 - N) / K / BCc), which equals
// K x BCc x V0f^N.
template <typename T> inline T RetardationFrom(T v0f, T powTwoLessN, T k, T bcc)
{
    return v0f * v0f / (powTwoLessN / k / bcc);
}

// F for a zone row starting at velocity v0 (m/s).
inline double RetardationCoefficient(const Row& row, double v0, double bcc)
{
    const double v0f = ToFeet(v0);
    return RetardationFrom(v0f, std::pow(v0f, 2 - row.dN), row.dK, bcc);
}

// The variable the velocity at rf feet into a zone is formed from: x = 1 - N x rf / F in a
// power zone (N != 0), -rf / (K x BCc) in the exponential zone.
template <typename T> inline T VelocityVariable(T rf, T n, T f, T kbc)
{
    const auto power = n != 0.0;
    const T q = (power ? n * rf : -rf) / (power ? f : kbc);
    return power ? 1 - q : q;
}

// The velocity from that variable: V0 x^(1/N) (0 where x is not positive), V0 exp(x).
inline double VelocityFrom(double variable, double n, double v0, double invN)
{
    if (n != 0)
        return variable > 0 ? v0 * std::pow(variable, invN) : 0.0;
    return v0 * std::exp(variable);
}

// The ratio of the time formula, V0 / V.
template <typename T> inline T TimeRatio(T v0, T v)
{
    return v0 / v;
}

// (F / V0f) / (1 - N), the time formula's scale.
template <typename T> inline T TimeScale(T f, T v0f, T oneLessN)
{
    return (f / v0f) / oneLessN;
}

// Time in a zone: scale x ((V0 / V)^(1 - N) - 1).
inline double TimeIn(double ratio, double timeScale, double timePower)
{
    return timeScale * (std::pow(ratio, timePower) - 1);
}

// The same for a range that ends in the zone, where -0 is written +0.
inline double TimeFrom(double ratio, double timeScale, double timePower)
{
    return TimeIn(ratio, timeScale, timePower) + 0.0;
}

// G / V0f, the drop formula's scale.
template <typename T> inline T DropScale(T g, T v0f)
{
    return g / v0f;
}

// F' of the drop formula, at ry yards into the zone.
template <typename T> inline T DropF(T f, T ry, T n)
{
    return f - (PEJSA_DROP_F_SLOPE * ry + PEJSA_DROP_F_BASE) * n * ry;
}

// The drop (m) at ry yards into a zone, from 1 / ry and F': (G / V0f / (1/R - 1/F'))² inches.
// The formula takes the zone's range in yards against F in feet; the mixture belongs to the
// model.
template <typename T> inline T DropFrom(T dropScale, T invRy, T fp)
{
    const T d = dropScale / (invRy - 1 / fp);
    return 0.0 + d * d * Units::METRES_PER_INCH;
}

// The drop at rf feet into a zone.
inline double DropAtFeet(double rf, double f, double n, double dropScale)
{
    const double ry = Units::FeetToYards(rf);
    return DropFrom(dropScale, 1 / ry, DropF(f, ry, n));
}

// The distance (feet) from a zone's start at v0 to its lower bound vb (m/s):
// (V0f^N - Vbf^N) x (BCc / N x K), or ln(V0 / Vb) x BCc x K in the exponential zone.
inline double BoundFeet(double v0, double vb, double n, double bcc, double k)
{
    if (n != 0)
        return (std::pow(ToFeet(v0), n) - std::pow(ToFeet(vb), n)) * (bcc / n * k);
    return std::log(v0 / vb) * bcc * k;
}

// What a zone adds when the bullet leaves it at its lower bound: the range, time and drop to
// the bound, and the factors of the slope the zone carries through the rest of the range,
// 2 x (drop / R1) x (r - R1) x (1 + 0.78 N q²) / (1 - q) with q = R / F'.
struct Leaving
{
    double dRange;      // m
    double dTime;       // s
    double dDrop;       // m
    double dSlopeScale; // 2 x (drop / R1)
    double dSlopeShape; // 1 + 0.78 N q²
    double dSlopeDiv;   // 1 - q
};

// The zone of row that starts at v0 (m/s) with F f, N n, corrected BC bcc and the time and drop
// scales, left at the row's bound.
Leaving LeaveZone(const Row& row, double v0, double f, double n, double bcc, double timeScale,
                  double dropScale);

// The drop at the end of a range that ends in zone k with the drop drop within that zone, from
// the zones left on the way (leaving(j), and aEntry[j] the part of the range zone j started
// with): drop := (S + later drop) + zone drop, latest zone first.
template <typename LeavingOf>
inline double DropThrough(int k, const double* aEntry, const LeavingOf& leaving, double drop)
{
    for (int j = k - 1; j >= 0; --j)
    {
        const Leaving& l = leaving(j);
        const double slope = aEntry[j] != l.dRange ? l.dSlopeScale * (aEntry[j] - l.dRange) *
                                                         l.dSlopeShape / l.dSlopeDiv
                                                   : 0.0;
        drop = (slope + drop) + l.dDrop;
    }
    return drop;
}

// The time at the end of that range, from the time t within its last zone.
template <typename LeavingOf> inline double TimeThrough(int k, const LeavingOf& leaving, double t)
{
    for (int j = k - 1; j >= 0; --j)
        t = leaving(j).dTime + t;
    return t;
}

// The rest of a range r metres long beyond a zone left after dRange: all of it when rounding
// makes the zone's range not less than r.
inline double RestAfter(const Leaving& l, double r)
{
    return l.dRange < r ? r - l.dRange : r;
}

// Whether a final velocity (m/s) has a trajectory.
inline bool Reaches(double v)
{
    return v >= Units::FpsToMps(PEJSA_SLOWEST_FPS);
}

// --- the plain evaluation ---------------------------------------------------------------------
// Velocity, time and drop at range r metres of a trajectory that starts in zone first, the
// zones after it built from base, each formed on the spot: false for a range of 0 or less (or
// NaN or infinite), when the bullet would be slower than 100 ft/s there and when the evaluation
// cannot go on; a failure within a later zone leaves {first.dV0, 0, 0}.
bool Evaluate(const Base& base, const Zone& first, double r, State& s);
} // namespace ZoneModel
