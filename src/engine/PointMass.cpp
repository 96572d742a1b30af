// Integration of the point-mass flight: the classical fourth-order Runge-Kutta method with the
// range x as the independent variable, and the cubic Hermite interpolant of each step's ends as
// the state between them. The state is (t, y, z, vx, vy, vz); the air's velocity is the wind,
// level, with its downrange and cross components.
//
// Step length. Along x the horizontal velocity decays as dvx/dx = -k Cd u, so vx / (k Cd u) is
// the length over which the flight changes (shorter by the factor |1 + M Cd' / Cd| where the
// drag coefficient itself changes fast, in the transonic segments); a step is a fixed fraction
// of it and at most 35 m. The drag function has a kink at every table point, where the
// derivatives of the right-hand side jump and a step across it would lose two orders; a step
// that would cross a point whose kink matters is cut to end on it (its length predicted from
// the speed's slope and curvature, then corrected by secants on the speed), so that every step
// integrates a smooth function. Velocity bands of BCs make the drag itself jump at each band's
// velocity: a step ends on it as on a table point, flies its own band throughout, and the next
// starts from the same point in the band beyond. The local error is then of fifth order in the
// step's fraction of the flight's length, the Hermite interpolant's of fourth order. Against a
// fixed-step integration in time at 0.0001 s, every range to 2000 yd of the loads the tests try
// (both functions, 950 to 4000 ft/s, BC 0.05 to 0.46, several airs) stays within a third of
// 0.01 in of drop, 0.01 ft/s and 0.0001 s.

#include "engine/PointMass.h"

#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
// rho0 x pi / (8 x 144), rho0 the ICAO density in lb/ft³: with a BC in lb/in² the
// deceleration in the ICAO air is K / BC x Cd x u² per foot.
constexpr double K = 0.0764742 * 3.141592653589793 / (8 * 144);
constexpr double FOOT = Units::METRES_PER_FOOT;
constexpr double MIN_SPEED = Units::FeetToMetresByFoot(100);
// A step's share of the flight's length, and the longest step.
constexpr double STEP_FRACTION = 0.06;
constexpr double MAX_STEP = 35.0; // m
// A step that would end within this share of its length short of a table point, or that
// crosses one, is made to end on the point instead: to within this share of the step's change
// of speed.
constexpr double KINK_SLACK = 0.1;
constexpr double KINK_LANDING = 1e-3;
// A band's velocity, where the drag itself jumps, is ended on closer: the part of the step
// flown in the wrong band makes an error of its share of the step, not of its square.
constexpr double JUMP_LANDING = 1e-4;
// A table point nearer than this share of the step is the one the step starts on.
constexpr double KINK_HERE = 1e-3;

// The drag factor k of a BC (lb/in²) in air of a density ratio, per metre: the single BC's and
// each of a schedule's are formed here alike.
double DragFactor(double densityRatio, double bc)
{
    return K * densityRatio / bc / FOOT;
}
} // namespace

PointMassTrajectory::PointMassTrajectory(const PointMassTrajectory& other) noexcept
{
    *this = other;
}

PointMassTrajectory& PointMassTrajectory::operator=(const PointMassTrajectory& other) noexcept
{
    if (this == &other)
        return *this;
    m_pFunction = other.m_pFunction;
    m_Load = other.m_Load;
    m_bLoaded = other.m_bLoaded;
    m_bFlies = other.m_bFlies;
    m_bEnded = other.m_bEnded;
    m_dDragFactor = other.m_dDragFactor;
    m_bSchedule = other.m_bSchedule;
    m_bBands = other.m_bBands;
    m_iScheduleSeg = other.m_iScheduleSeg;
    if (other.m_bSchedule)
        m_ScheduleFactor = other.m_ScheduleFactor;
    m_dMachPerSpeed = other.m_dMachPerSpeed;
    m_nNodes = other.m_nNodes;
    std::copy(other.m_Nodes, other.m_Nodes + other.m_nNodes, m_Nodes);
    return *this;
}

void PointMassTrajectory::SetFunction(const DragFunction* function)
{
    m_pFunction = function;
    m_bLoaded = false;
    m_nNodes = 0;
}

double PointMassTrajectory::Drag(double ur, double& cd, int& seg, double& k, double held) const
{
    // The one place the drag is formed: the coefficient of the function at the Mach number of
    // the air speed, times the load's factor (the BC in force). A schedule's factor is formed
    // as the single BC's is, so that one BC in every band or at every knot flies the same bits.
    const double mach = ur * m_dMachPerSpeed;
    cd = m_pFunction->At(mach, seg);
    k = held > 0 ? held : m_bSchedule ? m_ScheduleFactor.At(ur, m_iScheduleSeg) : m_dDragFactor;
    return k * cd * ur;
}

