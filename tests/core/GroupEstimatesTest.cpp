#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "engine/HitSimulation.h"
#include "engine/Shot.h"
#include "support/NoSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;
constexpr double MOA = 3.141592653589793 / 180 / 60;

// The default problem at a range, with the chosen spreads and group settings.
Ballistics Problem(double range, bool bVelocitySpread = true, bool bWindError = true,
                   bool bDispersion = true)
{
    Ballistics b;
    RemoveSpread(b, {bVelocitySpread, bWindError, bDispersion});
    b.CalcAtRange(range);
    return b;
}

void SetGroups(Ballistics& b, int iShots, bool bDesired, double dDesired, int iSimulations)
{
    Conditions k = b.GetConditions();
    k.SetShotsPerGroup(iShots);
    k.SetDesiredGroupEnabled(bDesired);
    k.SetDesiredGroupSize(dDesired);
    k.SetGroupSimulations(iSimulations);
    const double r = b.GetRange();
    b.SetConditions(k); // resets the caches
    b.CalcAtRange(r);
}
} // namespace

TEST(GroupEstimates, NoSpreadGivesNoGroupAndCertainHits)
{
    for (double range : {300 * YARD, 0.0})
    {
        Ballistics b = Problem(range, false, false, false);
        SetGroups(b, 5, true, 0.0, 200);
        // The one-pass variance of equal values leaves only rounding noise, far below what
        // any display shows; the extreme spread of equal points is exactly 0.
        EXPECT_LT(b.GroupSize().meters(), 1e-7) << range;
        EXPECT_LT(b.GroupAngle().radians(), 1e-9);
        EXPECT_EQ(b.HitProbability(), 1.0);
    }
    // At range 0 every shot coincides whatever the spreads.
    Ballistics b0 = Problem(0.0);
    SetGroups(b0, 5, true, MOA, 200);
    EXPECT_EQ(b0.GroupSize().meters(), 0.0);
    EXPECT_EQ(b0.GetCachedGroupSize(), 0.0); // 0 counts as computed
    EXPECT_EQ(b0.GroupAngle().radians(), 0.0);
    EXPECT_EQ(b0.HitProbability(), 1.0);
}

TEST(GroupEstimates, DispersionAloneGivesTheShotsAccuracyAtRange)
{
    // The default 5-shot accuracy of 1 MOA: about 1.05 inches at 100 yards.
    Ballistics b = Problem(100 * YARD, false, false, true);
    const double dGroup = b.GroupSize().meters();
    EXPECT_NEAR(dGroup / 0.0254, 1.047, 0.1);
    EXPECT_NEAR(b.GroupAngle().radians() / MOA, 1.0, 0.1);
    // Repeated calls and equal objects agree exactly.
    EXPECT_EQ(b.GroupSize().meters(), dGroup);
    Ballistics b2 = Problem(100 * YARD, false, false, true);
    EXPECT_EQ(b2.GroupSize().meters(), b.GroupSize().meters());

    // Ten-shot groups scale with the factor table.
    Ballistics b10 = Problem(100 * YARD, false, false, true);
    SetGroups(b10, 10, false, 0, 500);
    EXPECT_DOUBLE_EQ(b10.GroupSize().meters() / b.GroupSize().meters(),
                     GroupFactor[10] / GroupFactor[5]);
}

TEST(GroupEstimates, CachesSurviveEvaluationUntilResetSighting)
{
    Ballistics b = Problem(300 * YARD);
    SetGroups(b, 5, true, 2 * MOA, 300);
    const double dGroup = b.GroupSize().meters();
    const double p = b.HitProbability();
    EXPECT_GT(dGroup, 0.0);
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);

    b.CalcAtRange(100 * YARD);
    EXPECT_EQ(b.GroupSize().meters(), dGroup);
    EXPECT_EQ(b.HitProbability(), p);
    b.ResetSighting();
    EXPECT_EQ(b.GetCachedGroupSize(), -1.0);
    EXPECT_EQ(b.GetCachedHitProbability(), -1.0);
    EXPECT_LT(b.GroupSize().meters(), dGroup);
}

TEST(GroupEstimates, DisabledDesiredGroupGivesZeroAndLeavesTheCache)
{
    Ballistics b = Problem(300 * YARD);
    SetGroups(b, 5, false, 100 * MOA, 300);
    EXPECT_EQ(b.HitProbability(), 0.0);
    EXPECT_EQ(b.GetCachedHitProbability(), -1.0);
}

