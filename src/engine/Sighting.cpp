// Sight-in quantities of Ballistics and the solvers that find the sight angle for a wanted
// midrange height, midrange distance, zero range, near zero or point-blank range. All ranges
// and heights are metres, angles radians; the angles are effective angles (indicated minus
// offset). The searches work on copies and touch this object only to cache a result or to
// apply an angle.

#include "engine/Ballistics.h"
#include "platform/Cancel.h"
#include "tlmath/Units.h"

#include <cmath>

namespace
{
using namespace Units;

// Largest extra elevation a bisection tries.
constexpr double MAX_SIGHT_ANGLE = MoaToRadians(128);
// Angle resolutions of the near zero and of the others.
constexpr double RESOLUTION_NEAR_ZERO = MoaToRadians(0.01);
constexpr double RESOLUTION = MoaToRadians(0.05);

// Guards against searches that would never end. A sound trajectory needs a few hundred steps
// at most; only absurd inputs (no gravity, an infinite BC, a huge sight height) reach these,
// and the search then reports that it found nothing.
constexpr int MAX_MIDRANGE_STEPS = 5000;
constexpr int MAX_FAR_ZERO_STEPS = 5000;
// The farthest range the highest-point search walks out to with a drag-table model: no
// point-mass flight is followed farther, and each evaluation of such a model costs in
// proportion to its range. (The zone model evaluates any range at once and is not bounded,
// so that none of its results moves.)
constexpr double MAX_DRAG_SEARCH_RANGE = 100000.0; // m

// How far SolveZeroShown moves the crossing out at most, and in which steps: the far-zero
// search ends on a step of 100 / 2^10 m, so it finds a crossing at most that far short.
constexpr double ZERO_SHOWN_REACH = 100.0 / 1024; // m
constexpr double ZERO_SHOWN_STEP = 0.005;         // m
// The firearm's zero range is shown to a tenth of a yard or a metre: its far zero lands within
// half a tenth of a yard, the finer of the two.
constexpr double ZERO_RANGE_SHOWN_TOLERANCE = 0.05 * 0.9144; // m

// The drag-table models find the near zero and the point-blank range on the flown path, to
// this resolution; the walk out to the point-blank range starts with this step and takes at
// most so many of them.
constexpr double CROSSING_RESOLUTION = 0.0001; // m
constexpr double CROSSING_FIRST_STEP = 100.0;  // m
constexpr int MAX_CROSSING_STEPS = 5000;
} // namespace

double Ballistics::MidrangeHeight()
{
    if (m_dMidrangeDistance > 0)
        return m_dMidrangeHeight;

    // Hill climb with step halving towards the highest point above the line of sight.
    Ballistics copy = *this;
    double x = 0.0;
    double best = -m_Firearm.GetSightHeight();
    // The first step scales with the BC the model flies (the zone model's is the G1 BC).
    double step = GetModelBC() * 100;
    int count = 0;
    // A drag-table search that would walk past the farthest range, or that was cancelled,
    // finds no highest point, like one that runs out of steps.
    const bool bBounded = m_DragModel != DragModel::Zone;
    bool bFound = true;
    do
    {
        x += step;
        if ((bBounded && !(x <= MAX_DRAG_SEARCH_RANGE)) || CancelRequested())
        {
            bFound = false;
            break;
        }
        copy.CalcAtRange(x);
        const double h = copy.Height().meters();
        if (best < h)
            best = h;
        else
        {
            x = x - 2 * step;
            if (x < 0)
                x = 0;
            step = step * 0.5;
            copy.CalcAtRange(x);
            best = copy.Height().meters();
        }
        if (++count >= MAX_MIDRANGE_STEPS || !std::isfinite(x))
        {
            bFound = false;
            break;
        }
    } while (step >= 0.01);
    if (!bFound)
    {
        // No highest point: treat it as a trajectory that never rises.
        x = 0.0;
        best = -m_Firearm.GetSightHeight();
    }

    m_dMidrangeDistance = x;
    m_dMidrangeHeight = best;
    return m_dMidrangeHeight;
}

double Ballistics::MidrangeDistance()
{
    if (m_dMidrangeDistance <= 0)
        MidrangeHeight();
    return m_dMidrangeDistance;
}

double Ballistics::FarZero()
{
    if (m_dFarZero > 0)
        return m_dFarZero;
    if (MidrangeHeight() < 0 || !(MidrangeDistance() > 0))
        return 0.0;

    // Walk out from the highest point in steps of 100 m, halving whenever the bullet has gone
    // below the line of sight; the result is the last range found at or above it.
    Ballistics copy = *this;
    double x = MidrangeDistance();
    double step = 100;
    int count = 0;
    do
    {
        x += step;
        if (!copy.CalcAtRange(x) || ++count >= MAX_FAR_ZERO_STEPS || CancelRequested())
        {
            m_dFarZero = 0.0;
            return 0.0;
        }
        if (copy.Height().meters() < 0)
        {
            x -= step;
            step = step * 0.5;
        }
    } while (step >= 0.05);

    m_dFarZero = x;
    return m_dFarZero;
}

