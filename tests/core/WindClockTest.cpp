// The wind by its clock position: from the right at 3 o'clock, from the left at 9, a head wind
// at 12 and a tail wind at 6, against Kivra's angle of where the wind blows toward.

#include "tlmath/WindClock.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WindClock, ClockPositionsAndAnglesAgree)
{
    const struct
    {
        const char* text;
        double degrees;
        const char* shown;
    } cases[] = {
        {"3 o'clock", 270, "3 o'clock"},   // from the right: blows to the left
        {"9 o'clock", 90, "9 o'clock"},    // from the left: drifts the shot right
        {"12 o'clock", 180, "12 o'clock"}, // head wind: blows at the shooter
        {"6 oclock", 0, "6 o'clock"},      // tail wind: blows downrange
        {"0 O'Clock", 180, "12 o'clock"},
        {"1:30", 225, "1:30 o'clock"},
        {" 10:30 o\u2019clock ", 135, "10:30 o'clock"},
        {"4.5 o'clock", 315, "4:30 o'clock"},
    };
    for (const auto& c : cases)
    {
        double degrees = -1;
        ASSERT_TRUE(ParseWindClock(c.text, degrees)) << c.text;
        EXPECT_DOUBLE_EQ(degrees, c.degrees) << c.text;
        EXPECT_EQ(FormatWindClock(degrees), c.shown) << c.text;
    }
    // Angles round to the nearest half hour, any number of turns either way.
    EXPECT_EQ(FormatWindClock(100), "9:30 o'clock");
    EXPECT_EQ(FormatWindClock(-270), "9 o'clock");
    EXPECT_EQ(FormatWindClock(720 + 270), "3 o'clock");
    EXPECT_EQ(FormatWindClock(179), "12 o'clock");
    EXPECT_EQ(FormatWindClock(196), "12:30 o'clock");
    EXPECT_EQ(FormatWindClock(NAN), "");

    // Plain numbers are degrees, and nothing else is a clock.
    for (const char* szNot : {"", "9", "270", "13 o'clock", "-1 o'clock", "3:60", "3:5", "x:30",
                              "o'clock", "3 o'clock!", "nan o'clock"})
    {
        double degrees = 42;
        EXPECT_FALSE(ParseWindClock(szNot, degrees)) << szNot;
        EXPECT_EQ(degrees, 42) << szNot;
    }
}