void PointMassTrajectory::Derive(Node& n, double held) const
{
    const double wx = n.vx - m_Load.dWindRange;
    const double wz = n.vz - m_Load.dWindCross;
    n.ur = std::sqrt(wx * wx + n.vy * n.vy + wz * wz);
    const double d = Drag(n.ur, n.cd, n.seg, n.k, held); // deceleration / air speed, per s
    // Further accelerations (per second, along each axis) add here beside the drag's and
    // gravity's, each divided by vx to be per metre of range.
    n.ivx = 1 / n.vx;
    double ax = -d * wx;
    double ay = -d * n.vy - m_Load.dGravity;
    double az = -d * wz;
    if (m_Load.earth.IsOn())
    {
        double cx = 0.0, cy = 0.0, cz = 0.0;
        EarthRotation::AddAcceleration(m_Load.earth, n.vx, n.vy, n.vz, cx, cy, cz);
        ax += cx;
        ay += cy;
        az += cz;
        n.dvzc = (cz - d * n.vzc) * n.ivx;
    }
    n.dvx = ax * n.ivx;
    n.dvy = ay * n.ivx;
    n.dvz = az * n.ivx;
}

void PointMassTrajectory::Start(const PointMassLoad& load)
{
    m_Load = load;
    m_bLoaded = true;
    m_bEnded = false;
    m_nNodes = 0;
    const double v0 = load.dMuzzleVelocity;
    const double ratio = load.dDensityRatio;
    const double factor = DragFactor(ratio, load.dBC);
    m_bSchedule = load.schedule.IsActive();
    m_iScheduleSeg = -1;
    m_dMachPerSpeed = 1 / load.dSpeedOfSound;
    m_bFlies = v0 >= MIN_SPEED && std::isfinite(v0) && load.dBC > 0 && factor >= 0 &&
               std::isfinite(factor) && load.dSpeedOfSound > 0 &&
               std::isfinite(load.dSpeedOfSound) && std::isfinite(load.dGravity) &&
               std::isfinite(load.dWindRange) && std::isfinite(load.dWindCross) &&
               std::isfinite(load.earth.dX) && std::isfinite(load.earth.dY) &&
               std::isfinite(load.earth.dZ) &&
               (!m_bSchedule ||
                m_ScheduleFactor.Prepare(load.schedule, m_dMachPerSpeed,
                                         [ratio](double bc) { return DragFactor(ratio, bc); }));
    if (!m_bFlies)
        return;
    m_dDragFactor = factor;
    m_bBands = m_bSchedule && m_ScheduleFactor.Jumps();
    Node n{0.0, 0.0, 0.0, 0.0, v0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1, 0.0};
    Derive(n);
    m_Nodes[m_nNodes++] = n;
}

double PointMassTrajectory::NominalStep(const Node& n) const
{
    // The drag k Cd u changes with the speed both directly and through Cd, which in the
    // transonic segments changes many times faster than the speed: the length is
    // vx / (k u max(Cd, |Cd + M dCd/dM|)).
    const double m = n.ur * m_dMachPerSpeed;
    const double c = std::max(n.cd, std::fabs(n.cd + m_pFunction->GetSlope(n.seg) * m));
    const double h = STEP_FRACTION * n.vx / (n.k * n.ur * c);
    return h < MAX_STEP ? h : MAX_STEP;
}

