// Fits of the ballistic coefficient and the muzzle velocity to measurements at the range: a
// chronograph reading at a known distance, or the heights of impact at two ranges shot with
// one sight setting. Each fit is a bisection on the sought value with the trajectory model.

#include "engine/Ballistics.h"
#include "tlmath/Units.h"

#include <cmath>
#include <utility>

namespace
{
enum class Probe
{
    Failed, // the trajectory cannot be evaluated with this value
    Under,
    Over,
    Abort // the fit cannot succeed at all
};

// A probe that fails keeps the value and the step, so the value grows until probes succeed.
// When they never do (a range the bullet cannot reach with any value, NaN or infinite
// measurements) the value would grow without end; a fit gives up after this many probes. A
// sound fit needs about twenty.
constexpr int MAX_PROBES = 1000;

// u := 0; then repeatedly u += step and probe u: on success step back when the probe
// overshoots and halve the step, until the end test holds. False when the fit was aborted or
// ran out of probes.
template <class ProbeFn, class EndFn>
bool Bisect(double& u, double dStep, EndFn bEnd, ProbeFn probe)
{
    u = 0.0;
    for (int k = 0; k < MAX_PROBES; ++k)
    {
        u += dStep;
        const Probe p = probe(u);
        if (p == Probe::Abort)
            return false;
        if (p == Probe::Failed)
            continue;
        if (p == Probe::Over)
            u -= dStep;
        dStep *= 0.5;
        if (bEnd(dStep))
            return true;
    }
    return false;
}

// The coefficient of the model is bounded; values beyond it mean no coefficient explains the
// measurement.
constexpr double MAX_BC = 9.999;
constexpr double BC_FIRST_STEP = 5.0;
constexpr double BC_LAST_STEP = 0.0001;
constexpr double MIN_VELOCITY_READING = Units::FpsToMps(110);
constexpr double CHRONO_NEAR_MUZZLE = 0.1;                    // metres
constexpr double CHRONO_FIRST_STEP = 2500.0;                  // m/s
constexpr double CHRONO_LAST_STEP = Units::InchesToMetres(1); // m/s: an inch a second
constexpr double DROPS_LAST_STEP = 0.1;                       // m/s
// One inch at 1000 yards: how close the angle fit must bring the height.
constexpr double HEIGHT_FIT_TOLERANCE = 2.777777777777778e-5;

// One probe of a two-range fit with the candidate value already in the zone constants: sight
// the trajectory through (range1, height1) and compare its height at range2.
Probe ProbeDrops(Ballistics& b, double range1, double height1, double range2, double height2)
{
    if (!b.CalcAtRange(range1))
        return Probe::Failed;
    if (b.SightAngleForHeight(height1) == 0)
        return Probe::Abort;
    if (!b.CalcAtRange(range2))
        return Probe::Failed;
    return b.Height().meters() > height2 ? Probe::Over : Probe::Under;
}
} // namespace

double Ballistics::SolveBCFromVelocity(double range, double velocity)
{
    if (velocity <= MIN_VELOCITY_READING)
        return 0.0;
    CalcAtRange(range);
    double u = 0.0;
    const bool bDone = Bisect(
        u, BC_FIRST_STEP, [](double s) { return s < BC_LAST_STEP; },
        [&](double bc)
        {
            // A measured curve's own drag has no BC to fit.
            if (!SetModelBC(bc))
                return Probe::Abort;
            if (!Recalculate())
                return Probe::Failed;
            return m_dVelocity > velocity ? Probe::Over : Probe::Under;
        });
    if (!bDone || u > MAX_BC)
        return 0.0;
    if (u > 0)
        SetModelBC(u);
    return u;
}

double Ballistics::SolveBCFromDrops(double range1, double height1, double range2, double height2)
{
    if (range2 < range1)
    {
        std::swap(range1, range2);
        std::swap(height1, height2);
    }
    double u = 0.0;
    const bool bDone = Bisect(
        u, BC_FIRST_STEP, [](double s) { return s < BC_LAST_STEP; },
        [&](double bc)
        {
            if (!SetModelBC(bc))
                return Probe::Abort;
            Recalculate();
            return ProbeDrops(*this, range1, height1, range2, height2);
        });
    if (!bDone || u > MAX_BC)
        return 0.0;
    if (u > 0)
        SetModelBC(u);
    return u;
}

double Ballistics::SolveMVFromChrono(double range, double velocity)
{
    if (range <= CHRONO_NEAR_MUZZLE)
    {
        m_Cartridge.SetMuzzleVelocity(velocity);
        return velocity;
    }
    // The copy keeps this object's range and state as they were during the search.
    Ballistics copy(*this);
    copy.CalcAtRange(range);
    double u = 0.0;
    const bool bDone = Bisect(
        u, CHRONO_FIRST_STEP, [](double s) { return s <= CHRONO_LAST_STEP; },
        [&](double mv)
        {
            copy.m_Cartridge.SetMuzzleVelocity(mv);
            const bool bOk = copy.Recalculate();
            copy.ResetSighting();
            if (!bOk)
                return Probe::Failed;
            return copy.m_dVelocity > velocity ? Probe::Over : Probe::Under;
        });
    if (!bDone)
        return 0.0;
    m_Cartridge.SetMuzzleVelocity(u);
    Recalculate();
    ResetSighting();
    return u;
}

double Ballistics::SolveMVFromDrops(double range1, double height1, double range2, double height2)
{
    if (range2 < range1)
    {
        std::swap(range1, range2);
        std::swap(height1, height2);
    }
    // 3500 ft/s, built as the library builds velocities: a length over a time.
    const double dFirstStep = (Length(7000.0, LengthUnit::Foot) / Time(1.0)).mps() * 0.5;
    double u = 0.0;
    const bool bDone = Bisect(
        u, dFirstStep, [](double s) { return s < DROPS_LAST_STEP; },
        [&](double mv)
        {
            m_Cartridge.SetMuzzleVelocity(mv);
            Recalculate();
            return ProbeDrops(*this, range1, height1, range2, height2);
        });
    if (!bDone)
        return 0.0;
    if (u > 0)
        m_Cartridge.SetMuzzleVelocity(u);
    return u;
}

double Ballistics::SightAngleForHeight(double height)
{
    // The drop does not depend on the sight angle, so the search needs no evaluation. The
    // height of each candidate is compared with the angle just applied; after a step back the
    // smaller angle is not applied again, so the angle left set may exceed the result by the
    // last step.
    const double dIncline = m_Conditions.GetIncline();
    const double dSightHeight = m_Firearm.GetSightHeight();
    const double dEnd = Angle(0.01, AngleUnit::MOA).radians();
    double a = 0.0;
    double dStep = Angle(5.0, AngleUnit::Degree).radians();
    do
    {
        a += dStep;
        ApplySightAngle(a);
        if (PathPoint::Height(std::tan(a), std::cos(a + dIncline), dSightHeight, m_dRange,
                              m_dDrop) > height)
            a -= dStep;
        dStep *= 0.5;
    } while (dStep >= dEnd);

    if (std::fabs((height - Height().meters()) / m_dRange) <= HEIGHT_FIT_TOLERANCE)
        return a;
    return 0.0;
}
