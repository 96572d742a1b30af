#include "views/GraphView.h"

#include "document/EntryComputation.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/EditState.h"
#include "support/FakeUi.h"
#include "support/RecordingCanvas.h"
#include "views/IncompleteMark.h"
#include "views/ViewContext.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Cheap quantities against range; muzzle velocity and B.C. do not change with it.
constexpr int kDependents[] = {VAR_DROP, VAR_VELOCITY, VAR_MV, VAR_TIME, VAR_ENERGY, VAR_BC};

// A range entry with the given curves and no constants.
IndependentVariable RangeEntry(std::span<const int> dependents)
{
    return IndependentVariable(EntryDefinition{.szName = "Range (yds)",
                                               .szFormat = "%.0f",
                                               .quantity = VAR_RANGE,
                                               .dependents = dependents,
                                               .dTableStart = 50,
                                               .dTableStep = 50,
                                               .dGraphFrom = 50,
                                               .dGraphTo = 500});
}

class GraphViewTest : public ::testing::Test
{
protected:
    GraphViewTest()
    {
        EditState(m_doc, [](DocumentState& s) { s.Current() = RangeEntry(kDependents); });
        m_ctx.usableWidth = 820;
        m_state.textRect = Rect{3, 40, 190, 56};
    }

    const IndependentVariable& Entry() { return m_doc.GetCurrentEntry(); }
    void Draw()
    {
        PrepareGraph(m_doc);
        DrawGraphs(m_dc, m_doc, m_ctx, m_state);
    }

    // The vertical-axis titles, one per graph drawn, at the top-left of each graph rectangle.
    std::vector<CanvasCall> YTitles() const
    {
        std::vector<CanvasCall> out;
        for (const auto& t : m_dc.Texts())
            for (int id : kDependents)
                if (t.text == VariableTable[id].m_szName)
                    out.push_back(t);
        return out;
    }

    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
    FakeUi m_ui;
    RecordingCanvas m_dc;
    GraphDrawContext m_ctx;
    ViewTextState m_state;
};
} // namespace

TEST(GraphRange, NarrowRangesAreWidenedAroundTheirMean)
{
    const struct
    {
        double lo, hi;
        bool widened;
        double newLo, newHi;
    } cases[] = {
        {2000, 2000, true, 1900, 2100},        // a flat series
        {100, 105, true, 94.875, 110.125},     // span 5 < 10.25
        {100, 130, false, 100, 130},           // span 30 >= 11.5
        {-105, -100, true, -110.125, -94.875}, // the magnitude counts, not the sign
        {0, 0, false, 0, 0},                   // all zero: m = 0, stays automatic
        {95, 105, false, 95, 105},             // exactly a tenth is wide enough
    };
    for (const auto& c : cases)
    {
        double lo = c.lo, hi = c.hi;
        EXPECT_EQ(WidenNarrowGraphRange(lo, hi), c.widened) << c.lo << ".." << c.hi;
        EXPECT_DOUBLE_EQ(lo, c.newLo);
        EXPECT_DOUBLE_EQ(hi, c.newHi);
    }
}

