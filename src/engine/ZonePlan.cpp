#include "engine/ZonePlan.h"

#include "tlmath/Units.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using namespace ZoneModel;

namespace
{
std::uint64_t Bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

// Whether keys hold the bits of values; stores them when they do not.
template <int N> bool Matches(std::uint64_t (&keys)[N], const double (&values)[N])
{
    std::uint64_t differ = 0;
    for (int i = 0; i < N; ++i)
        differ |= keys[i] ^ Bits(values[i]);
    if (differ == 0)
        return true;
    for (int i = 0; i < N; ++i)
        keys[i] = Bits(values[i]);
    return false;
}

// Relative margin of the exit tests. Near its limit the velocity changes by at least 2^-20 /
// |N| of itself (2^-20 in the exponential zone), far beyond the few units in the last place by
// which pow, exp and log may be off; so a range past the limit is one whose evaluated velocity
// is below the bound.
constexpr double EXIT_MARGIN = 1.0 / (1 << 20);
} // namespace

const Base& ZonePlan::BaseFor(const Cartridge& cartridge, const Conditions& conditions)
{
    if (!Matches(m_keyBase, BaseInputs(cartridge, conditions).a) || !m_bBase)
    {
        m_base = ComputeBase(cartridge, conditions);
        m_bBase = true;
        for (int k = 1; k < ROWS; ++k)
            m_legs[k].bValid = false;
        m_bRoutes = false;
    }
    return m_base;
}

void ZonePlan::Rebuild(const Zone& first, const Cartridge& cartridge, const Conditions& conditions)
{
    BaseFor(cartridge, conditions);
    if (Matches(m_keyFirst, FirstInputs(first).a) && m_legs[0].bValid)
        return;
    const int iRow = m_legs[0].iRow;
    m_legs[0] = MakeLeg(first);
    m_bRoutes = false;
    // The zones after the first depend only on the first zone's row and the base constants.
    if (m_legs[0].iRow != iRow)
        for (int k = 1; k < ROWS; ++k)
            m_legs[k].bValid = false;
}

ZonePlan::Leg ZonePlan::MakeLeg(const Zone& z)
{
    Leg leg{};
    leg.iRow = FindRow(z.dV0);
    leg.dV0 = z.dV0;
    leg.dV0f = ToFeet(z.dV0);
    leg.dF = z.dF;
    leg.dN = z.dN;
    leg.dInvN = 1 / z.dN;
    leg.dBC = z.dCorrectedBC;
    if (leg.iRow >= 0)
    {
        const Row& row = Table()[leg.iRow];
        leg.dKBC = row.dK * z.dCorrectedBC;
        leg.dBound = row.dBound;
    }
    leg.dTimeScale = TimeScale(z.dF, leg.dV0f, 1 - z.dN);
    leg.dTimePower = 1 - z.dN;
    leg.dDropScale = DropScale(z.dG, leg.dV0f);
    leg.bValid = true;
    leg.exit = Exit::Unknown;
    return leg;
}

void ZonePlan::Complete(int k)
{
    Leg& leg = m_legs[k];
    const Row& row = Table()[leg.iRow];
    const double vb = leg.dBound;
    leg.out = LeaveZone(row, leg.dV0, leg.dF, leg.dN, leg.dBC, leg.dTimeScale, leg.dDropScale);
    leg.bNext = FindRow(vb) >= 0 && k + 1 < ROWS;
    leg.bComplete = true;
    m_bRoutes = false;
}

void ZonePlan::BuildNext(int k)
{
    const double vb = m_legs[k].dBound;
    const Row& next = Table()[FindRow(vb)];
    m_legs[k + 1] = MakeLeg({vb, m_base.dCorrectedBC, m_base.dG,
                             RetardationCoefficient(next, vb, m_base.dCorrectedBC), next.dN});
    m_bRoutes = false;
}

bool ZonePlan::Leaves(const Leg& leg, double r)
{
    const double x = VelocityVariable(ToFeet(r), leg.dN, leg.dF, leg.dKBC);
    switch (leg.exit)
    {
    case Exit::Below:
    case Exit::Decay:
        return x < leg.dExitLimit;
    case Exit::Above:
        return x > leg.dExitLimit;
    default:
        return false;
    }
}

