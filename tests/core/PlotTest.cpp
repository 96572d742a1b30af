#include "tlmath/Plot.h"
#include "platform/PixelMath.h"
#include "support/AssertCapture.h"
#include "support/CommaLocale.h"
#include "support/RecordingCanvas.h"
#include "tlmath/LinePlot.h"
#include "tlmath/Scatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <utility>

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

// ---------------------------------------------------------------------------------------------
// Plot library

namespace
{
struct Tick
{
    double value;
    std::string label;
};

// The tick loop of an axis, as the plot runs it.
std::vector<Tick> Ticks(double from, double to, const char* format = nullptr)
{
    std::vector<Tick> ticks;
    std::string label;
    for (double cur = from; cur <= to && ticks.size() < 100;)
    {
        const double next = CPlot::NextTick(from, to, cur, label, format);
        if (cur <= to)
            ticks.push_back({cur, label});
        cur = next;
    }
    return ticks;
}

std::vector<std::string> Labels(const std::vector<Tick>& ticks)
{
    std::vector<std::string> out;
    for (const auto& t : ticks)
        out.push_back(t.label);
    return out;
}

std::vector<CanvasSegment> WithPen(const std::vector<CanvasSegment>& segments, PenStyle style,
                                   int width)
{
    std::vector<CanvasSegment> out;
    for (const auto& s : segments)
        if (s.pen.style == style && s.pen.width == width)
            out.push_back(s);
    return out;
}

CanvasSegment Seg(int x0, int y0, int x1, int y1)
{
    return {{x0, y0}, {x1, y1}, Pen{}};
}

// A plot whose area maps x 50..500 onto 60..510 (1 pixel per unit) and y -3..3 onto 319..19
// (50 pixels per unit), with characters 8 wide, 16 high and at most 10 wide.
struct PlotFixture
{
    RecordingCanvas dc;
    CPlot plot;
    CLinePlot line;

    PlotFixture()
    {
        plot.SetOuterRect(0, 0, 510, 351);
        plot.AddGraphic(&line);
        line.AddPoint(50, -3);
        line.AddPoint(500, 3);
        line.AddPoint(200, 1);
    }
};

// A plot of one line in the fixture's outer rectangle, with the points given.
struct LonePlot
{
    RecordingCanvas dc;
    CPlot plot;
    CLinePlot line;

    explicit LonePlot(std::initializer_list<std::pair<double, double>> points)
    {
        plot.SetOuterRect(0, 0, 510, 351);
        plot.AddGraphic(&line);
        for (const auto& [x, y] : points)
            line.AddPoint(x, y);
    }
};

// The texts drawn, in their order.
std::vector<std::string> Labels(const RecordingCanvas& dc)
{
    std::vector<std::string> labels;
    for (const auto& t : dc.Texts())
        labels.push_back(t.text);
    return labels;
}
} // namespace

TEST(Plot, NiceStepRoundsAFifteenthOfTheRange)
{
    const struct
    {
        double a, b, step;
    } cases[] = {
        {50, 500, 50},  // raw 30 -> 3 x 10 -> 5 x 10
        {0, 1, 0.1},    // raw 0.0667: e = -1, m = 0.667
        {-3, 3, 1},     // raw 0.4: e = 0, m = 0.4
        {3, -3, 1},     // the order of the ends does not matter
        {0, 4.5, 1},    // raw 0.3 -> a decade too large
        {0, 0.75, 0.1}, // raw 0.05
        {0, 15, 2},     // raw 1
        {0, 30, 5},     // raw 2
        {0, 75, 10},    // raw 5
        {0, 150, 20},   // raw 10
        {7, 7, 0},      // empty range
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CPlot::NiceStep(c.a, c.b), c.step) << c.a << ".." << c.b;
}

// The labels keep the full stop whatever the process locale.
TEST(Plot, TickLabelsInTheCNotationUnderACommaLocale)
{
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no comma locale";
    EXPECT_EQ(Labels(Ticks(0, 2, "%.1f")), (std::vector<std::string>{"0.0", "1.0"}));
    EXPECT_EQ(Labels(Ticks(-0.3, 0.3)),
              (std::vector<std::string>{"-0.2", "-0.1", "0", "0.1", "0.2"}));
}