TEST_F(GraphViewTest, ScreenStacksOneGraphPerDependentAndLeavesRoomForTheInfoBlock)
{
    Draw();

    const auto titles = YTitles();
    ASSERT_EQ(titles.size(), 6u);
    for (std::size_t k = 0; k < titles.size(); ++k)
    {
        EXPECT_EQ(titles[k].text, VariableTable[kDependents[k]].m_szName);
        const int top = 40 + 400 * static_cast<int>(k);
        EXPECT_EQ(titles[k].args[0], 3);
        EXPECT_EQ(titles[k].args[1], top);
        EXPECT_EQ(titles[k].textClip, (Rect{3, top, 800, top + 390}));
    }
    // The horizontal title in each graph's bottom-right corner.
    int xTitles = 0;
    for (const auto& t : m_dc.Texts())
        if (t.text == "Range (yds)")
        {
            EXPECT_EQ(t.args[0], 800 - 11 * m_dc.charWidth);
            EXPECT_EQ(t.args[1], 40 + 400 * xTitles + 390 - m_dc.charHeight);
            ++xTitles;
        }
    EXPECT_EQ(xTitles, 6);
    // Each x axis is labelled at its ends, the graph range's start and stop: "50" from the
    // axis's left end on, "500" ending at its right end.
    int starts = 0;
    int stops = 0;
    for (const auto& t : m_dc.Texts())
    {
        starts += t.text == "50" && t.args[0] == 3 + 6 * m_dc.maxCharWidth;
        stops += t.text == "500" && t.args[0] + 3 * m_dc.charWidth == 800;
    }
    EXPECT_EQ(starts, 6);
    EXPECT_EQ(stops, 6);
    // Ten crosses per graph.
    int crossArms = 0;
    for (const auto& s : m_dc.Segments())
        crossArms += s.pen.width == 3;
    EXPECT_EQ(crossArms, 6 * 10 * 2);

    EXPECT_EQ(m_state.charWidth, m_dc.maxCharWidth);
    EXPECT_EQ(m_state.lineHeight, m_dc.charHeight);
    const int below = 40 + 6 * 400 + 20;
    EXPECT_EQ(m_state.textRect, (Rect{3, below, 19 * m_dc.maxCharWidth, below + m_dc.charHeight}));
    EXPECT_TRUE(m_ui.statusHistory.empty());
}

TEST_F(GraphViewTest, FlatSeriesSitsInTheMiddleOfAWidenedRange)
{
    Draw();
    // The muzzle-velocity graph (the third) is flat: its crosses lie halfway between the top
    // and bottom of the plot area, not on its bottom edge as with an automatic range.
    const int outerTop = 40 + 2 * 400;
    const int areaTop = outerTop + m_dc.charHeight + 3;
    const int areaBottom = outerTop + 390 - 2 * m_dc.charHeight;
    int crosses = 0;
    for (const auto& s : m_dc.Segments())
        if (s.pen.width == 3 && s.from.y == s.to.y && s.from.y > outerTop &&
            s.from.y < outerTop + 400)
        {
            EXPECT_LE(std::abs(s.from.y - (areaTop + areaBottom) / 2), 1) << s.from.y;
            ++crosses;
        }
    EXPECT_EQ(crosses, 10);
}

TEST_F(GraphViewTest, FailedPointsAreReportedAndLeftOut)
{
    m_doc.SetGraphFrom(0); // the trajectory cannot be evaluated at 0 yd
    Draw();
    EXPECT_EQ(ResultMessage(m_doc, ViewMode::Graph),
              "X value of 0: Unable to calculate ballistics for this range.");
    int crossArms = 0;
    for (const auto& s : m_dc.Segments())
        crossArms += s.pen.width == 3;
    EXPECT_EQ(crossArms, 6 * 9 * 2);
}

TEST_F(GraphViewTest, PrintedPagesHoldThreeThenFourGraphs)
{
    m_ctx.printing = true;
    m_ctx.printableHeight = 1000; // graphs 250 pixels tall
    m_ctx.usableWidth = 1200;
    const struct
    {
        int page;
        int top; // where the graphs start: below the header on page 1
        std::vector<int> drawn;
    } pages[] = {
        {1, 64, {0, 1, 2}}, {2, 0, {3, 4, 5}}, {3, 0, {}}, // starts at dependent 7 of 6
    };
    for (const auto& p : pages)
    {
        m_dc.Clear();
        m_ctx.page = p.page;
        m_state.textRect = Rect{3, p.top, 1200, p.top + 16};
        m_state.charWidth = 0;
        Draw();
        const auto titles = YTitles();
        ASSERT_EQ(titles.size(), p.drawn.size()) << p.page;
        for (std::size_t i = 0; i < titles.size(); ++i)
        {
            EXPECT_EQ(titles[i].text, VariableTable[kDependents[p.drawn[i]]].m_szName);
            EXPECT_EQ(titles[i].textClip, (Rect{3, p.top + 250 * static_cast<int>(i), 1180,
                                                p.top + 250 * static_cast<int>(i) + 240}));
        }
        if (p.drawn.empty())
        {
            // Nothing on the page, and the text rectangle stays where it was.
            EXPECT_TRUE(m_dc.DrawLog().empty());
            EXPECT_EQ(m_state.textRect, (Rect{3, 0, 1200, 16}));
            EXPECT_EQ(m_state.charWidth, 0);
        }
        else
            EXPECT_EQ(m_state.textRect.top, p.top + 250 * static_cast<int>(p.drawn.size()) + 20);
    }
}

