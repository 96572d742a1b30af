#include "engine/Ballistics.h"
#include "support/FitReadings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;
constexpr double MOA = 3.141592653589793 / 180 / 60;

using Measured = FitReadings;

// Readings of the default problem with a given BC and muzzle velocity.
Measured Measure(double bc, double mv)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(bc);
    c.SetMuzzleVelocity(mv);
    b.SetCartridge(c);
    return ReadFitPoints(b);
}
} // namespace

TEST(Fitting, BCFromVelocityApproachesFromBelow)
{
    const Measured m = Measure(0.462, 762.0);
    Ballistics b;
    const double bc = b.SolveBCFromVelocity(300 * YARD, m.v300);
    EXPECT_LE(bc, 0.462);
    EXPECT_GE(bc, 0.462 - 0.0002);
    EXPECT_EQ(b.GetCartridge().GetBC(), bc);
    EXPECT_EQ(b.GetRange(), 300 * YARD);
}

TEST(Fitting, BCFromVelocityRejectsImpossibleReadings)
{
    struct Case
    {
        double dRange;
        double dVelocity;
    } const cases[] = {
        {300 * YARD, 800.0},  // faster than the muzzle velocity: no BC explains it
        {300 * YARD, 33.528}, // 110 ft/s or less is refused outright
        {300 * YARD, 10.0},
        {300 * YARD, -500.0},
    };
    for (const auto& c : cases)
    {
        Ballistics b;
        EXPECT_EQ(b.SolveBCFromVelocity(c.dRange, c.dVelocity), 0.0) << c.dVelocity;
    }
}

TEST(Fitting, BCFromDropsIsIndependentOfPointOrder)
{
    const Measured m = Measure(0.35, 762.0);
    Ballistics a, b;
    const double bcA = a.SolveBCFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300);
    const double bcB = b.SolveBCFromDrops(300 * YARD, m.h300, 100 * YARD, m.h100);
    EXPECT_EQ(bcA, bcB);
    EXPECT_NEAR(bcA, 0.35, 0.01);
    EXPECT_EQ(a.GetCartridge().GetBC(), bcA);
}

TEST(Fitting, MVFromChronoFindsTheMuzzleVelocityAndKeepsTheRange)
{
    const Measured m = Measure(0.462, 800.0);
    Ballistics b;
    b.CalcAtRange(50 * YARD);
    const double mv = b.SolveMVFromChrono(300 * YARD, m.v300);
    EXPECT_NEAR(mv, 800.0, 0.1);
    EXPECT_EQ(b.GetCartridge().GetMuzzleVelocity(), mv);
    EXPECT_EQ(b.GetRange(), 50 * YARD);

    // At the muzzle the reading is the muzzle velocity.
    for (double r : {0.0, 0.1, -3.0})
    {
        Ballistics c;
        EXPECT_EQ(c.SolveMVFromChrono(r, 812.5), 812.5);
        EXPECT_EQ(c.GetCartridge().GetMuzzleVelocity(), 812.5);
    }
}

TEST(Fitting, MVFromDropsIsIndependentOfPointOrder)
{
    const Measured m = Measure(0.462, 700.0);
    Ballistics a, b;
    const double mvA = a.SolveMVFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300);
    const double mvB = b.SolveMVFromDrops(300 * YARD, m.h300, 100 * YARD, m.h100);
    EXPECT_EQ(mvA, mvB);
    EXPECT_NEAR(mvA, 700.0, 5.0);
    EXPECT_EQ(a.GetCartridge().GetMuzzleVelocity(), mvA);
}

TEST(Fitting, DropFitsFailWhenTheFirstHeightIsOutOfReach)
{
    // Ten degrees of elevation cannot lift the bullet 20 m at 100 yards.
    Ballistics a, b;
    EXPECT_EQ(a.SolveBCFromDrops(100 * YARD, 20.0, 300 * YARD, 0.0), 0.0);
    EXPECT_EQ(b.SolveMVFromDrops(100 * YARD, 20.0, 300 * YARD, 0.0), 0.0);
}

TEST(Fitting, SightAngleForHeightRecoversTheAngle)
{
    Ballistics b;
    b.CalcAtRange(100 * YARD);
    const double a0 = b.GetSightAngle();
    const double h = b.Height().meters();
    const double a = b.SightAngleForHeight(h);
    EXPECT_NEAR(a, a0, 0.01 * MOA);
    // The angle left set is the last one tried: at most the last step (300 MOA / 2^14)
    // above the result.
    EXPECT_GE(b.GetSightAngle(), a);
    EXPECT_LE(b.GetSightAngle() - a, 300 * MOA / 16384 * 1.0000001);

    // Beyond reach at this range the fit reports 0.
    EXPECT_EQ(b.SightAngleForHeight(50.0), 0.0);
}

TEST(Fitting, AbsurdInputsAlwaysReturn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {nan, inf, -inf, 0.0, -1.0, 1e308, -1e308, 1e-300};
    for (double x : values)
        for (double good : {300 * YARD, 100 * YARD})
        {
            const double pairs[][2] = {{x, 600.0}, {good, x}, {x, x}};
            for (const auto& p : pairs)
            {
                Ballistics b;
                const double bc = b.SolveBCFromVelocity(p[0], p[1]);
                EXPECT_TRUE(bc == 0.0 || (bc > 0.0 && bc <= 9.999)) << p[0] << " " << p[1];
                Ballistics c;
                c.SolveMVFromChrono(p[0], p[1]);
                Ballistics d;
                d.SolveBCFromDrops(p[0], p[1], 300 * YARD, 0.0);
                Ballistics e;
                e.SolveMVFromDrops(100 * YARD, 0.0, p[0], p[1]);
                Ballistics f;
                f.CalcAtRange(p[0]);
                f.SightAngleForHeight(p[1]);
            }
        }
}