TEST(Plot, TickSequencesSkipTheEndAndSnapToZero)
{
    EXPECT_EQ(Labels(Ticks(50, 500)),
              (std::vector<std::string>{"50", "1E+02", "1.5E+02", "2E+02", "2.5E+02", "3E+02",
                                        "3.5E+02", "4E+02", "4.5E+02"}));
    EXPECT_EQ(Labels(Ticks(-3, 3, "%.0f")),
              (std::vector<std::string>{"-3", "-2", "-1", "0", "1", "2"}));
    // From a start off the grid, the first tick is the next multiple of the step.
    EXPECT_EQ(Labels(Ticks(-3.5, 3.5, "%g")),
              (std::vector<std::string>{"-3", "-2", "-1", "0", "1", "2", "3"}));
    EXPECT_EQ(Labels(Ticks(12, 57, "%g")),
              (std::vector<std::string>{"15", "20", "25", "30", "35", "40", "45", "50", "55"}));

    // -0.1 + 0.1 leaves a rounding residue of about -2.8e-17; the tick is exactly zero.
    double cur = -0.1;
    std::string label;
    EXPECT_EQ(CPlot::NextTick(-0.3, 0.3, cur, label, nullptr), 0.0);
    const auto ticks = Ticks(-0.3, 0.3);
    bool zero = false;
    for (const auto& t : ticks)
        zero |= t.value == 0.0 && t.label == "0";
    EXPECT_TRUE(zero) << ::testing::PrintToString(Labels(ticks));

    // An empty range has one tick, at its only value.
    const auto single = Ticks(42, 42, "%g");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].label, "42");
}

TEST(Plot, TickLoopsEndForAbsurdRanges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double from, to;
    } cases[] = {{1e300, 1e300}, {1e20, 1e20 + 1e5}, {1e15, 1e15 + 0.125}, {-inf, inf},
                 {0, inf},       {-1e308, 1e308},    {0, 1e-320},          {std::nan(""), 1}};
    for (const auto& c : cases)
    {
        RecordingCanvas dc;
        CPlot plot;
        plot.SetOuterRect(0, 0, 500, 400);
        CScatterPlot points;
        plot.AddGraphic(&points);
        points.AddPoint(c.from, c.from);
        points.AddPoint(c.to, c.to);
        plot.Draw(dc); // must return
        EXPECT_LT(dc.calls.size(), 2000u) << c.from << ".." << c.to;
    }
}