TEST(GroupEstimates, HalfAYardHasNoGroupAngle)
{
    Ballistics b = Problem(0.5 * YARD);
    EXPECT_EQ(b.GroupAngle().radians(), 0.0);
    EXPECT_EQ(b.GetCachedGroupSize(), -1.0); // not even computed
    b.CalcAtRange(0.51 * YARD);
    EXPECT_GT(b.GroupAngle().radians(), 0.0);
}

TEST(GroupEstimates, LargerDesiredSizeNeverLowersTheProbability)
{
    double dLast = -1.0;
    for (double dMoa : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 6.0, 100.0})
    {
        Ballistics b = Problem(300 * YARD);
        SetGroups(b, 5, true, dMoa * MOA, 400);
        const double p = b.HitProbability();
        EXPECT_GE(p, dLast) << dMoa;
        dLast = p;
    }
    EXPECT_EQ(dLast, 1.0);
}

TEST(GroupEstimates, DamagedGroupSettingsStaySafe)
{
    // Shots per group outside 2..100 are held to the table; fewer than one simulation still
    // simulates one group.
    struct Case
    {
        int iShots;
        int iSimulations;
        int iSameAs; // shots per group giving the same estimates
    } const cases[] = {
        {0, 200, 2},         {1, 200, 2}, {-7, 200, 2}, {INT_MIN, 200, 2}, {101, 200, 100},
        {INT_MAX, 200, 100}, {5, 0, 5},   {5, -3, 5},   {5, INT_MIN, 5},
    };
    for (const auto& c : cases)
    {
        Ballistics b = Problem(300 * YARD);
        SetGroups(b, c.iShots, true, 3 * MOA, c.iSimulations);
        Ballistics ref = Problem(300 * YARD);
        SetGroups(ref, c.iSameAs, true, 3 * MOA, c.iSimulations);
        EXPECT_EQ(b.GroupSize().meters(), ref.GroupSize().meters()) << c.iShots;
        const double p = b.HitProbability();
        EXPECT_EQ(p, ref.HitProbability()) << c.iShots;
        if (c.iSimulations < 1)
        {
            EXPECT_TRUE(p == 0.0 || p == 1.0);
        }
    }
    // A simulation count far beyond what the editors allow is held to their maximum.
    Ballistics big = Problem(300 * YARD);
    SetGroups(big, 2, true, 3 * MOA, INT_MAX);
    Ballistics max = Problem(300 * YARD);
    SetGroups(max, 2, true, 3 * MOA, 10000);
    EXPECT_EQ(big.HitProbability(), max.HitProbability());
}

TEST(GroupEstimates, DefaultProblemAgreesWithIndependentTable)
{
    // Group (inches) of the default records at 300 yards over the ballistic coefficient, as
    // an independent implementation printed it ("%.2f").
    struct Case
    {
        double dBC;
        double dInches;
    } const cases[] = {{0.2, 7.39}, {0.3, 5.21}, {0.4, 4.40}, {0.5, 4.01}, {0.6, 3.79},
                       {0.7, 3.66}, {0.8, 3.57}, {0.9, 3.50}, {1.0, 3.45}};
    for (const auto& c : cases)
    {
        Ballistics b;
        Cartridge cart = b.GetCartridge();
        cart.SetBC(c.dBC);
        b.SetCartridge(cart);
        b.CalcAtRange(300 * YARD);
        EXPECT_NEAR(b.GroupSize().meters() / 0.0254, c.dInches, 0.0100001) << c.dBC;
    }
}

TEST(GroupEstimates, LongRangeLoadAgreesWithIndependentTable)
{
    // A .308 load whose path crosses all four drag zones, in a quartering wind: Group
    // (inches) from 100 to 1000 yards as an independent implementation printed it.
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Velocity::FromFps(2650).mps());
    c.SetMuzzleVelocitySDev(Velocity::FromFps(9).mps());
    c.SetBC(0.505);
    c.SetMass(Mass(175, MassUnit::Grain).kilograms());
    c.SetAccuracy(5, Angle(0.70, AngleUnit::MOA).radians());
    Conditions k = b.GetConditions();
    k.SetTemperature(Temperature(48, TemperatureUnit::Fahrenheit));
    k.SetAltitude(Length(850, LengthUnit::Foot).meters());
    k.SetBarometer(Pressure(30.05, PressureUnit::InchHg).pascals());
    k.SetWind(Velocity::FromMph(7).mps(), Angle(60, AngleUnit::Degree).radians());
    k.SetWindSpeedError90(Velocity::FromMph(3).mps());
    b.SetCartridge(c);
    b.SetConditions(k);

    const double inches[] = {0.81, 1.92, 3.50, 5.71, 8.65, 12.46, 17.25, 23.19, 30.45, 39.15};
    for (int i = 0; i < 10; ++i)
    {
        Ballistics at = b;
        at.CalcAtRange((i + 1) * 100 * YARD);
        EXPECT_NEAR(at.GroupSize().meters() / 0.0254, inches[i], 0.0100001) << (i + 1) * 100;
    }
}