double PointMassTrajectory::KinkSpeed(const Node& n, double h, double& dx, int& band) const
{
    band = -1;
    // The air speed's slope along x; the table points are air speeds.
    const double du =
        ((n.vx - m_Load.dWindRange) * n.dvx + n.vy * n.dvy + (n.vz - m_Load.dWindCross) * n.dvz) /
        n.ur;
    if (!(du != 0) || !std::isfinite(du))
        return -1;
    const DragFunction& f = *m_pFunction;
    const int last = f.GetCount() - 1;
    const double a = m_Load.dSpeedOfSound;
    // A kink of slope jump J inside a step of length h makes a local error of at most
    // k J |dM/dx| u h² / 72 in the speed (the Simpson error of a ramp); a kink whose share of
    // the speed stays below this is left inside the step.
    const double negligible = 1e-9 * 72 / (n.k * std::fabs(du) * m_dMachPerSpeed * h * h);
    // The speed's curvature along x from the drag term, which dominates it: the slope of
    // -k Cd u against the speed, times the speed's slope; k changes with the speed where a
    // schedule's BC does (by d ln k / du).
    const double dlnk = m_bSchedule ? m_ScheduleFactor.LogSlope(n.ur, m_iScheduleSeg) : 0.0;
    const double ddu =
        -n.k * (f.GetSlope(n.seg) * n.ur * m_dMachPerSpeed + n.cd * (1 + n.ur * dlnk)) * du;
    const int dir = du < 0 ? -1 : 1;
    // gap = du dx + ddu dx² / 2, solved for the root nearest 0.
    const auto reach = [&](double gap)
    {
        const double disc = du * du + 2 * ddu * gap;
        return disc > 0 ? 2 * gap / (du + dir * std::sqrt(disc)) : gap / du;
    };
    double uk = -1;
    for (int k = du < 0 ? std::min(n.seg, last) : n.seg + 1; k >= 0 && k <= last; k += dir)
    {
        const double u = f.GetMach(k) * a;
        dx = reach(u - n.ur);
        if (!(dx < (1 + KINK_SLACK) * h))
            break;
        if (dx > KINK_HERE * h && f.GetKink(k) > negligible)
        {
            uk = u;
            break;
        }
    }
    // A band's velocity ahead within the step, where the BC jumps, is always ended on: the
    // nearest of it and the table point.
    for (int i = 1; m_bBands && i < m_ScheduleFactor.GetCount(); ++i)
    {
        const double u = m_ScheduleFactor.BandSpeed(i);
        if (!((u - n.ur) * dir > 0) || !m_ScheduleFactor.JumpsAt(i))
            continue;
        const double ux = reach(u - n.ur);
        if (ux > KINK_HERE * h && ux < (1 + KINK_SLACK) * h && (uk < 0 || ux < dx))
        {
            uk = u;
            dx = ux;
            band = i;
        }
    }
    return uk;
}

PointMassTrajectory::Node PointMassTrajectory::Step(const Node& from, double h) const
{
    // Under bands the step flies the band it starts in throughout (Advance ends it on the
    // next band's velocity).
    const double held = m_bBands ? from.k : 0.0;
    auto at = [&](const Node& k, double w)
    {
        Node n{from.x + w,
               from.t + w * k.ivx,
               from.y + w * k.vy * k.ivx,
               from.z + w * k.vz * k.ivx,
               from.vx + w * k.dvx,
               from.vy + w * k.dvy,
               from.vz + w * k.dvz,
               0.0,
               0.0,
               0.0,
               from.zc + w * k.vzc * k.ivx,
               from.vzc + w * k.dvzc,
               0.0,
               0.0,
               0.0,
               0.0,
               k.seg,
               0.0};
        Derive(n, held);
        return n;
    };
    const double h2 = h / 2;
    const Node& k1 = from;
    const Node k2 = at(k1, h2);
    const Node k3 = at(k2, h2);
    const Node k4 = at(k3, h);
    const double s = h / 6;
    auto sum = [&](auto part) { return s * (part(k1) + 2 * (part(k2) + part(k3)) + part(k4)); };
    Node n{from.x + h,
           from.t + sum([](const Node& k) { return k.ivx; }),
           from.y + sum([](const Node& k) { return k.vy * k.ivx; }),
           from.z + sum([](const Node& k) { return k.vz * k.ivx; }),
           from.vx + sum([](const Node& k) { return k.dvx; }),
           from.vy + sum([](const Node& k) { return k.dvy; }),
           from.vz + sum([](const Node& k) { return k.dvz; }),
           0.0,
           0.0,
           0.0,
           from.zc + sum([](const Node& k) { return k.vzc * k.ivx; }),
           from.vzc + sum([](const Node& k) { return k.dvzc; }),
           0.0,
           0.0,
           0.0,
           0.0,
           k4.seg,
           0.0};
    Derive(n, held);
    return n;
}