TEST(Plot, DrawsAxesGridLabelsCrossesLineAndTitles)
{
    PlotFixture f;
    f.plot.SetTitles("Main", "Range", "Drop");
    f.plot.SetColor(Rgb(0, 0, 255));
    f.line.SetColor(Rgb(255, 0, 0));
    f.plot.Draw(f.dc);

    // The plot area leaves 6 widest characters on the left, a line and 3 pixels on top and two
    // lines at the bottom.
    EXPECT_EQ(f.plot.GetDeviceRect(), (Rect{60, 19, 510, 319}));
    EXPECT_EQ(f.line.GetDeviceRect(), (Rect{60, 19, 510, 319}));

    const auto segments = f.dc.Segments();
    const auto solid = WithPen(segments, PenStyle::Solid, 1);
    EXPECT_EQ(solid, (std::vector<CanvasSegment>{
                         // horizontal axis and its arrow head
                         Seg(60, 319, 510, 319), Seg(502, 323, 510, 319), Seg(502, 315, 510, 319),
                         // vertical axis and its arrow head
                         Seg(60, 319, 60, 19), Seg(56, 27, 60, 19), Seg(64, 27, 60, 19),
                         // the joining line, in data order
                         Seg(60, 319, 510, 19), Seg(510, 19, 210, 119)}));
    ASSERT_EQ(solid.size(), 8u);
    for (std::size_t i = 0; i < solid.size(); ++i)
        EXPECT_EQ(solid[i].pen.colour, i < 6 ? Rgb(0, 0, 255) : Rgb(255, 0, 0)) << i;

    std::vector<CanvasSegment> grid;
    for (int x = 60; x <= 460; x += 50) // 50 .. 450; none at the end of the axis
        grid.push_back(Seg(x, 319, x, 19));
    for (int y = 319; y >= 69; y -= 50) // -3 .. 2
        grid.push_back(Seg(60, y, 510, y));
    EXPECT_EQ(WithPen(segments, PenStyle::Dot, 1), grid);

    // Crosses of 4-pixel arms, 3 pixels thick, in the graphic's colour.
    const auto crosses = WithPen(segments, PenStyle::Solid, 3);
    EXPECT_EQ(crosses,
              (std::vector<CanvasSegment>{Seg(56, 319, 64, 319), Seg(60, 315, 60, 323),
                                          Seg(506, 19, 514, 19), Seg(510, 15, 510, 23),
                                          Seg(206, 119, 214, 119), Seg(210, 115, 210, 123)}));
    for (const auto& s : crosses)
        EXPECT_EQ(s.pen.colour, Rgb(255, 0, 0));

    const auto texts = f.dc.Texts();
    // Both axes are labelled at their ends too: x 50 .. 400 and 500 (the 450 label would meet
    // the stop label and is left out), y -3 .. 3; then the three titles.
    ASSERT_EQ(texts.size(), 9u + 7u + 3u);
    for (const auto& t : texts)
    {
        EXPECT_EQ(t.op, "TextOutClipped");
        EXPECT_EQ(t.textClip, (Rect{0, 0, 510, 351}));
        EXPECT_EQ(t.textColour, Rgb(0, 0, 255));
        EXPECT_EQ(t.textAlign, TextAlign::Left | TextAlign::Top);
    }
    // x labels 3 pixels below the axis: the start from the axis's left end on, the inner ones
    // centred under their grid lines, the stop ending at the axis's right end.
    EXPECT_EQ(texts[0].ToString(), "TextOutClipped(60,322,0,0,510,351,\"50\")");
    EXPECT_EQ(texts[1].ToString(), "TextOutClipped(90,322,0,0,510,351,\"1E+02\")");
    EXPECT_EQ(texts[7].ToString(), "TextOutClipped(390,322,0,0,510,351,\"4E+02\")");
    EXPECT_EQ(texts[8].ToString(), "TextOutClipped(470,322,0,0,510,351,\"5E+02\")");
    // y labels left of the axis by 3 pixels, centred on their grid lines; the stop's top at
    // the axis's top, below the y title.
    EXPECT_EQ(texts[9].ToString(), "TextOutClipped(41,311,0,0,510,351,\"-3\")");
    EXPECT_EQ(texts[14].ToString(), "TextOutClipped(49,61,0,0,510,351,\"2\")");
    EXPECT_EQ(texts[15].ToString(), "TextOutClipped(49,19,0,0,510,351,\"3\")");
    // Titles: the x title in the bottom-right corner, the title centred on top, the y title
    // top-left.
    EXPECT_EQ(texts[16].ToString(), "TextOutClipped(470,335,0,0,510,351,\"Range\")");
    EXPECT_EQ(texts[17].ToString(), "TextOutClipped(239,0,0,0,510,351,\"Main\")");
    EXPECT_EQ(texts[18].ToString(), "TextOutClipped(0,0,0,0,510,351,\"Drop\")");

    // Everything selected is selected back.
    EXPECT_EQ(f.dc.CurrentPen(), Pen{});
    EXPECT_EQ(f.dc.CurrentTextColour(), kBlack);
}

TEST(Plot, LabelsPastTheRightEdgeOrOverAnEndLabelAreLeftOut)
{
    PlotFixture f;
    f.plot.SetLabelFormats("%.9f", "%.1f");
    f.plot.Draw(f.dc);
    const std::vector<std::string> labels = Labels(f.dc);
    // Labels of 104 pixels: the start's (60 .. 164) leaves out those centred at 110, 160 and
    // 210, the stop's (406 .. 510) those at 360 and 410; "450.000000000" centred at 460 would
    // end at 512 > 510.
    EXPECT_EQ(labels, (std::vector<std::string>{"50.000000000", "250.000000000", "300.000000000",
                                                "500.000000000", "-3.0", "-2.0", "-1.0", "0.0",
                                                "1.0", "2.0", "3.0"}));
}