TEST(Fitting, DamagedRecordsAlwaysReturn)
{
    // Records holding values no editor accepts: every fit and estimate still returns.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {nan, inf, -inf, 0.0, -1.0, 1e300})
    {
        Ballistics b;
        Cartridge c = b.GetCartridge();
        c.SetBC(x);
        c.SetMuzzleVelocity(x);
        c.SetMuzzleVelocitySDev(x);
        c.SetAccuracyValue(x);
        b.SetCartridge(c);
        Conditions k = b.GetConditions();
        k.SetWind(x, x);
        k.SetWindSpeedError(x);
        k.SetDesiredGroupEnabled(true);
        k.SetDesiredGroupSize(x);
        k.SetGroupSimulations(200);
        b.SetConditions(k);
        b.CalcAtRange(300 * YARD);

        Ballistics g = b;
        g.GroupSize();
        g.GroupAngle();
        const double p = g.HitProbability();
        EXPECT_TRUE(p >= 0.0 && p <= 1.0) << x;

        Ballistics f1 = b, f2 = b, f3 = b, f4 = b, f5 = b;
        f1.SolveBCFromVelocity(300 * YARD, 600.0);
        f2.SolveBCFromDrops(100 * YARD, 0.0, 300 * YARD, -0.3);
        f3.SolveMVFromChrono(300 * YARD, 600.0);
        f4.SolveMVFromDrops(100 * YARD, 0.0, 300 * YARD, -0.3);
        f5.SightAngleForHeight(0.0);
    }
}

namespace
{
struct Load
{
    double dBC;
    double dMV;
    double dInclineDeg;
};

Ballistics WithLoad(const Load& l)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(l.dBC);
    c.SetMuzzleVelocity(l.dMV);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetIncline(l.dInclineDeg * 3.141592653589793 / 180);
    b.SetConditions(k);
    return b;
}

// Height at range2 of the load sighted (to well below the fits' resolution) through height1
// at range1.
double HeightThrough(const Load& l, double range1, double height1, double range2)
{
    Ballistics b = WithLoad(l);
    b.SolveSightAngle(range1, height1);
    b.CalcAtRange(range2);
    return b.Height().meters();
}
} // namespace

TEST(Fitting, DropFitsRecoverTheModelWithinTheAngleResolution)
{
    // Heights generated by the model itself. Each probe sights the trajectory through the
    // first point with an angle search whose last step is 300 MOA / 2^14, and the angle left
    // set may lie that step on either side of the exact one; the height compared at the
    // second range is therefore known only to within that angle times the range. A fit is as
    // good as the algorithm allows when its error is below the value change that moves the
    // second height by this much, plus the fit's own last step.
    const double dAngleStep = 300 * MOA / 16384;
    struct Case
    {
        Load load;
        double dYards1;
        double dYards2;
    } const cases[] = {
        {{0.462, 762.0, 0}, 100, 300},  {{0.25, 762.0, 0}, 100, 300},   {{0.6, 762.0, 0}, 100, 300},
        {{0.462, 762.0, 0}, 100, 500},  {{0.462, 914.4, 0}, 200, 600},  {{0.3, 335.28, 0}, 50, 200},
        {{0.462, 762.0, 10}, 100, 300}, {{0.35, 700.0, -20}, 300, 100},
    };
    for (const auto& c : cases)
    {
        const Load& l = c.load;
        SCOPED_TRACE(testing::Message() << l.dBC << " " << l.dMV << " " << c.dYards1);
        const double r1 = c.dYards1 * YARD, r2 = c.dYards2 * YARD;
        Ballistics m = WithLoad(l);
        m.CalcAtRange(r1);
        const double h1 = m.Height().meters();
        m.CalcAtRange(r2);
        const double h2 = m.Height().meters();
        const double rFar = std::max(r1, r2);
        const double rNear = std::min(r1, r2);
        const double hNear = r1 < r2 ? h1 : h2;

        const Load bcUp{l.dBC * 1.01, l.dMV, l.dInclineDeg};
        const double dPerBC = std::fabs(HeightThrough(bcUp, rNear, hNear, rFar) -
                                        HeightThrough(l, rNear, hNear, rFar)) /
                              (0.01 * l.dBC);
        Ballistics fb = WithLoad(l);
        const double bc = fb.SolveBCFromDrops(r1, h1, r2, h2);
        EXPECT_NEAR(bc, l.dBC, dAngleStep * rFar / dPerBC + 5.0 / 32768);

        const Load mvUp{l.dBC, l.dMV * 1.01, l.dInclineDeg};
        const double dPerMV = std::fabs(HeightThrough(mvUp, rNear, hNear, rFar) -
                                        HeightThrough(l, rNear, hNear, rFar)) /
                              (0.01 * l.dMV);
        Ballistics fm = WithLoad(l);
        const double mv = fm.SolveMVFromDrops(r1, h1, r2, h2);
        EXPECT_NEAR(mv, l.dMV, dAngleStep * rFar / dPerMV + 1066.8 / 16384);
        EXPECT_EQ(fm.GetCartridge().GetMuzzleVelocity(), mv);
    }
}
