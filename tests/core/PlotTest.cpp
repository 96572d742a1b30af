#include "platform/PixelMath.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PixelMath, TruncatesTowardZeroAndClamps)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        int expected;
    } cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {inf, kPixelLimit},
        {-inf, -kPixelLimit},
        {1e300, kPixelLimit},
        {-1e300, -kPixelLimit},
        {134217727.9, 134217727},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncPixel(c.value), c.expected) << c.value;
}

TEST(RecordingCanvas, StartsWithDefaultObjectsAndReturnsPreviousOnSelect)
{
    RecordingCanvas dc;
    EXPECT_EQ(dc.GetPen(), (Pen{PenStyle::Solid, 1, kBlack}));
    EXPECT_EQ(dc.GetBrush(), SolidBrush(kWhite));
    const Pen red{PenStyle::Dot, 1, Rgb(255, 0, 0)};
    EXPECT_EQ(dc.SelectPen(red), (Pen{}));
    dc.MoveTo(1, 2);
    dc.LineTo(5, 2);
    EXPECT_EQ(dc.SelectPen(Pen{}), red);
    ASSERT_EQ(dc.Segments().size(), 1u);
    EXPECT_EQ(dc.Segments()[0].pen, red);
    EXPECT_EQ(dc.DrawLog(), (std::vector<std::string>{"MoveTo(1,2)", "LineTo(5,2)"}));
    EXPECT_EQ(Rgb(1, 2, 3), 0x030201u);
}
