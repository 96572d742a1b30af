#include "engine/VelocityGrid.h"
#include "engine/Ballistics.h"
#include "engine/Shot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double FOOT = 0.3048;
constexpr double INCH = 0.0254;
constexpr double YARD = 3 * FOOT;

Ballistics Load(DragModel model, double bc, double fps, double sdevFps, double yards)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(bc);
    c.SetBC7(bc);
    c.SetMuzzleVelocity(fps * FOOT);
    c.SetMuzzleVelocitySDev(sdevFps * FOOT);
    b.SetCartridge(c);
    b.SetDragModel(model);
    b.CalcAtRange(yards * YARD);
    return b;
}
} // namespace

// Every velocity across the grid, against the flight integrated at that velocity: the drop
// within a thousandth of an inch, the time within a ten-millionth of a second (0.001 inch of
// drift in a 30 mph wind is 2e-6 s).
TEST(VelocityGrid, InterpolatesTheFlightsOfEveryVelocity)
{
    struct Case
    {
        DragModel model;
        double bc, fps, sdev, yards;
    };
    const Case cases[] = {
        {DragModel::G1, 0.462, 2500, 15, 1000}, {DragModel::G7, 0.25, 2900, 40, 1500},
        {DragModel::G1, 0.15, 1150, 30, 300},   {DragModel::G7, 0.3, 1400, 10, 2000},
        {DragModel::G1, 0.223, 2750, 100, 100},
    };
    for (const Case& k : cases)
    {
        const Ballistics b = Load(k.model, k.bc, k.fps, k.sdev, k.yards);
        VelocityGrid grid;
        grid.Build(b);
        ASSERT_TRUE(grid.IsActive());
        Ballistics direct = b;
        Cartridge c = b.GetCartridge();
        const double lo = (k.fps - 6 * k.sdev) * FOOT, hi = (k.fps + 6 * k.sdev) * FOOT;
        double dd = 0, dt = 0;
        for (int i = 0; i <= 3000; ++i)
        {
            const double mv = lo + (hi - lo) * i / 3000;
            double t = 0, d = 0, w = 0;
            ASSERT_TRUE(grid.At(mv, t, d, w)) << mv;
            c.SetMuzzleVelocity(mv);
            direct.SetCartridge(c);
            dd = std::max(dd, std::fabs(d - direct.GetDrop()));
            dt = std::max(dt, std::fabs(t - direct.GetTime()));
        }
        EXPECT_LT(dd / INCH, 0.001) << k.fps;
        EXPECT_LT(dt, 1e-7) << k.fps;
        double t, d, w;
        EXPECT_FALSE(grid.At(lo - 0.01, t, d, w));
        EXPECT_FALSE(grid.At(hi + 0.01, t, d, w));
    }
}

TEST(VelocityGrid, OffForTheZoneModelAndWithoutSpread)
{
    VelocityGrid grid;
    grid.Build(Load(DragModel::Zone, 0.462, 2500, 15, 300));
    EXPECT_FALSE(grid.IsActive());
    grid.Build(Load(DragModel::G1, 0.462, 2500, 0, 300));
    EXPECT_FALSE(grid.IsActive());
    grid.Build(Load(DragModel::G1, 0.462, 2500, 15, 0));
    EXPECT_FALSE(grid.IsActive());
    double t, d, w;
    EXPECT_FALSE(grid.At(2500 * FOOT, t, d, w));
}

// A shot's impact is the one its own flight gives: the same stream of shots fired on a copy
// without spread at each shot's velocity lands alike.
TEST(VelocityGrid, ShotsLandWhereTheirOwnFlightsDo)
{
    Ballistics b = Load(DragModel::G7, 0.25, 2700, 20, 800);
    Cartridge still = b.GetCartridge();
    still.SetAccuracyValue(0);
    b.SetCartridge(still);
    CShot shot(b, 0);
    // The velocity stream of the shooter, drawn as CShot draws it.
    Random seeder;
    seeder.Seed(CShot::DEFAULT_SEED);
    RandomNormal velocity(1.0, 0.0);
    velocity.Seed(seeder.NextInt());
    velocity.SetMean(b.GetCartridge().GetMuzzleVelocity());
    velocity.SetStdDev(b.GetCartridge().GetMuzzleVelocitySDev());
    Ballistics direct = b;
    Cartridge c = b.GetCartridge();
    const double sightRise = std::tan(b.GetSightAngle()) * b.GetRange();
    for (int i = 0; i < 200; ++i)
    {
        const Coord2 impact = shot.Fire();
        c.SetMuzzleVelocity(velocity.NextReal());
        direct.SetCartridge(c);
        // No dispersion, no wind: the impact is the height alone.
        const double height = sightRise - std::cos(b.GetSightAngle()) * direct.GetDrop() -
                              b.GetFirearm().GetSightHeight();
        EXPECT_NEAR(impact.y, height, 0.01 * INCH) << i;
    }
}