void ZonePlan::FindExit(Leg& leg)
{
    leg.exit = Exit::None;
    const double v0 = leg.dV0;
    const double vb = leg.dBound;
    const double n = leg.dN;
    if (!(std::isfinite(v0) && vb > 0 && v0 > vb))
        return;
    // The limit of the variable the velocity is formed from, and the range in feet at which
    // that variable reaches it.
    double feet;
    if (n == 0)
    {
        if (!(leg.dKBC > 0 && std::isfinite(leg.dKBC)))
            return;
        // v = V0 exp(w) falls below the bound where w < log(bound / V0).
        leg.dExitLimit = std::log(vb / v0) - EXIT_MARGIN;
        leg.exit = Exit::Decay;
        feet = -leg.dExitLimit * leg.dKBC;
    }
    else
    {
        const double an = std::fabs(n);
        if (!(an >= 0.1 && an <= 10 && leg.dF > 0 && std::isfinite(leg.dF)))
            return;
        // v = V0 x^(1/N) falls below the bound on the far side of x = (bound / V0)^N.
        const double x = std::pow(vb / v0, n);
        if (!(x > 1e-300 && x < 1e300))
            return;
        leg.dExitLimit = x * (n > 0 ? 1 - EXIT_MARGIN : 1 + EXIT_MARGIN);
        leg.exit = n > 0 ? Exit::Below : Exit::Above;
        feet = (1 - leg.dExitLimit) * leg.dF / n;
    }
    // With F and K x BCc positive the variable moves one way with the range, each operation
    // being monotonic, so every range from one that passes the test on passes it too. The
    // estimate is moved out until it passes.
    double r = Units::FeetToMetres(feet);
    double step = r * 0x1p-40;
    for (int i = 0; i < 60 && r > 0 && std::isfinite(r); ++i)
    {
        if (Leaves(leg, r))
        {
            leg.dSureExit = r;
            return;
        }
        r += step;
        step *= 2;
    }
    leg.exit = Exit::None;
}

inline double ZonePlan::VelocityAt(const Leg& leg, double rf)
{
    return VelocityFrom(VelocityVariable(rf, leg.dN, leg.dF, leg.dKBC), leg.dN, leg.dV0, leg.dInvN);
}

inline void ZonePlan::EndIn(const Leg& leg, double rf, double v, double& t, double& drop)
{
    t = TimeFrom(TimeRatio(leg.dV0, v), leg.dTimeScale, leg.dTimePower);
    drop = DropAtFeet(rf, leg.dF, leg.dN, leg.dDropScale);
}

inline bool ZonePlan::Pass(Walk& w)
{
    Leg& leg = m_legs[w.k];
    if (!leg.bComplete)
        Complete(w.k);
    if (!leg.bNext)
        return false;
    if (!m_legs[w.k + 1].bValid)
        BuildNext(w.k);
    w.dRest = RestAfter(leg.out, w.dRest);
    ++w.k;
    return true;
}

inline bool ZonePlan::Seek(Walk& w)
{
    for (;;)
    {
        if (w.k > 0 && (!(w.dRest > 0) || std::isinf(w.dRest)))
            return false;
        w.aRange[w.k] = w.dRest;
        Leg& leg = m_legs[w.k];
        if (leg.bComplete && leg.exit == Exit::Unknown)
        {
            FindExit(leg);
            m_bRoutes = false;
        }
        const bool bLeaves =
            leg.exit != Exit::None && leg.exit != Exit::Unknown && w.dRest >= leg.dSureExit;
        if (!bLeaves)
            return true;
        // The bullet reaches the zone's lower bound first.
        if (!Pass(w))
            return false;
    }
}

inline double ZonePlan::DropThrough(int k, const double* aRange, double drop) const
{
    return ZoneModel::DropThrough(
        k, aRange, [this](int j) -> const Leaving& { return m_legs[j].out; }, drop);
}

inline bool ZonePlan::Settle(int k, double v, double t, double drop, State& s) const
{
    const bool bOk = Reaches(v);
    if (k > 0 && !bOk)
    {
        s = {m_legs[0].dV0, 0.0, 0.0};
        return false;
    }
    s = {v,
         TimeThrough(
             k, [this](int j) -> const Leaving& { return m_legs[j].out; }, t),
         drop};
    return bOk;
}

