// The measurement lines of the spread and accuracy calculators: written with printf's fixed
// notation, read back with scanf's patterns, the same under a comma locale.

#include "engine/CalcLines.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

namespace
{
void ExpectLines()
{
    using namespace calc;
    EXPECT_EQ(FormatChronoLine(2700), "2700.0");
    EXPECT_EQ(FormatChronoLine(2700.04), "2700.0");
    EXPECT_EQ(FormatChronoLine(2700.06), "2700.1");
    EXPECT_EQ(FormatShotLine({-0.125, 1.5, 2499.96}), "-0.12,1.50 @ 2500.0 fps");
    EXPECT_EQ(FormatGroupLine({1, 100}), "1.00 in @ 100.0 yards");

    EXPECT_EQ(ReadChronoLine("2700.0"), 2700.0);
    const ShotLine shot = ReadShotLine("-0.12,1.50 @ 2500.0 fps");
    EXPECT_EQ(shot.dX, -0.12);
    EXPECT_EQ(shot.dY, 1.5);
    EXPECT_EQ(shot.dVelocity, 2500.0);
    const GroupLine group = ReadGroupLine("1.25 in @ 100.0 yards");
    EXPECT_EQ(group.dSize, 1.25);
    EXPECT_EQ(group.dRange, 100.0);
}

TEST(CalcLines, WrittenRoundedAndReadBack)
{
    ExpectLines();
}

// In metric the lines show m/s, cm and m, and read back as the customary values of what they
// show; customary lines are the lines above.
TEST(CalcLines, MetricLinesShowAndReadMetricValues)
{
    using namespace calc;
    constexpr UnitSystem kMetric = UnitSystem::Metric;
    const double dFps = 800 / 0.3048; // 800 m/s
    EXPECT_EQ(FormatChronoLine(dFps, kMetric), "800.0");
    EXPECT_NEAR(ReadChronoLine("800.0", kMetric), dFps, 1e-9);
    EXPECT_EQ(FormatShotLine({-1 / 2.54, 1.5 / 2.54, dFps}, kMetric), "-1.00,1.50 @ 800.0 m/s");
    const ShotLine shot = ReadShotLine("-1.00,1.50 @ 800.0 m/s", kMetric);
    EXPECT_NEAR(shot.dX, -1 / 2.54, 1e-12);
    EXPECT_NEAR(shot.dY, 1.5 / 2.54, 1e-12);
    EXPECT_NEAR(shot.dVelocity, dFps, 1e-9);
    EXPECT_EQ(FormatGroupLine({1, 100}, kMetric), "2.54 cm @ 91.4 m");
    const GroupLine group = ReadGroupLine("2.54 cm @ 91.44 m", kMetric);
    EXPECT_NEAR(group.dSize, 1, 1e-12);
    EXPECT_NEAR(group.dRange, 100, 1e-12);
    EXPECT_EQ(FormatShotLine({-0.125, 1.5, 2499.96}, UnitSystem::Customary),
              "-0.12,1.50 @ 2500.0 fps");
    EXPECT_EQ(ReadGroupLine("1.25 in @ 100.0 yards", UnitSystem::Customary).dSize, 1.25);
}

TEST(CalcLines, SameUnderACommaLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no comma locale";
    ExpectLines();
}

// Values that do not read stay 0, so a damaged line cannot leave garbage behind.
TEST(CalcLines, UnreadableValuesStayZero)
{
    const calc::GroupLine g = calc::ReadGroupLine("2.00 in @ yards");
    EXPECT_EQ(g.dSize, 2.0);
    EXPECT_EQ(g.dRange, 0.0);
    const calc::ShotLine s = calc::ReadShotLine("garbage");
    EXPECT_EQ(s.dX, 0.0);
    EXPECT_EQ(s.dVelocity, 0.0);
    EXPECT_EQ(calc::ReadChronoLine(""), 0.0);
}
} // namespace