double Ballistics::NearZero()
{
    const double h = MidrangeHeight();
    if (h <= 0)
        return 0.0;
    // A drag-table model's path crosses the line of sight rising before its highest point.
    if (m_PointMass.IsActive())
        return PathCrossing(0.0, MidrangeDistance(), 0.0);
    // Closed form of the model; D in yards against F in feet as the model has it.
    const double q = std::sqrt(m_Firearm.GetSightHeight() / h + 1);
    const double d = MetresToYards(MidrangeDistance());
    const double f = m_dF;
    return YardsToMetres((1 - q) / (1 / f - q / d));
}

double Ballistics::PointBlankRange()
{
    const double h = MidrangeHeight();
    if (MetresToInches(h) > 0.01)
    {
        // A drag-table model's point-blank range is where its path falls to the midrange
        // height below the line of sight.
        if (m_PointMass.IsActive())
            return PathFallsTo(-h);
        const double s = std::sqrt((m_Firearm.GetSightHeight() / h + 1) * 0.5);
        const double d = MetresToYards(MidrangeDistance());
        const double f = m_dF;
        return YardsToMetres((s + 1) / (s / d + 1 / f));
    }
    if (h >= 0)
        return MidrangeDistance();
    return 0.0;
}

double Ballistics::PathCrossing(double below, double above, double level) const
{
    // Bisection between a range where the path is below level and one where it is above.
    Ballistics copy = *this;
    while (std::fabs(above - below) > CROSSING_RESOLUTION && !CancelRequested())
    {
        const double x = 0.5 * (below + above);
        const bool reached = copy.CalcAtRange(x);
        if (reached && copy.Height().meters() >= level)
            above = x;
        else
            below = x;
    }
    return 0.5 * (below + above);
}

double Ballistics::PathFallsTo(double level)
{
    // Walk out from the highest point until the path is below level, then close in on the
    // crossing. A path that ends first (too slow, too far) has no such range.
    Ballistics copy = *this;
    double x = MidrangeDistance();
    for (int count = 0; count < MAX_CROSSING_STEPS && !CancelRequested(); ++count)
    {
        const double next = x + CROSSING_FIRST_STEP;
        if (!(next <= MAX_DRAG_SEARCH_RANGE) || !copy.CalcAtRange(next))
            return 0.0;
        if (copy.Height().meters() < level)
            return PathCrossing(next, x, level);
        x = next;
    }
    return 0.0;
}

double Ballistics::SolveSightAngle(double range, double height)
{
    if (!CalcAtRange(range))
        return 0.0;
    // cos(incline) rather than cos(a + incline): on an inclined line of sight the result is
    // close to, not exactly at, the wanted height.
    double rise =
        std::cos(m_Conditions.GetIncline()) * m_dDrop + height + m_Firearm.GetSightHeight();
    // The jump turns the line of departure up by its angle: the sight takes that much less.
    if (m_Spin.IsOn())
        rise -= AerodynamicJump() * range;
    const double a = std::atan(rise / range);
    if (a > 0)
    {
        ApplySightAngle(a);
        return a;
    }
    return 0.0;
}

double Ballistics::SolveZeroShown(double range, double tolerance)
{
    Ballistics copy = *this;
    if (!(copy.SolveSightAngle(range, 0) > 0))
        return 0.0;
    double crossing = range;
    if (range >= copy.MidrangeDistance())
    {
        double bestMiss = std::fabs(copy.FarZero() - range);
        for (double shift = ZERO_SHOWN_STEP;
             !(bestMiss < tolerance) && shift <= ZERO_SHOWN_REACH && !CancelRequested();
             shift += ZERO_SHOWN_STEP)
        {
            Ballistics trial = *this;
            if (!(trial.SolveSightAngle(range + shift, 0) > 0))
                break;
            const double miss = std::fabs(trial.FarZero() - range);
            if (miss < bestMiss)
            {
                bestMiss = miss;
                crossing = range + shift;
            }
        }
    }
    return SolveSightAngle(crossing, 0);
}

double Ballistics::SetZeroRange(double range)
{
    if (!(range >= 1))
        return 0.0;
    const double a = SolveSightAngle(range, 0);
    if (a > 0)
        ZeroWindage(range);
    return a;
}

