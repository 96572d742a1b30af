#include "engine/BCSchedule.h"
#include "engine/BCScheduleFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A 168 gr .30 match bullet's published G1 bands: 0.462 above 2600 ft/s, 0.447 down to 2100,
// 0.424 to 1600, 0.405 below (velocities here in plain numbers, the schedule takes any unit).
TEST(BCSchedule, BandsHoldAboveTheirVelocityInAnyOrderGiven)
{
    const BCEntry bands[] = {{2100, 0.447}, {2600, 0.462}, {0, 0.405}, {1600, 0.424}};
    BCSchedule s;
    s.Set(BCScheduleKind::Bands, bands, 4);
    EXPECT_EQ(s.Check(), "");
    struct Case
    {
        double speed, bc;
    };
    int seg = -1;
    for (const Case& c :
         {Case{3000, 0.462}, Case{2600.5, 0.462}, Case{2599, 0.447}, Case{2100.1, 0.447},
          Case{1700, 0.424}, Case{1599, 0.405}, Case{100, 0.405}, Case{2800, 0.462}})
        EXPECT_EQ(s.At(c.speed, 0, seg), c.bc) << c.speed;
    // Bands that all start above the speed: the lowest band's BC.
    const BCEntry high[] = {{2000, 0.5}, {2500, 0.6}};
    s.Set(BCScheduleKind::Bands, high, 2);
    EXPECT_EQ(s.At(1000, 0, seg), 0.5);
}

TEST(BCSchedule, KnotsAreLinearInMachAndHeldAtTheEnds)
{
    const BCEntry knots[] = {{1.0, 0.30}, {2.0, 0.34}, {3.0, 0.35}};
    BCSchedule s;
    s.Set(BCScheduleKind::Knots, knots, 3);
    EXPECT_EQ(s.Check(), "");
    int seg = -1;
    struct Case
    {
        double mach, bc;
    };
    for (const Case& c : {Case{0.5, 0.30}, Case{1.0, 0.30}, Case{1.5, 0.32}, Case{2.25, 0.3425},
                          Case{3.0, 0.35}, Case{4.0, 0.35}, Case{1.25, 0.31}})
        EXPECT_NEAR(s.At(0, c.mach, seg), c.bc, 1e-15) << c.mach;
    // One BC at every knot is that BC exactly, everywhere.
    const BCEntry same[] = {{0.5, 0.243}, {1.2, 0.243}, {2.5, 0.243}};
    s.Set(BCScheduleKind::Knots, same, 3);
    for (double m : {0.1, 0.7, 1.0, 1.9, 3.0})
        EXPECT_EQ(s.At(0, m, seg), 0.243) << m;
}

TEST(BCSchedule, ImplausibleSchedulesAreToldWhy)
{
    struct Case
    {
        BCScheduleKind kind;
        std::vector<BCEntry> entries;
        const char* why;
    };
    const Case cases[] = {
        {BCScheduleKind::Bands, {}, "give 1 to 5 velocity bands"},
        {BCScheduleKind::Knots, {}, "give 1 to 10 Mach numbers"},
        {BCScheduleKind::Bands,
         {{0, 0.4}, {500, -0.1}},
         "band 2: the BC -0.1 is not a positive number"},
        {BCScheduleKind::Bands,
         {{600, 0.4}, {600, 0.5}},
         "band 2: two bands start at the same velocity"},
        {BCScheduleKind::Bands, {{-1, 0.4}}, "band 1: the velocity is not a number of 0 or more"},
        {BCScheduleKind::Knots,
         {{1, 0.4}, {0.9, 0.5}},
         "Mach number 2: the Mach numbers do not rise from one to the next"},
        {BCScheduleKind::Knots,
         {{1, 0.4}, {2, NAN}},
         "Mach number 2: the BC nan is not a positive number"},
    };
    for (const Case& c : cases)
    {
        BCSchedule s;
        s.Set(c.kind, c.entries.data(), static_cast<int>(c.entries.size()));
        EXPECT_EQ(s.Check(), c.why);
    }
    // More entries than the kind takes are cut to its limit.
    const std::vector<BCEntry> twelve(12, BCEntry{1, 0.3});
    BCSchedule s;
    s.Set(BCScheduleKind::Bands, twelve.data(), 12);
    EXPECT_EQ(s.GetCount(), 5);
    s.Set(BCScheduleKind::Knots, twelve.data(), 12);
    EXPECT_EQ(s.GetCount(), 10);
}