bool ZonePlan::Evaluate(double r, double rf, State& s)
{
    s = {m_legs[0].dV0, 0.0, 0.0};
    // A NaN or infinite range has no trajectory.
    if (!(r > 0) || std::isinf(r) || m_legs[0].iRow < 0)
        return false;
    Walk w;
    w.dRest = r;
    w.dRestFeet = rf;
    w.k = 0;
    for (;;)
    {
        if (!Seek(w))
            return false;
        if (w.k > 0)
            w.dRestFeet = ToFeet(w.dRest);
        const Leg& leg = m_legs[w.k];
        w.dVelocity = VelocityAt(leg, w.dRestFeet);
        if (w.dVelocity >= leg.dBound)
        {
            double t;
            double drop;
            EndIn(leg, w.dRestFeet, w.dVelocity, t, drop);
            return Settle(w.k, w.dVelocity, t, DropThrough(w.k, w.aRange, drop), s);
        }
        if (!Pass(w))
            return false;
    }
}

void ZonePlan::FindRoutes()
{
    for (Leg& leg : m_legs)
        if (leg.bValid && leg.bComplete && leg.exit == Exit::Unknown)
            FindExit(leg);
    for (int k = 0; k < ROWS; ++k)
    {
        const Leg& leg = m_legs[k];
        const bool bKnown = leg.bComplete && leg.exit != Exit::None && leg.exit != Exit::Unknown;
        m_aStaysBelow[k] = bKnown ? leg.dSureExit : std::numeric_limits<double>::infinity();
        m_aSkipFrom[k] = bKnown && leg.bNext && m_legs[k + 1].bValid
                             ? leg.dSureExit
                             : std::numeric_limits<double>::infinity();
    }
    // Without a first zone every range is left to Evaluate, which has no trajectory for it.
    if (m_legs[0].iRow < 0)
    {
        m_aStaysBelow[0] = -std::numeric_limits<double>::infinity();
        m_aSkipFrom[0] = std::numeric_limits<double>::infinity();
    }
    m_bRoutes = true;
}