bool Ballistics::ApplyZeroRange()
{
    if (!m_Firearm.HasZeroRange())
        return true;
    // Solved on a copy: the state at the current range stays, and so does the angle when the
    // zero range cannot be reached.
    // The angle is solved so that the zero shown is the range given.
    const double range = m_Firearm.GetZeroRange();
    if (!(range >= 1))
        return false;
    Ballistics copy = *this;
    const double a = copy.SolveZeroShown(range, ZERO_RANGE_SHOWN_TOLERANCE);
    if (!(a > 0))
        return false;
    // The windage is zeroed on the drifts at the zero range itself, where the flight last
    // evaluated may have been a little beyond it.
    if (!copy.CalcAtRange(range))
        return false;
    copy.ZeroWindage(range);
    ApplySightAngle(a);
    // The zero's windage too (the spin drift and Coriolis at the zero range).
    m_dSightWindage = copy.m_dSightWindage;
    return true;
}

double Ballistics::QuantityAt(const Ballistics& base, SightQuantity q, double angle)
{
    Ballistics copy = base;
    copy.ApplySightAngle(angle);
    switch (q)
    {
    case SightQuantity::MidrangeHeight:
        return copy.MidrangeHeight();
    case SightQuantity::MidrangeDistance:
        return copy.MidrangeDistance();
    case SightQuantity::PointBlankRange:
        return copy.PointBlankRange();
    case SightQuantity::NearZero:
        return copy.NearZero();
    }
    return 0.0;
}

namespace
{
// Bisection on the angle from start with a first tested step of 64 MOA. backOff(Q) says that
// Q lies on the far side of the target. The last angle reached is the result.
template <class QuantityFn, class BackOffFn>
double BisectAngle(double start, double resolution, QuantityFn quantity, BackOffFn backOff)
{
    double a = start;
    double step = MAX_SIGHT_ANGLE;
    do
    {
        step = step * 0.5;
        a = a + step;
        if (backOff(quantity(a)))
            a = a - step;
    } while (resolution < step && !CancelRequested());
    return a;
}
} // namespace

double Ballistics::SetMidrangeHeight(double height)
{
    if (!(height >= -m_Firearm.GetSightHeight()))
        return 0.0;
    const auto q = [this](double a) { return QuantityAt(*this, SightQuantity::MidrangeHeight, a); };
    if (!(height <= q(MAX_SIGHT_ANGLE)))
        return 0.0;
    const double a = BisectAngle(0.0, RESOLUTION, q, [height](double v) { return v > height; });
    ApplySightAngle(a);
    return a;
}

double Ballistics::SetMidrangeDistance(double distance)
{
    if (std::fabs(MidrangeDistance() - distance) <= InchesToMetres(1))
        return GetSightAngle();
    const auto q = [this](double a)
    { return QuantityAt(*this, SightQuantity::MidrangeDistance, a); };
    if (!(distance <= q(MAX_SIGHT_ANGLE)))
        return 0.0;
    const double a = BisectAngle(0.0, RESOLUTION, q, [distance](double v) { return v > distance; });
    ApplySightAngle(a);
    return a;
}

double Ballistics::SetPointBlankRange(double range)
{
    Ballistics level = *this;
    level.SetMidrangeHeight(0);
    if (!(level.MidrangeDistance() <= range))
        return 0.0;
    const auto q = [this](double a)
    { return QuantityAt(*this, SightQuantity::PointBlankRange, a); };
    if (!(q(MAX_SIGHT_ANGLE) >= range))
        return 0.0;
    const double a = BisectAngle(0.0, RESOLUTION, q, [range](double v) { return v > range; });
    ApplySightAngle(a);
    return a;
}

double Ballistics::SetNearZero(double range)
{
    if (!(range > 0))
        return 0.0;
    // The trajectory whose highest point just touches the line of sight has the farthest near
    // zero; more elevation brings the near zero closer.
    Ballistics level = *this;
    level.SetMidrangeHeight(0);
    const double a0 = level.GetSightAngle();
    if (!(level.MidrangeDistance() >= range))
        return 0.0;
    const auto q = [this](double a) { return QuantityAt(*this, SightQuantity::NearZero, a); };
    if (!(q(a0 + MAX_SIGHT_ANGLE) <= range))
        return 0.0;
    const double a =
        BisectAngle(a0, RESOLUTION_NEAR_ZERO, q, [range](double v) { return v < range; });
    ApplySightAngle(a);
    // The closed form of the near zero may miss the wanted range; the angle stays applied.
    if (!(std::fabs(NearZero() - range) < 1))
        return 0.0;
    return a;
}

double Ballistics::SetPointBlankSize(double size)
{
    return SetMidrangeHeight(size / 2);
}