// An end label is drawn once: a start on the step is the first tick, and an axis of no
// length has its start only; a tick label close to the stop gives way to it.
TEST(Plot, EndLabelsOnceAndClearOfTheirNeighbours)
{
    LonePlot f({{2000, 0}, {3800, 10}});
    RecordingCanvas& dc = f.dc;
    f.plot.SetLabelFormats("%.0f", "%.0f");
    f.plot.Draw(dc);
    const std::vector<std::string> labels = Labels(dc);
    std::vector<Rect> boxes;
    for (const auto& t : dc.Texts())
        boxes.push_back(Rect{t.args[0], t.args[1],
                             t.args[0] + static_cast<int>(t.text.size()) * dc.charWidth,
                             t.args[1] + dc.charHeight});
    // Steps of 200 (50 pixels) and 1: the labels of 2200 and 3600 would come within 3 pixels
    // of the end labels 2000 and 3800 and are left out.
    EXPECT_EQ(labels, (std::vector<std::string>{"2000", "2400", "2600", "2800", "3000", "3200",
                                                "3400", "3800", "0", "1", "2", "3", "4", "5", "6",
                                                "7", "8", "9", "10"}));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].left < boxes[j].right && boxes[j].left < boxes[i].right &&
                         boxes[i].top < boxes[j].bottom && boxes[j].top < boxes[i].bottom)
                << labels[i] << " meets " << labels[j];
    EXPECT_EQ(boxes[7].right, 510); // "3800" ends at the axis's end
    EXPECT_EQ(boxes[0].left, 60);   // "2000" begins at its start
}

TEST(Plot, ExplicitAxisRangesReplaceTheData)
{
    PlotFixture f;
    f.plot.SetWorld(0.0, -100.0, 450.0, 100.0);
    f.plot.SetAutoX(false);
    f.plot.Draw(f.dc);
    double xmin, ymin, xmax, ymax;
    f.line.GetWorld(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 0.0);
    EXPECT_EQ(xmax, 450.0);
    EXPECT_EQ(ymin, -3.0); // the vertical range still comes from the data
    EXPECT_EQ(ymax, 3.0);

    f.plot.SetWorld(0.0, -6.0, 450.0, 6.0);
    f.plot.SetAutoX(true);
    f.plot.SetAutoY(false);
    f.plot.Draw(f.dc);
    f.line.GetWorld(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 50.0);
    EXPECT_EQ(xmax, 500.0);
    EXPECT_EQ(ymin, -6.0);
    EXPECT_EQ(ymax, 6.0);
}

TEST(Plot, SinglePointLiesOnTheLeftEdgeWithOneTickPerAxis)
{
    LonePlot f({{5, 7}});
    RecordingCanvas& dc = f.dc;
    CLinePlot& line = f.line;
    f.plot.Draw(dc);
    // Scale 1 on both axes: x 5 maps to the left edge, y 7 to the bottom edge.
    EXPECT_EQ(line.XToDevice(5.0), 60);
    EXPECT_EQ(line.YToDevice(7.0), 319);
    EXPECT_EQ(WithPen(dc.Segments(), PenStyle::Dot, 1),
              (std::vector<CanvasSegment>{Seg(60, 319, 60, 319), Seg(60, 319, 60, 319)}));
    EXPECT_EQ(Labels(dc), (std::vector<std::string>{"5", "7"}));
    // One cross and no joining line.
    EXPECT_EQ(WithPen(dc.Segments(), PenStyle::Solid, 3).size(), 2u);
    EXPECT_EQ(WithPen(dc.Segments(), PenStyle::Solid, 1).size(), 6u); // axes and arrows only
}

