#include "engine/Ballistics.h"
#include "support/FitReadings.h"
#include "support/ShootingProblems.h"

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

TEST(Fitting, Fits)
{
    // The measurements are the model's own: heights at 100 and 300 yd and the velocity at
    // 300 yd. Columns: BC from drops, MV from drops, BC from velocity, MV from chrono,
    // SightAngleForHeight at 100 yd (returned, and the angle left set).
    struct Case
    {
        int iProblem;
        double dBCDrops, dMVDrops, dBCVelocity, dMVChrono, dAngle, dAngleSet;
    } const cases[] = {
        {0, 0.457611083984375, 762.72553710937484, 0.461883544921875, 761.98577880859375,
         0.0029081719103665276, 0.0029134982325466859},
        {1, 0.45501708984375, 913.26518554687482, 0.461883544921875, 914.3829345703125,
         0.0029081719103665276, 0.0029134982325466859},
        {2, 0.299530029296875, 426.87626953124999, 0.29998779296875, 426.7120361328125,
         0.0058163438207330552, 0.0058216701429132135},
        {3, 0.299530029296875, 426.87626953124999, 0.29998779296875, 426.7120361328125,
         0.0058163438207330552, 0.0058216701429132135},
        {4, 0.14984130859375, 304.72558593749994, 0.149993896484375, 304.7943115234375,
         0.01163268764146611, 0.01163801396364627},
        {5, 0.14984130859375, 289.48930664062493, 0.149993896484375, 289.5355224609375,
         0.01163268764146611, 0.01163801396364627},
        {6, 0.19989013671875, 243.78046874999998, 0.19989013671875, 243.83544921875,
         0.014540859551832638, 0.014546185874012798},
        {7, 0.598297119140625, 883.70419921874986, 0.5999755859375, 883.90350341796875,
         0.0023222764705490952, 0.0023276027927292536},
        {8, 0.463714599609375, 762.20463867187493, 0.461883544921875, 761.98577880859375,
         0.0034887410280038016, 0.0034887410280038016},
    };
    for (const auto& c : cases)
    {
        const Ballistics b = ProblemBallistics(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        Ballistics m = b;
        m.CalcAtRange(100 * YARD);
        const double h1 = m.Height().meters();
        m.CalcAtRange(300 * YARD);
        const double h2 = m.Height().meters();
        const double v2 = m.GetVelocity();

        Ballistics f = b;
        EXPECT_DOUBLE_EQ(f.SolveBCFromDrops(100 * YARD, h1, 300 * YARD, h2), c.dBCDrops);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveMVFromDrops(100 * YARD, h1, 300 * YARD, h2), c.dMVDrops);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveBCFromVelocity(300 * YARD, v2), c.dBCVelocity);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveMVFromChrono(300 * YARD, v2), c.dMVChrono);
        f = b;
        f.CalcAtRange(100 * YARD);
        EXPECT_DOUBLE_EQ(f.SightAngleForHeight(h1), c.dAngle);
        EXPECT_DOUBLE_EQ(f.GetSightAngle(), c.dAngleSet);
    }
}

TEST(Fitting, DropFitsLeaveTheZoneConstantsOfTheirLastProbe)
{
    // The fits store the value without a final Recalculate: the first zone keeps the
    // constants of the last probe while the later zones are rebuilt from the records. In
    // both fits below the last probe overshot, so its value differs from the one stored.
    struct Case
    {
        bool bFitBC;
        double dResult;
        double dYards;
        double dVelocity, dTime, dDrop;
    } const cases[] = {
        {true, 0.4144287109375, 500, 466.03095535150271, 0.7672225403863715, 2.4665387259177742},
        {true, 0.4144287109375, 2500, 137.92507927835646, 9.095215177015934, 277.11825813548586},
        {false, 751.65644531249995, 500, 484.78152156244488, 0.75739685963986358,
         2.4434900034171352},
        {false, 751.65644531249995, 2500, 155.32099705331049, 8.4343514595082887,
         242.25597756850414},
    };
    Ballistics b;
    b.CalcAtRange(100 * YARD);
    const double h1 = b.Height().meters() + 0.005;
    b.CalcAtRange(300 * YARD);
    const double h2 = b.Height().meters();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bFitBC << " at " << c.dYards);
        Ballistics f = b;
        EXPECT_DOUBLE_EQ(c.bFitBC ? f.SolveBCFromDrops(100 * YARD, h1, 300 * YARD, h2)
                                  : f.SolveMVFromDrops(100 * YARD, h1, 300 * YARD, h2),
                         c.dResult);
        EXPECT_TRUE(f.CalcAtRange(c.dYards * YARD));
        EXPECT_DOUBLE_EQ(f.GetVelocity(), c.dVelocity);
        EXPECT_DOUBLE_EQ(f.GetTime(), c.dTime);
        EXPECT_DOUBLE_EQ(f.GetDrop(), c.dDrop);
    }
}

