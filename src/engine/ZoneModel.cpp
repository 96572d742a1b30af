/*
 * Evaluates velocity, time and drop at a range by following the bullet from one velocity zone to
 * the next. ComputeBase gives the corrected ballistic coefficient and drop constant that the zones
 * after the first are built from. Evaluate finds the row of the current velocity and either ends
 * there or has LeaveZone record that zone's share, then continues from its lower bound with the
 * rest of the range. The shares are joined only at the end, latest zone first.
 */
#include "engine/ZoneModel.h"

#include "tlmath/Physics.h"

namespace ZoneModel
{
// Bounds are built from feet per second. The K values keep F continuous across the bounds to
// within 0.01%.
const Row* Table()
{
    static const Row rows[ROWS] = {
        {(Length(1400, LengthUnit::Foot) / Time(1, TimeUnit::Second)).mps(), 166, 0.5},
        {(Length(1200, LengthUnit::Foot) / Time(1, TimeUnit::Second)).mps(), 6211, 0},
        {(Length(900, LengthUnit::Foot) / Time(1, TimeUnit::Second)).mps(), 1.0733e13, -3},
        {(Length(0, LengthUnit::Foot) / Time(1, TimeUnit::Second)).mps(), 14723, 0},
    };
    return rows;
}

int FindRow(double v)
{
    // The last bound is 0, so any positive velocity finds a row.
    static const double bounds[ROWS] = {Table()[0].dBound, Table()[1].dBound, Table()[2].dBound,
                                        Table()[3].dBound};
    return RowAmong(bounds, v);
}

Base ComputeBase(const Cartridge& cartridge, const Conditions& conditions)
{
    const double t = conditions.GetTemperature().fahrenheit();
    const double dp = (Pressure(conditions.GetBarometer()) - Physics::StandardBarometer()).inHg();
    // A pressure 1 inHg above standard turns 59 F into 41.5, and the factor at sea level into
    // 501.19 / 518.69, about 0.966.
    const double teff = t - PEJSA_FAHRENHEIT_PER_INHG * dp;
    const double h = ToFeet(conditions.GetAltitude());
    // At 59 F, 29.53 inHg and sea level the factor is exactly 1.
    const double bcc = cartridge.GetBC() * std::exp(h / PEJSA_DENSITY_ALTITUDE_FT) *
                       (teff + PEJSA_RANKINE_OFFSET) /
                       (PEJSA_STANDARD_RANKINE - PEJSA_LAPSE_RANKINE_PER_FT * h);
    const double g = Units::Mps2ToFps2(conditions.GetGravity());
    return {bcc, std::sqrt(PEJSA_DROP_GRAVITY_FACTOR * g)};
}

// The end velocity is known here, so the range is solved from it, the reverse of Evaluate; time
// and drop then follow with the scales the caller has already formed.
Leaving LeaveZone(const Row& row, double v0, double f, double n, double bcc, double timeScale,
                  double dropScale)
{
    const double vb = row.dBound;
    Leaving l;
    l.dRange = Units::FeetToMetres(BoundFeet(v0, vb, n, bcc, row.dK));
    l.dTime = TimeIn(TimeRatio(v0, vb), timeScale, 1 - n);
    const double ry = Units::MetresToYards(l.dRange);
    const double fp = DropF(f, ry, n);
    l.dDrop = DropFrom(dropScale, 1 / ry, fp);
    const double q = ry / fp;
    l.dSlopeScale = 2 * (l.dDrop / l.dRange);
    l.dSlopeShape = 1 + PEJSA_SLOPE_SHAPE * n * (q * q);
    l.dSlopeDiv = 1 - q;
    return l;
}

bool Evaluate(const Base& base, const Zone& first, double r, State& s)
{
    s = {first.dV0, 0.0, 0.0};
    // A NaN or infinite range has no trajectory.
    if (!(r > 0) || std::isinf(r))
        return false;
    // The zones the bullet leaves on the way, and the part of the range each started with.
    Leaving aLeft[ROWS];
    double aEntry[ROWS];
    const auto left = [&aLeft](int j) -> const Leaving& { return aLeft[j]; };
    Zone z = first;
    double rest = r;
    for (int k = 0;; ++k)
    {
        const int iRow = FindRow(z.dV0);
        if (iRow < 0)
            return false;
        const Row& row = Table()[iRow];
        const double n = z.dN;
        const double v0f = ToFeet(z.dV0);
        const double timeScale = TimeScale(z.dF, v0f, 1 - n);
        const double dropScale = DropScale(z.dG, v0f);
        const double rf = ToFeet(rest);
        aEntry[k] = rest;
        // The whole rest is tried with this zone's constants; a result below the bound means they
        // stop applying on the way.
        const double v =
            VelocityFrom(VelocityVariable(rf, n, z.dF, row.dK * z.dCorrectedBC), n, z.dV0, 1 / n);
        if (v >= row.dBound)
        {
            // The range ends in this zone.
            const double t = TimeFrom(TimeRatio(z.dV0, v), timeScale, 1 - n);
            const double drop = DropAtFeet(rf, z.dF, n, dropScale);
            // In the first zone a result that is too slow stays in s although false is returned;
            // in a later zone it is wiped.
            if (k > 0 && !Reaches(v))
            {
                s = {first.dV0, 0.0, 0.0};
                return false;
            }
            s = {v, TimeThrough(k, left, t), DropThrough(k, aEntry, left, drop)};
            return Reaches(v);
        }
        // The bullet reaches the zone's lower bound first.
        const double vb = row.dBound;
        // A bullet slowed to exactly the 1400 ft/s bound goes on in the row bounded by 1200, since
        // RowAmong compares strictly.
        const int iNext = FindRow(vb);
        // Another pass with k equal to ROWS would write beyond aLeft and aEntry.
        if (iNext < 0 || k + 1 >= ROWS)
            return false;
        aLeft[k] = LeaveZone(row, z.dV0, z.dF, n, z.dCorrectedBC, timeScale, dropScale);
        rest = RestAfter(aLeft[k], rest);
        if (!(rest > 0) || std::isinf(rest))
            return false;
        const Row& next = Table()[iNext];
        z = {vb, base.dCorrectedBC, base.dG, RetardationCoefficient(next, vb, base.dCorrectedBC),
             next.dN};
    }
}
} // namespace ZoneModel