TEST(Plot, WithoutDataOnlyTheTitlesAreDrawn)
{
    const char* none = nullptr;
    {
        RecordingCanvas dc;
        CPlot plot;
        CLinePlot empty;
        plot.AddGraphic(&empty);
        plot.SetTitles("T", none, "Y");
        plot.Draw(dc);
        EXPECT_EQ(dc.DrawLog(),
                  (std::vector<std::string>{"TextOutClipped(46,0,0,0,100,100,\"T\")",
                                            "TextOutClipped(0,0,0,0,100,100,\"Y\")"}));
    }
    {
        // 16- and 32-bit graphics have no double extent: titles only as well.
        for (int size : {2, 4})
        {
            RecordingCanvas dc;
            CPlot plot;
            CScatterPlot points(size);
            plot.AddGraphic(&points);
            plot.SetTitles(none, "X", none);
            plot.Draw(dc);
            EXPECT_EQ(dc.DrawLog(),
                      (std::vector<std::string>{"TextOutClipped(92,84,0,0,100,100,\"X\")"}));
        }
    }
    {
        // No graphics at all: nothing, not even the titles.
        RecordingCanvas dc;
        CPlot plot;
        plot.SetTitles("T", "X", "Y");
        plot.Draw(dc);
        EXPECT_TRUE(dc.DrawLog().empty());
        EXPECT_EQ(plot.GetDeviceRect(), (Rect{60, 19, 100, 68}));
    }
}

