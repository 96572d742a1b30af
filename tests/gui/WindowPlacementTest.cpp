// The main window's saved place is brought onto the available screen.

#include "gui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

TEST(WindowPlacement, SavedPlacesAreFittedToTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect fallback(140, 132, 1000, 760);
    struct Case
    {
        long long left, top, right, bottom;
        QRect expected;
    };
    const Case cases[] = {
        // A place on the screen stays as it is.
        {100, 50, 900, 650, QRect(100, 50, 800, 600)},
        // Saved far off the screen: moved back, whole.
        {31072, 31072, 32072, 31832, QRect(280, 264, 1000, 760)},
        {-5000, -5000, -4000, -4240, QRect(0, 0, 1000, 760)},
        // Larger than the screen: as large as the screen.
        {0, 0, 100000, 100000, screen},
        {0, 0, INT_MAX, INT_MAX, screen},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, screen},
        // Too small, or the edges the wrong way round: the platform's place.
        {10, 10, 50, 50, fallback},
        {900, 650, 100, 50, fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowToScreen(c.left, c.top, c.right, c.bottom, screen, fallback), c.expected)
            << c.left << "," << c.top << " " << c.right << "," << c.bottom;

    // An 800 × 600 screen that does not start at the origin.
    const QRect small(1280, 0, 800, 600);
    EXPECT_EQ(FitWindowToScreen(100, 50, 1100, 810, small, fallback), QRect(1280, 0, 800, 600));
    EXPECT_EQ(FitWindowToScreen(1900, 500, 2100, 700, small, fallback), QRect(1880, 400, 200, 200));
}

TEST(WindowPlacement, ScreenPlacesAreKeyedByNameAndSizeAndReadBackOnlyWhenWhole)
{
    EXPECT_EQ(ScreenKey("HDMI-1", QSize(1920, 1080)), "HDMI-1_1920x1080");
    EXPECT_EQ(ScreenKey("DP 2/left", QSize(800, 600)), "DP_2_left_800x600");
    EXPECT_EQ(ScreenKey("", QSize(800, 600)), "screen_800x600");

    const ScreenPlacement placement{-1920, 20, 0, 1060, true};
    ScreenPlacement back;
    ASSERT_TRUE(ParsePlacement(FormatPlacement(placement), back));
    EXPECT_EQ(FormatPlacement(back), "-1920,20,0,1060,1");
    for (const char* szDamaged : {"", "1,2,3,4", "1,2,3,4,5", "1,2,x,4,0", "1,2,3,4,0,6"})
    {
        ScreenPlacement kept{7, 7, 7, 7, false};
        EXPECT_FALSE(ParsePlacement(QString::fromLatin1(szDamaged), kept)) << szDamaged;
        EXPECT_EQ(kept.left, 7);
    }
}