bool PointMassTrajectory::Advance(const Node& from, Node& next, Node& beyond) const
{
    const double h = NominalStep(from);
    double dx = h;
    int band = -1;
    const double uk = KinkSpeed(from, h, dx, band);
    if (uk < 0)
        next = Step(from, h);
    else
    {
        // End on the table point or the band's velocity: the predicted length, corrected by
        // secants on the air speed.
        next = Step(from, dx);
        const double landing = (band < 0 ? KINK_LANDING : JUMP_LANDING) * std::fabs(from.ur - uk);
        for (int i = 0; i < 4 && std::fabs(next.ur - uk) > landing; ++i)
        {
            if (!(next.ur != from.ur))
                break;
            dx *= (from.ur - uk) / (from.ur - next.ur);
            next = Step(from, dx);
        }
    }
    if (!m_bBands)
        return false;
    // The band that holds from the step's end on: the one beyond the velocity it ended on, or
    // the one of its speed. Another band than the step's starts the next step from the same
    // point with its own factor.
    const double k = band >= 0 ? m_ScheduleFactor.Beyond(band, next.ur < from.ur ? -1 : 1)
                               : m_ScheduleFactor.At(next.ur, m_iScheduleSeg);
    if (k == next.k)
        return false;
    beyond = next;
    Derive(beyond, k);
    return true;
}

bool PointMassTrajectory::Ends(const Node& n) const
{
    const double u = std::sqrt(n.vx * n.vx + n.vy * n.vy + n.vz * n.vz);
    return !(u >= MIN_SPEED) || !(-n.vy <= n.vx) || !std::isfinite(n.t) || !std::isfinite(n.y) ||
           !std::isfinite(n.z) || !(n.x > 0);
}

void PointMassTrajectory::Interpolate(const Node& a, const Node& b, double x, PointMassState& state,
                                      bool& ok) const
{
    const double h = b.x - a.x;
    const double s = (x - a.x) / h;
    const double r = 1 - s;
    const double h00 = (1 + 2 * s) * r * r;
    const double h10 = s * r * r * h;
    const double h01 = s * s * (3 - 2 * s);
    const double h11 = -s * s * r * h;
    auto hermite = [&](double p0, double m0, double p1, double m1)
    { return h00 * p0 + h10 * m0 + h01 * p1 + h11 * m1; };
    const double t = hermite(a.t, a.ivx, b.t, b.ivx);
    const double y = hermite(a.y, a.vy * a.ivx, b.y, b.vy * b.ivx);
    const double z = hermite(a.z, a.vz * a.ivx, b.z, b.vz * b.ivx);
    const double vx = hermite(a.vx, a.dvx, b.vx, b.dvx);
    const double vy = hermite(a.vy, a.dvy, b.vy, b.dvy);
    const double vz = hermite(a.vz, a.dvz, b.vz, b.dvz);
    const double u = std::sqrt(vx * vx + vy * vy + vz * vz);
    state = {u, t, -y, z, hermite(a.zc, a.vzc * a.ivx, b.zc, b.vzc * b.ivx)};
    ok = u >= MIN_SPEED && -vy <= vx;
}

bool PointMassTrajectory::At(const PointMassLoad& load, double range, PointMassState& state)
{
    state = {load.dMuzzleVelocity, 0.0, 0.0, 0.0};
    if (!(range > 0) || !(range <= MAX_RANGE) || !m_pFunction)
        return false;
    if (!m_bLoaded || !(load == m_Load))
        Start(load);
    if (!m_bFlies)
        return false;

    while (m_Nodes[m_nNodes - 1].x < range && !m_bEnded && m_nNodes < MAX_STEPS)
    {
        // A step into another band is stored with the same point in the band beyond after it
        // (never interpolated between the two), when both fit.
        Node next, beyond;
        const bool into = Advance(m_Nodes[m_nNodes - 1], next, beyond);
        const bool ends = Ends(next);
        if (into && !ends && m_nNodes + 2 > MAX_STEPS)
            break;
        m_Nodes[m_nNodes++] = next;
        m_bEnded = ends;
        if (into && !ends)
            m_Nodes[m_nNodes++] = beyond;
    }

    bool ok = false;
    const Node& last = m_Nodes[m_nNodes - 1];
    if (range <= last.x)
    {
        // The first step whose end is at or beyond the range.
        const Node* end = std::lower_bound(m_Nodes + 1, m_Nodes + m_nNodes, range,
                                           [](const Node& n, double x) { return n.x < x; });
        Interpolate(*(end - 1), *end, range, state, ok);
        return ok;
    }
    if (m_bEnded)
        return false;

    // Beyond the stored steps: integrate on without storing, as far as the flight's bound.
    Node a = last;
    for (int steps = m_nNodes; steps < MAX_FLIGHT_STEPS; ++steps)
    {
        Node b, beyond;
        const bool into = Advance(a, b, beyond);
        if (b.x >= range)
        {
            Interpolate(a, b, range, state, ok);
            return ok;
        }
        if (Ends(b) || !(b.x > a.x))
            break;
        a = into ? beyond : b;
    }
    state = {load.dMuzzleVelocity, 0.0, 0.0, 0.0};
    return false;
}