TEST(Plot, ExtentsAreTheUnionOfTheGraphics)
{
    CPlot plot;
    CScatterPlot a, b, empty;
    double xmin, ymin, xmax, ymax;
    plot.AddGraphic(&empty);
    EXPECT_FALSE(plot.GetExtents(&xmin, &ymin, &xmax, &ymax));
    EXPECT_FALSE(empty.GetExtents(&xmin, &ymin, &xmax, &ymax));

    a.AddPoint(0, 5);
    a.AddPoint(2, -1);
    b.AddPoint(4, 3);
    b.AddPoint(1, 0);
    plot.AddGraphic(&a);
    plot.AddGraphic(&b);
    ASSERT_TRUE(plot.GetExtents(&xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ((std::vector<double>{xmin, ymin, xmax, ymax}), (std::vector<double>{0, -1, 4, 5}));
    ASSERT_TRUE(a.GetExtents(&xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ((std::vector<double>{xmin, ymin, xmax, ymax}), (std::vector<double>{0, -1, 2, 5}));

    // Newest first, each linked back to the one added after it, the newest to the plot.
    EXPECT_EQ(plot.GetGraphics(), &b);
    EXPECT_EQ(b.GetNext(), &a);
    EXPECT_EQ(a.GetNext(), &empty);
    EXPECT_EQ(empty.GetNext(), nullptr);
    EXPECT_EQ(b.GetParent(), &plot);
    EXPECT_EQ(a.GetParent(), &b);
    EXPECT_EQ(empty.GetParent(), &a);

    a.Clear();
    EXPECT_EQ(a.PointCount(), 0);
    EXPECT_FALSE(a.GetExtents(&xmin, &ymin, &xmax, &ymax));
    a.AddPoint(-7, 9);
    ASSERT_TRUE(a.GetExtents(&xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ((std::vector<double>{xmin, ymin, xmax, ymax}), (std::vector<double>{-7, 9, -7, 9}));
}

namespace
{
std::size_t g_plotByteLimit = 0;
void* PlotLimitedRealloc(void* block, std::size_t bytes)
{
    return bytes > g_plotByteLimit ? nullptr : std::realloc(block, bytes);
}
} // namespace

TEST(Plot, AddPointRollsBackWhenMemoryRunsOut)
{
    CLinePlot line;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(line.AddPoint(i, 10 * i), i + 1);
    g_plotByteLimit = 9 * sizeof(double); // room for x of the fifth point, not for its y
    const TLReallocFn previous = SetArrayRealloc(&PlotLimitedRealloc);
    const int result = line.AddPoint(100, -100);
    SetArrayRealloc(previous);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(line.PointCount(), 4);
    double xmin, ymin, xmax, ymax;
    ASSERT_TRUE(line.GetExtents(&xmin, &ymin, &xmax, &ymax));
    EXPECT_EQ((std::vector<double>{xmin, ymin, xmax, ymax}), (std::vector<double>{0, 0, 3, 30}));
    EXPECT_EQ(line.AddPoint(4, 40), 5);
}

TEST(Plot, ProgrammingErrorsAreReported)
{
    AssertCapture capture;
    CPlot plot;
    plot.AddGraphic(nullptr);
    double x = 0;
    EXPECT_FALSE(plot.GetExtents(nullptr, &x, &x, &x));
    CScatterPlot shorts(2);
    EXPECT_EQ(shorts.AddPoint(1, 2), -1);
    EXPECT_EQ(shorts.PointCount(), 0);
    CScatterPlot points;
    plot.AddGraphic(&points);
    points.AddPoint(1, 1);
    points.AddPoint(2, 2);
    CScatterPlot mixed(4);
    plot.AddGraphic(&mixed);
    RecordingCanvas dc;
    plot.Draw(dc); // the head's type (32-bit) rules: titles only, nothing to check
    CPlot doubles;
    doubles.AddGraphic(&mixed);
    doubles.AddGraphic(&points);
    doubles.Draw(dc);
    EXPECT_EQ(capture.Expressions(),
              (std::vector<std::string>{"grphcNew", "pdXmin", "VirtualSize() == sizeof(double)",
                                        "ciVSize == grphc->VirtualSize()"}));
}

TEST(Plot, TransformMapsTheWorldWindowOntoTheDeviceRect)
{
    CScatterPlot g;
    g.SetDeviceRect(10, 20, 110, 220);
    g.SetWorld(0.0, 0.0, 50.0, 4.0);
    EXPECT_EQ(g.XToDevice(0.0), 10);
    EXPECT_EQ(g.XToDevice(50.0), 110);
    EXPECT_EQ(g.XToDevice(24.99), 59); // truncated toward zero
    EXPECT_EQ(g.YToDevice(0.0), 220);
    EXPECT_EQ(g.YToDevice(4.0), 20);
    EXPECT_EQ(g.XToDevice(std::nan("")), 0);
    // A change of the rectangle or the window takes effect on the next conversion.
    g.SetDeviceRect(0, 0, 200, 100);
    EXPECT_EQ(g.XToDevice(50.0), 200);
    g.SetWorld(std::int32_t{-10}, std::int32_t{0}, std::int32_t{10}, std::int32_t{0});
    EXPECT_EQ(g.VirtualSize(), 4);
    EXPECT_EQ(g.XToDevice(std::int32_t{0}), 100);
    // An empty range has scale 1, so with y downward a larger value lies below the bottom.
    EXPECT_EQ(g.YToDevice(std::int32_t{3}), 103);
    g.SetWorld(std::int16_t{0}, std::int16_t{0}, std::int16_t{4}, std::int16_t{4});
    EXPECT_EQ(g.VirtualSize(), 2);
    EXPECT_EQ(g.XToDevice(std::int16_t{1}), 50);
    std::int16_t sx = 0, sy = 0;
    g.GetWorld(&sx, nullptr, nullptr, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 4);
}

// On paper, with its many pixels to the inch, a point's cross keeps the size it has beside the
// text on the screen; on the screen it keeps its pixel size.
TEST(Plot, PrintedCrossesGrowWithThePrintersText)
{
    for (const bool bPrinting : {false, true})
    {
        RecordingCanvas dc;
        dc.printing = bPrinting;
        dc.charHeight = bPrinting ? 64 : 16;
        CScatterPlot points;
        CPlot plot;
        plot.SetOuterRect(0, 0, 2000, 1600);
        plot.AddGraphic(&points);
        points.AddPoint(1, 1);
        points.AddPoint(2, 2);
        points.Draw(dc);
        const auto pens = dc.Calls("SelectPen");
        ASSERT_FALSE(pens.empty());
        EXPECT_EQ(pens[0].args[1], bPrinting ? 12 : 3) << bPrinting;
        const auto moves = dc.Calls("MoveTo");
        const auto lines = dc.Calls("LineTo");
        ASSERT_FALSE(moves.empty());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].args[0] - moves[0].args[0], bPrinting ? 32 : 8) << bPrinting;
    }
}