// Group size and hit probability checked against values computed independently from the
// generators, the simulated shooter and the statistics as they are defined: the seeding order,
// the order of the draws within a shot, the sample of 100 shots and the consecutive groups all
// show in these numbers, so a change in any of them is caught.
TEST(GroupEstimates, GroupSizeAndHitProbabilityFromSeedZero)
{
    // Default records with the muzzle-velocity spread (ft/s), the 90% wind error (mph), the
    // shots per group and the desired group (MOA, 500 groups) changed.
    struct Case
    {
        double dYards;
        int iShots;
        double dDesiredMoa;
        double dSpreadFps;
        double dWindErrorMph;
        double dGroupSize;
        double dHitProbability;
    } const cases[] = {
        {100, 5, 1, 10, 2, 0.028258910767957692, 0.504},
        {300, 5, 2, 10, 2, 0.10495631314058484, 0.96},
        {600, 3, 3, 25, 5, 0.54050217730309125, 0.466},
        {1000, 10, 4, 10, 2, 1.2901422078089784, 0.214},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dYards << " yd, " << c.iShots << " shots");
        Ballistics b;
        Cartridge k = b.GetCartridge();
        k.SetMuzzleVelocitySDev(c.dSpreadFps * 12 * 0.0254);
        b.SetCartridge(k);
        Conditions d = b.GetConditions();
        d.SetWindSpeedError90(c.dWindErrorMph * 5280 / 3600 * 12 * 0.0254);
        d.SetShotsPerGroup(c.iShots);
        d.SetDesiredGroupEnabled(true);
        d.SetDesiredGroupSize(Angle(c.dDesiredMoa, AngleUnit::MOA).radians());
        b.SetConditions(d);
        b.CalcAtRange(c.dYards * YARD);
        EXPECT_DOUBLE_EQ(b.GroupSize().meters(), c.dGroupSize);
        EXPECT_DOUBLE_EQ(b.HitProbability(), c.dHitProbability);
    }
}

// The hit probability counted in runs of consecutive groups, each by a shooter restarted at the
// run's first shot, is the sequential estimate bit for bit: shots per group that do and do not
// divide the shooter's batch of draws (1 is taken as 2), a group count that the runs do not
// divide, the zone and the drag-table models, with and without wind and velocity spread.
TEST(GroupEstimates, HitsCountedInRunsOfGroupsMakeTheSequentialEstimate)
{
    constexpr int GROUPS = 53;
    constexpr int RUN = 5;
    for (const DragModel model : {DragModel::Zone, DragModel::G1, DragModel::G7})
        for (const bool bSpread : {true, false})
            for (const int iShots : {1, 7, 25, 100})
            {
                SCOPED_TRACE(testing::Message() << static_cast<int>(model) << " spread " << bSpread
                                                << " shots " << iShots);
                Ballistics b = Problem(500 * YARD, bSpread, bSpread);
                b.SetDragModel(model);
                // About even odds of a hit, so that every group counts.
                SetGroups(b, iShots, true, 0.0, GROUPS);
                SetGroups(b, iShots, true, b.GroupAngle().radians(), GROUPS);

                const HitSimulation simulation(b);
                ASSERT_EQ(simulation.Groups(), GROUPS);
                const CShot first(b, 0);
                CShot::Position p = CShot::StreamStart(0);
                int iHits = 0;
                for (int g = 0; g < GROUPS; g += RUN)
                {
                    const int n = std::min(RUN, GROUPS - g);
                    CShot shot = first;
                    shot.Restart(p);
                    iHits += simulation.CountHits(shot, n);
                    CShot::Advance(p, static_cast<std::uint64_t>(n) * simulation.ShotsPerGroup());
                }
                EXPECT_GT(iHits, 0);
                EXPECT_LT(iHits, GROUPS);
                EXPECT_EQ(simulation.Estimate(iHits), b.HitProbability());
            }
}