// The prepared factor against the plain path, the factor of the BC that BCSchedule::At gives:
// to the bit in bands, at knots and beyond the end knots, to a few units in the last place
// between knots; its relative slope against a central difference of the plain path.
TEST(BCScheduleFactor, FollowsTheScheduleItIsPreparedFrom)
{
    constexpr double sound = 340.29; // m/s
    const auto factor = [](double bc) { return 0.0002 * 1.07 / bc / 0.3048; };
    const auto plain = [&](const BCSchedule& s, double speed)
    {
        int seg = -1;
        return factor(s.At(speed, speed * (1 / sound), seg));
    };
    struct Case
    {
        const char* name;
        BCScheduleKind kind;
        std::vector<BCEntry> entries;
    };
    const Case cases[] = {
        {"one knot", BCScheduleKind::Knots, {{1.2, 0.31}}},
        {"several knots",
         BCScheduleKind::Knots,
         {{0.8, 0.40}, {1.0, 0.42}, {1.2, 0.44}, {1.5, 0.45}, {2.0, 0.45}, {3.0, 0.465}}},
        {"falling knots", BCScheduleKind::Knots, {{0.5, 0.6}, {0.95, 0.2}, {4.0, 0.05}}},
        {"bands", BCScheduleKind::Bands, {{2100, 0.447}, {2600, 0.462}, {0, 0.405}, {1600, 0.424}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BCSchedule s;
        s.Set(c.kind, c.entries.data(), static_cast<int>(c.entries.size()));
        BCScheduleFactor f;
        ASSERT_TRUE(f.Prepare(s, 1 / sound, factor));
        const double unit = c.kind == BCScheduleKind::Knots ? sound : 1.0;
        std::vector<double> exact{0.0, 1e5}; // far beyond both ends
        for (int i = 0; i < s.GetCount(); ++i)
            exact.push_back(s.GetEntry(i).dAt * unit);
        int seg = -1;
        for (double speed : exact)
        {
            EXPECT_EQ(f.At(speed, seg), plain(s, speed)) << speed;
            if (c.kind == BCScheduleKind::Bands)
            {
                EXPECT_EQ(f.LogSlope(speed, seg), 0.0) << speed;
            }
        }
        // Up and down the speeds, so that the hint walks both ways.
        for (double speed = 50; speed < 1500; speed += 7.3)
            EXPECT_NEAR(f.At(speed, seg) / plain(s, speed), 1, 1e-15) << speed;
        for (double speed = 1500; speed > 50; speed -= 11.9)
        {
            const double h = 1e-4;
            const double slope =
                (std::log(plain(s, speed + h)) - std::log(plain(s, speed - h))) / (2 * h);
            EXPECT_NEAR(f.LogSlope(speed, seg), slope, 1e-7 * (1 + std::fabs(slope))) << speed;
        }
    }
}

TEST(BCScheduleFactor, RefusesWhatCannotBeFlown)
{
    const auto factor = [](double bc) { return 1 / bc; };
    BCScheduleFactor f;
    BCSchedule s;
    EXPECT_FALSE(f.Prepare(s, 1.0, factor)); // off
    const BCEntry unsorted[] = {{1.2, 0.4}, {0.9, 0.5}};
    s.Set(BCScheduleKind::Knots, unsorted, 2);
    EXPECT_FALSE(f.Prepare(s, 1.0, factor));
    const BCEntry zero[] = {{0.9, 0.4}, {1.2, 0}};
    s.Set(BCScheduleKind::Knots, zero, 2);
    EXPECT_FALSE(f.Prepare(s, 1.0, factor));
}
