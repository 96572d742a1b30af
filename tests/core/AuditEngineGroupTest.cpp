// Group size and hit probability checked against values computed independently from the
// generators, the simulated shooter and the statistics as they are defined: the seeding order,
// the order of the draws within a shot, the sample of 100 shots and the consecutive groups all
// show in these numbers, so a change in any of them is caught.

#include "engine/Ballistics.h"

#include <gtest/gtest.h>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;
} // namespace

TEST(AuditEngineGroup, GroupSizeAndHitProbabilityFromSeedZero)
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
