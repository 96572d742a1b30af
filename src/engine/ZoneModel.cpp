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
    const Row* rows = Table();
    for (int i = 0; i < ROWS; ++i)
        if (rows[i].dBound < v)
            return i;
    return -1;
}

Base ComputeBase(const Cartridge& cartridge, const Conditions& conditions)
{
    const double t = conditions.GetTemperature().fahrenheit();
    const double dp = (Pressure(conditions.GetBarometer()) - Physics::StandardBarometer()).inHg();
    const double teff = t - PEJSA_FAHRENHEIT_PER_INHG * dp;
    const double h = ToFeet(conditions.GetAltitude());
    // At 59 F, 29.53 inHg and sea level the factor is exactly 1.
    const double bcc = cartridge.GetBC() * std::exp(h / PEJSA_DENSITY_ALTITUDE_FT) *
                       (teff + PEJSA_RANKINE_OFFSET) /
                       (PEJSA_STANDARD_RANKINE - PEJSA_LAPSE_RANKINE_PER_FT * h);
    const double g = Units::Mps2ToFps2(conditions.GetGravity());
    return {bcc, std::sqrt(PEJSA_DROP_GRAVITY_FACTOR * g)};
}

bool Evaluate(const Base& base, const Zone& first, double r, State& s)
{
    s = {first.dV0, 0.0, 0.0};
    // A NaN or infinite range has no trajectory.
    if (!(r > 0) || std::isinf(r))
        return false;
    // What each zone the bullet leaves on the way adds: its exit range, time and drop, the
    // factors of the slope it carries on and the part of the range it started with.
    struct Left
    {
        double dEntry, dExitRange, dExitTime, dExitDrop, dSlopeScale, dSlopeShape, dSlopeDiv;
    } aLeft[ROWS];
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
        const double v =
            VelocityFrom(VelocityVariable(rf, n, z.dF, row.dK * z.dCorrectedBC), n, z.dV0, 1 / n);
        if (v >= row.dBound)
        {
            // The range ends in this zone; the zones left join their pieces, latest first.
            double t = TimeFrom(TimeRatio(z.dV0, v), timeScale, 1 - n);
            double drop = DropAtFeet(rf, z.dF, n, dropScale);
            for (int j = k - 1; j >= 0; --j)
            {
                const Left& l = aLeft[j];
                drop = JoinDrop(
                    SlopeCarried(l.dSlopeScale, l.dSlopeShape, l.dSlopeDiv, l.dEntry, l.dExitRange),
                    drop, l.dExitDrop);
                t = l.dExitTime + t;
            }
            if (k > 0 && !Reaches(v))
            {
                s = {first.dV0, 0.0, 0.0};
                return false;
            }
            s = {v, t, drop};
            return Reaches(v);
        }
        // The bullet reaches the zone's lower bound first.
        const double vb = row.dBound;
        const int iNext = FindRow(vb);
        if (iNext < 0 || k + 1 >= ROWS)
            return false;
        Left& l = aLeft[k];
        l.dEntry = rest;
        l.dExitRange = Units::FeetToMetres(BoundFeet(z.dV0, vb, n, z.dCorrectedBC, row.dK));
        l.dExitTime = TimeIn(TimeRatio(z.dV0, vb), timeScale, 1 - n);
        const double ry = Units::MetresToYards(l.dExitRange);
        const double fp = DropF(z.dF, ry, n);
        l.dExitDrop = DropFrom(dropScale, 1 / ry, fp);
        const double q = ry / fp;
        l.dSlopeScale = SlopeScale(l.dExitDrop, l.dExitRange);
        l.dSlopeShape = SlopeShape(n, q);
        l.dSlopeDiv = 1 - q;
        // When rounding makes the exit range not less than the rest, the next zone takes all
        // of it.
        rest = l.dExitRange < rest ? rest - l.dExitRange : rest;
        if (!(rest > 0) || std::isinf(rest))
            return false;
        const Row& next = Table()[iNext];
        z = {vb, base.dCorrectedBC, base.dG, RetardationCoefficient(next, vb, base.dCorrectedBC),
             next.dN};
    }
}
} // namespace ZoneModel