void ZonePlan::EvaluateMany(int n, const double* aRange, const PathPoint::Factors& f,
                            PathPoint::Row* aRow)
{
    // A plan that has not seen the bullet leave its first zone yet learns the zones from the
    // farthest range first, so that the others pass them by their exit tests instead of
    // evaluating a velocity in each; the exit tests of the zones known are worked out now
    // rather than by the first walk that enters them.
    if (n > 1 && !m_legs[0].bComplete)
    {
        double farthest = 0.0;
        for (int i = 0; i < n; ++i)
            if (aRange[i] > farthest && !std::isinf(aRange[i]))
                farthest = aRange[i];
        State s;
        if (farthest > 0)
            Evaluate(farthest, ToFeet(farthest), s);
    }
    if (!m_bRoutes)
        FindRoutes();
    const double v0 = m_legs[0].dV0;

    // The ranges whose zone the routes decide are worked out stage by stage, each stage a short
    // loop over them, so that the processor overlaps the pow calls of different ranges. The
    // others (ranges that end near a zone's bound, and those whose velocity turns out below the
    // bound of the zone the routes gave) are evaluated one by one, which gives them exactly what
    // the stages would.
    constexpr int SIDE_BY_SIDE = 32;
    for (int iFirst = 0; iFirst < n; iFirst += SIDE_BY_SIDE)
    {
        const int m = n - iFirst < SIDE_BY_SIDE ? n - iFirst : SIDE_BY_SIDE;
        const double* ranges = aRange + iFirst;
        PathPoint::Row* rows = aRow + iFirst;
        // Range p of the stages is ranges[aIndex[p]]; it ends in zone aZone[p], and aEntry[p][j]
        // is the part of it zone j started with.
        int aIndex[SIDE_BY_SIDE];
        int aZone[SIDE_BY_SIDE];
        double aEntry[SIDE_BY_SIDE][ROWS];
        double aFeet[SIDE_BY_SIDE];
        double aValue[SIDE_BY_SIDE];
        double aVelocity[SIDE_BY_SIDE];
        double aDrop[SIDE_BY_SIDE];
        int aAlone[SIDE_BY_SIDE];
        int nStaged = 0;
        int nAlone = 0;
        // Range i goes through the stages from zone k, rest metres into it.
        const auto stage = [&](int i, int k, double rest)
        {
            // The variable the velocity is formed from, as soon as the zone is known.
            const Leg& leg = m_legs[k];
            aEntry[nStaged][k] = rest;
            aFeet[nStaged] = ToFeet(rest);
            aValue[nStaged] = VelocityVariable(aFeet[nStaged], leg.dN, leg.dF, leg.dKBC);
            aZone[nStaged] = k;
            aIndex[nStaged++] = i;
        };
        for (int i = 0; i < m; ++i)
        {
            const double r = ranges[i];
            // Below the first zone's exit test, a range (then neither NaN nor infinite) ends in
            // the first zone.
            if (r > 0 && r < m_aStaysBelow[0])
            {
                stage(i, 0, r);
                continue;
            }
            double* entry = aEntry[nStaged];
            double rest = r;
            int k = 0;
            // A NaN or infinite range has no trajectory.
            bool bGoesOn = r > 0 && !std::isinf(r);
            while (bGoesOn && rest >= m_aSkipFrom[k])
            {
                entry[k] = rest;
                rest = RestAfter(m_legs[k].out, rest);
                ++k;
                bGoesOn = rest > 0 && !std::isinf(rest);
            }
            if (!bGoesOn)
                PathPoint::SetRow(rows[i], f, r, v0, 0.0, 0.0, false);
            else if (rest < m_aStaysBelow[k])
                stage(i, k, rest);
            else
                aAlone[nAlone++] = i;
        }
        // The velocities, then the times, each call's argument ready in memory long before the
        // call: work in front of a call holds back the calls of the ranges that follow. The drop
        // is formed beside them, its own part with the velocities and that of the zones left with
        // the times, so that its divisions go on while the pow calls run; each row is filled as
        // soon as its state is known.
        for (int p = 0; p < nStaged; ++p)
        {
            const Leg& leg = m_legs[aZone[p]];
            aVelocity[p] = VelocityFrom(aValue[p], leg.dN, leg.dV0, leg.dInvN);
            aDrop[p] = DropAtFeet(aFeet[p], leg.dF, leg.dN, leg.dDropScale);
            aValue[p] = TimeRatio(leg.dV0, aVelocity[p]);
        }
        for (int p = 0; p < nStaged; ++p)
        {
            const int k = aZone[p];
            const Leg& leg = m_legs[k];
            const double t = TimeFrom(aValue[p], leg.dTimeScale, leg.dTimePower);
            const double drop = DropThrough(k, aEntry[p], aDrop[p]);
            const int i = aIndex[p];
            if (aVelocity[p] >= leg.dBound)
            {
                State s;
                const bool bOk = Settle(k, aVelocity[p], t, drop, s);
                PathPoint::SetRow(rows[i], f, ranges[i], s.dVelocity, s.dTime, s.dDrop, bOk);
            }
            else
                aAlone[nAlone++] = i;
        }
        for (int q = 0; q < nAlone; ++q)
        {
            const int i = aAlone[q];
            State s;
            const bool bOk = Evaluate(ranges[i], ToFeet(ranges[i]), s);
            PathPoint::SetRow(rows[i], f, ranges[i], s.dVelocity, s.dTime, s.dDrop, bOk);
        }
    }
}

