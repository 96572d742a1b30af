// The measurement lines of the spread and accuracy calculators: written with printf's fixed
// notation, read back with scanf's patterns, the same under a comma locale.

#include "app/CalcLines.h"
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