TEST_F(GraphViewTest, PageTwoWithFourGraphsOnAFreshPage)
{
    // With 5 dependents page 2 draws dependents 3 and 4.
    static constexpr int five[] = {VAR_DROP, VAR_VELOCITY, VAR_MV, VAR_TIME, VAR_ENERGY};
    EditState(m_doc, [](DocumentState& s) { s.Current() = RangeEntry(five); });
    m_ctx.printing = true;
    m_ctx.page = 2;
    m_ctx.printableHeight = 1000;
    m_state.textRect = Rect{3, 0, 800, 16};
    Draw();
    const auto titles = YTitles();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].text, VariableTable[VAR_TIME].m_szName);
    EXPECT_EQ(titles[1].text, VariableTable[VAR_ENERGY].m_szName);
}

TEST_F(GraphViewTest, ViewContextCarriesThePageAndTakesBackTheTextRectangle)
{
    ViewContext ctx(m_dc, m_ui);
    ctx.bPrinting = true;
    ctx.iPrintPage = 2;
    ctx.usable = Size{1200, 1000};
    ctx.rcText = Rect{3, 0, 1200, 16};
    PrepareGraph(m_doc);
    DrawGraphMode(ctx, m_doc);
    const auto titles = YTitles();
    ASSERT_EQ(titles.size(), 3u); // dependents 3 to 5
    EXPECT_EQ(titles[0].textClip, (Rect{3, 0, 1180, 240}));
    EXPECT_EQ(ctx.rcText, (Rect{3, 770, 19 * m_dc.maxCharWidth, 770 + m_dc.charHeight}));
    EXPECT_EQ(ctx.iCharWidth, m_dc.maxCharWidth);
    EXPECT_EQ(ctx.iLineHeight, m_dc.charHeight);
}

TEST_F(GraphViewTest, AbsurdRangesDrawAndReturn)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double from, to;
    } cases[] = {{-1e308, 1e308}, {1e300, 1e300},      {5e15, 5e15 + 1},
                 {-inf, inf},     {std::nan(""), 100}, {1e-300, 2e-300}};
    for (const auto& c : cases)
    {
        m_dc.Clear();
        m_doc.SetGraphFrom(c.from);
        m_doc.SetGraphTo(c.to);
        Draw(); // must return
        EXPECT_LT(m_dc.calls.size(), 20000u) << c.from << ".." << c.to;
    }
}

// In metric the axes carry metric titles, and their ticks the converted values.
TEST_F(GraphViewTest, MetricAxesShowMetricTitlesAndTicks)
{
    const auto numbers = [](const RecordingCanvas& dc)
    {
        std::vector<std::string> out;
        for (const auto& t : dc.Texts())
            if (!t.text.empty() && t.text.find_first_not_of("-.0123456789") == std::string::npos)
                out.push_back(t.text);
        return out;
    };
    Draw();
    const std::vector<std::string> customary = numbers(m_dc);

    m_doc.SetShownUnits(UnitSystem::Metric);
    RecordingCanvas metric;
    m_state.textRect = Rect{3, 40, 190, 56};
    PrepareGraph(m_doc);
    DrawGraphs(metric, m_doc, m_ctx, m_state);
    const auto drawn = [&](const char* szText)
    {
        int n = 0;
        for (const auto& t : metric.Texts())
            n += t.text == szText;
        return n;
    };
    EXPECT_EQ(drawn("Range (m)"), 6);
    EXPECT_EQ(drawn("Range (yds)"), 0);
    for (const char* szTitle :
         {"Drop (cm)", "Velocity (m/s)", "M.V. (m/s)", "Time (S)", "Energy (J)", "B.C."})
        EXPECT_EQ(drawn(szTitle), 1) << szTitle;
    EXPECT_NE(numbers(metric), customary);
}