namespace
{
// Two shots' values of one quantity, worked on as one: the divisions of the shots' own
// evaluations go two at a time.
typedef double ShotLanes __attribute__((vector_size(16)));
constexpr int SHOT_LANES = 2;

ShotLanes LoadLanes(const double* p)
{
    ShotLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void StoreLanes(double* p, ShotLanes v)
{
    std::memcpy(p, &v, sizeof v);
}

ShotLanes Broadcast(double d)
{
    return ShotLanes{d, d};
}

// What a shot's zone row gives it, lane by lane, and the values formed on the way, each in the
// shot's own slot.
struct FirstZoneBatch
{
    static constexpr int SIZE = 32;
    double v0[SIZE], n[SIZE], k[SIZE], kbc[SIZE], twoLessN[SIZE], oneLessN[SIZE], invN[SIZE],
        bound[SIZE];
    double v0f[SIZE], power[SIZE], f[SIZE], timeScale[SIZE], variable[SIZE], drop[SIZE], v[SIZE],
        ratio[SIZE];
    int row[SIZE];
};
} // namespace

void ZonePlan::FirstZoneShots(const Base& base, double r, int n, const double* aV0, double* aTime,
                              double* aDrop, bool* abDone)
{
    for (int k = 0; k < n; ++k)
    {
        aTime[k] = 0.0;
        aDrop[k] = 0.0;
        abDone[k] = false;
    }
    if (!(r > 0) || std::isinf(r))
        return;
    const double rf = ToFeet(r);
    const double bcc = base.dCorrectedBC;
    // What is the same for every shot, formed as a zone set-up and an evaluation form it: per
    // row 2 - N, 1 - N, 1 / N and K x BCc, and the drop's range in yards.
    const double ry = Units::FeetToYards(rf);
    const ShotLanes rfLanes = Broadcast(rf), ryLanes = Broadcast(ry), invRy = Broadcast(1 / ry);
    const ShotLanes bccLanes = Broadcast(bcc), gLanes = Broadcast(base.dG);
    double aRowK[ROWS], aRowN[ROWS], aRowKBC[ROWS], aRowTwoLessN[ROWS], aRowOneLessN[ROWS],
        aRowInvN[ROWS], aRowBound[ROWS];
    for (int j = 0; j < ROWS; ++j)
    {
        const Row& row = Table()[j];
        aRowK[j] = row.dK;
        aRowN[j] = row.dN;
        aRowKBC[j] = row.dK * bcc;
        aRowTwoLessN[j] = 2 - row.dN;
        aRowOneLessN[j] = 1 - row.dN;
        aRowInvN[j] = 1 / row.dN;
        aRowBound[j] = row.dBound;
    }
    FirstZoneBatch b;
    for (int iFirst = 0; iFirst < n; iFirst += FirstZoneBatch::SIZE)
    {
        const int m = n - iFirst < FirstZoneBatch::SIZE ? n - iFirst : FirstZoneBatch::SIZE;
        const int mLanes = (m + SHOT_LANES - 1) / SHOT_LANES * SHOT_LANES;
        // Each shot's row constants; a shot without a row, and the lanes beyond the last shot,
        // take the first row's and are not used.
        for (int k = 0; k < mLanes; ++k)
        {
            const double v0 = k < m ? aV0[iFirst + k] : 1.0;
            const int iRow = k < m ? RowAmong(aRowBound, v0) : -1;
            const int j = iRow >= 0 ? iRow : 0;
            b.row[k] = iRow;
            b.v0[k] = iRow >= 0 ? v0 : 1.0;
            b.n[k] = aRowN[j];
            b.k[k] = aRowK[j];
            b.kbc[k] = aRowKBC[j];
            b.twoLessN[k] = aRowTwoLessN[j];
            b.oneLessN[k] = aRowOneLessN[j];
            b.invN[k] = aRowInvN[j];
            b.bound[k] = aRowBound[j];
        }
        for (int k = 0; k < mLanes; k += SHOT_LANES)
            StoreLanes(b.v0f + k, ToFeet(LoadLanes(b.v0 + k)));
        for (int k = 0; k < mLanes; ++k)
            b.power[k] = b.row[k] >= 0 ? std::pow(b.v0f[k], b.twoLessN[k]) : 1.0;
        // F, the leg's time and drop scales, the variable the velocity is formed from and the
        // drop, by the model's formulas.
        for (int k = 0; k < mLanes; k += SHOT_LANES)
        {
            const ShotLanes v0f = LoadLanes(b.v0f + k);
            const ShotLanes nn = LoadLanes(b.n + k);
            const ShotLanes f =
                RetardationFrom(v0f, LoadLanes(b.power + k), LoadLanes(b.k + k), bccLanes);
            StoreLanes(b.f + k, f);
            StoreLanes(b.timeScale + k, TimeScale(f, v0f, LoadLanes(b.oneLessN + k)));
            StoreLanes(b.variable + k, VelocityVariable(rfLanes, nn, f, LoadLanes(b.kbc + k)));
            StoreLanes(b.drop + k, DropFrom(DropScale(gLanes, v0f), invRy, DropF(f, ryLanes, nn)));
        }
        for (int k = 0; k < mLanes; ++k)
            b.v[k] = b.row[k] >= 0 ? VelocityFrom(b.variable[k], b.n[k], b.v0[k], b.invN[k]) : 1.0;
        for (int k = 0; k < mLanes; k += SHOT_LANES)
            StoreLanes(b.ratio + k, TimeRatio(LoadLanes(b.v0 + k), LoadLanes(b.v + k)));
        for (int k = 0; k < m; ++k)
            if (b.row[k] >= 0 && b.v[k] >= b.bound[k])
            {
                aTime[iFirst + k] = TimeFrom(b.ratio[k], b.timeScale[k], b.oneLessN[k]);
                aDrop[iFirst + k] = b.drop[k];
                abDone[iFirst + k] = true;
            }
    }
}