TEST(Fitting, WhatFailedFitsAndSolversLeaveBehind)
{
    // Failed fits keep the last value tried and the angle last applied; a fit that aborts
    // because the first height is out of reach keeps its first probe.
    enum Op
    {
        BC_VELOCITY_TOO_HIGH,
        BC_DROPS_OUT_OF_REACH,
        MV_DROPS_OUT_OF_REACH,
        BC_DROPS_TOO_HIGH,
        MV_DROPS_SLOW,
        ANGLE_OUT_OF_REACH,
        NEAR_ZERO_TOO_CLOSE,
    };
    struct Case
    {
        Op op;
        double dResult, dBC, dMV, dRange, dAngle;
    } const cases[] = {
        {BC_VELOCITY_TOO_HIGH, 0, 9.999847412109375, 762, 274.31999999999999,
         0.0029088820866572159},
        {BC_DROPS_OUT_OF_REACH, 0, 5, 762, 91.439999999999998, 0.17452759887725278},
        {MV_DROPS_OUT_OF_REACH, 0, 0.462, 1066.8, 91.439999999999998, 0.17452759887725278},
        {BC_DROPS_TOO_HIGH, 0, 9.999847412109375, 762, 274.31999999999999, 0.0011877698461753401},
        {MV_DROPS_SLOW, 74.228027343749986, 0.462, 74.228027343749986, 274.31999999999999,
         0.083458142240903144},
        {ANGLE_OUT_OF_REACH, 0, 0.462, 762, 91.439999999999998, 0.17452759887725278},
        {NEAR_ZERO_TOO_CLOSE, 0, 0.462, 762, 0, 0.0029088820866572159},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << c.op);
        Ballistics b;
        double r = -1;
        switch (c.op)
        {
        case BC_VELOCITY_TOO_HIGH:
            r = b.SolveBCFromVelocity(300 * YARD, 800);
            break;
        case BC_DROPS_OUT_OF_REACH:
            r = b.SolveBCFromDrops(100 * YARD, 20, 300 * YARD, 0);
            break;
        case MV_DROPS_OUT_OF_REACH:
            r = b.SolveMVFromDrops(100 * YARD, 20, 300 * YARD, 0);
            break;
        case BC_DROPS_TOO_HIGH:
            r = b.SolveBCFromDrops(100 * YARD, 0, 300 * YARD, 5);
            break;
        case MV_DROPS_SLOW:
            r = b.SolveMVFromDrops(100 * YARD, 0, 300 * YARD, -50);
            break;
        case ANGLE_OUT_OF_REACH:
            b.CalcAtRange(100 * YARD);
            r = b.SightAngleForHeight(50);
            break;
        case NEAR_ZERO_TOO_CLOSE:
            r = b.SetNearZero(1 * YARD);
            break;
        }
        EXPECT_DOUBLE_EQ(r, c.dResult);
        EXPECT_DOUBLE_EQ(b.GetCartridge().GetBC(), c.dBC);
        EXPECT_DOUBLE_EQ(b.GetCartridge().GetMuzzleVelocity(), c.dMV);
        EXPECT_DOUBLE_EQ(b.GetRange(), c.dRange);
        EXPECT_DOUBLE_EQ(b.GetSightAngle(), c.dAngle);
    }
}