// With a drag-table model the graphs of the compared quantities also draw the zone model's
// curve, dashed, with a legend naming both; the other graphs, the zone model and a view that
// switched the curve off draw none.
TEST_F(GraphViewTest, DragTableGraphsAlsoDrawTheZoneModelDashed)
{
    auto count = [&](const char* szText)
    {
        int n = 0;
        for (const auto& t : m_dc.Texts())
            n += t.text == szText;
        return n;
    };
    auto dashed = [&]
    {
        int n = 0;
        for (const auto& s : m_dc.Segments())
            n += s.pen.style == PenStyle::Dash;
        return n;
    };
    Draw();
    EXPECT_EQ(count("Zone model"), 0);
    EXPECT_EQ(dashed(), 0);

    Cartridge c = m_doc.GetBallistics().GetCartridge();
    c.SetBC7(0.22);
    m_doc.SetCartridge(c, false);
    m_doc.SetDragModel(DragModel::G7);
    m_dc.calls.clear();
    m_state.textRect = Rect{3, 40, 190, 56};
    Draw();
    // Drop, velocity, time and energy compare; muzzle velocity and B.C. do not.
    EXPECT_EQ(count("Zone model"), 4);
    EXPECT_EQ(count("G7 table"), 4);
    // Each compared graph: the legend's stroke and the curve's nine segments.
    EXPECT_EQ(dashed(), 4 * (1 + 9));
    const GraphPoint& p = Entry().Point(9);
    ASSERT_EQ(p.m_zoneValues.size(), std::size(kDependents));
    EXPECT_NE(p.m_zoneValues[0], p.m_values[0]); // the models part at 500 yd
    EXPECT_EQ(p.m_zoneValues[2], NOT_COMPUTED);  // muzzle velocity is not compared

    const std::vector<double> zone = p.m_zoneValues;

    m_ctx.zoneCurve = false;
    m_dc.calls.clear();
    m_state.textRect = Rect{3, 40, 190, 56};
    Draw();
    EXPECT_EQ(count("Zone model"), 0);
    EXPECT_EQ(dashed(), 0);

    // The dashed curve is the zone model's own graph.
    m_doc.SetDragModel(DragModel::Zone);
    Draw();
    EXPECT_TRUE(Entry().Point(9).m_zoneValues.empty());
    for (std::size_t k : {0u, 1u, 3u, 4u})
        EXPECT_EQ(Entry().Point(9).m_values[k], zone[k]) << k;
}

// While points are missing, the x axis already spans the whole range: the points that are
// ready stand where they stand in the complete graph, and the mark says how many are ready.
TEST_F(GraphViewTest, PartlyComputedGraphKeepsTheFullXAxis)
{
    const auto crossXs = [](const RecordingCanvas& dc)
    {
        // The cross arms of the first graph, which lies between 40 and 440.
        std::vector<int> out;
        for (const auto& s : dc.Segments())
            if (s.pen.width == 3 && s.from.y == s.to.y && s.from.y > 40 && s.from.y < 440)
                out.push_back((s.from.x + s.to.x) / 2);
        std::sort(out.begin(), out.end());
        return out;
    };
    Draw();
    const std::vector<int> complete = crossXs(m_dc);
    ASSERT_EQ(complete.size(), static_cast<std::size_t>(Entry().GetGraphPoints()));
    EXPECT_EQ(IncompleteMark(m_doc, ViewMode::Graph), "");

    IndependentVariable done = Entry();
    EditState(m_doc, [](DocumentState& s) { s.Current() = RangeEntry(kDependents); });
    EXPECT_EQ(IncompleteMark(m_doc, ViewMode::Graph),
              "0 of " + std::to_string(done.GetGraphPoints()) + " points; Compute again");
    for (int i = 0; i < 3; ++i)
        m_doc.StorePoint(m_doc.GetCurrent(), i, done.GetGraphX(i),
                         PointResult{{}, done.Point(i).m_values, done.Point(i).m_zoneValues});
    EXPECT_EQ(IncompleteMark(m_doc, ViewMode::Graph),
              "3 of " + std::to_string(done.GetGraphPoints()) + " points; Compute again");

    RecordingCanvas partial;
    m_state.textRect = Rect{3, 40, 190, 56};
    DrawGraphs(partial, m_doc, m_ctx, m_state);
    const std::vector<int> shown = crossXs(partial);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(std::includes(complete.begin(), complete.end(), shown.begin(), shown.end()));
}
