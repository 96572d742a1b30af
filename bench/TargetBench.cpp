// Cost of the target mode: simulating the shots again after a change, and painting the target
// and the sight picture. The paints go to a canvas that draws nothing, so only the target
// mode's own work is measured.

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "platform/Canvas.h"
#include "views/TargetShooting.h"
#include "views/TargetView.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

class NullCanvas : public Canvas
{
public:
    bool IsPrinting() const override { return false; }
    Size GetDeviceSize() const override { return Size{1000, 800}; }
    Pen SelectPen(const Pen& pen) override { return std::exchange(m_pen, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(m_brush, brush); }
    Font SelectFont(const Font& font) override { return std::exchange(m_font, font); }
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }
    ColorRef SetTextColor(ColorRef c) override { return c; }
    ColorRef SetBkColor(ColorRef c) override { return c; }
    BkMode SetBkMode(BkMode m) override { return m; }
    unsigned SetTextAlign(unsigned a) override { return a; }
    unsigned GetTextAlign() const override { return 0; }
    void TextOut(int, int, std::string_view) override {}
    void TextOutClipped(int, int, const Rect&, std::string_view) override {}
    int DrawText(std::string_view, Rect&, unsigned) override { return 16; }
    Size GetTextExtent(std::string_view text) const override
    {
        return Size{static_cast<int>(text.size()) * 8, 16};
    }
    TextMetrics GetTextMetrics() const override { return TextMetrics{16, 13, 3, 8, 10, 0}; }
    Point MoveTo(int x, int y) override { return std::exchange(m_pos, Point{x, y}); }
    void LineTo(int x, int y) override
    {
        m_pos = Point{x, y};
        ++m_iFigures;
    }
    void Polyline(std::span<const Point>) override { ++m_iFigures; }
    void Rectangle(int, int, int, int) override { ++m_iFigures; }
    void Ellipse(int, int, int, int) override { ++m_iFigures; }
    void Polygon(std::span<const Point>) override { ++m_iFigures; }
    void FillRect(const Rect&, const Brush&) override { ++m_iFigures; }
    void FrameRect(const Rect&, const Brush&) override { ++m_iFigures; }
    void DrawEdge(const Rect&, unsigned, unsigned) override { ++m_iFigures; }
    void SetPixel(int, int, ColorRef) override { ++m_iFigures; }
    void DrawBitmapAnd(int, int, const MonoBitmap&) override { ++m_iFigures; }
    void IntersectClipRect(const Rect&) override {}
    void RemoveClip() override {}

    long Figures() const { return m_iFigures; }

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Point m_pos;
    long m_iFigures = 0;
};

struct TargetProblem
{
    IndependentVariableList list;
    CKivraDoc doc{list};

    explicit TargetProblem(int iShots)
    {
        doc.OnNewDocument();
        TargetSettings& target = doc.GetTarget();
        target.SetShotCount(iShots);
        target.m_dTargetRange = 300 * YARD;
        target.m_iShape = TARGET_ELLIPSE;
    }
};
} // namespace

static void BM_ResimulateShots300Yards(benchmark::State& state)
{
    TargetProblem problem(10000);
    TargetSettings& target = problem.doc.GetTarget();
    Ballistics b(problem.doc.GetBallistics());
    b.CalcAtRange(target.m_dTargetRange);
    for (auto _ : state)
    {
        target.NewSeed(false);
        benchmark::DoNotOptimize(PrepareShots(target, b));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResimulateShots300Yards)->Unit(benchmark::kMillisecond);

static void BM_PaintTargetPerspective10000Shots(benchmark::State& state)
{
    TargetProblem problem(10000);
    NullCanvas dc;
    TargetDrawContext context;
    context.usable = Size{1000, 800};
    DrawTarget(dc, problem.doc, context); // the simulation itself is not part of a paint
    for (auto _ : state)
    {
        DrawTarget(dc, problem.doc, context);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_PaintTargetPerspective10000Shots)->Unit(benchmark::kMillisecond);

static void BM_PaintSightWithAutoTracerTo1000Yards(benchmark::State& state)
{
    TargetProblem problem(100);
    TargetSettings& target = problem.doc.GetTarget();
    target.m_iPerspective = PERSPECTIVE_SIGHT;
    target.m_bTracerEnabled = true;
    target.m_bStopAtTarget = false;
    target.m_bAutoIncrement = true;
    target.m_dTracerStop = 1000 * YARD;
    Firearm firearm = problem.doc.GetBallistics().GetFirearm();
    firearm.SetPower(4); // a field wide enough to hold the far end of the path
    problem.doc.GetBallistics().SetFirearm(firearm);
    NullCanvas dc;
    TargetDrawContext context;
    context.usable = Size{1000, 800};
    DrawTarget(dc, problem.doc, context);
    for (auto _ : state)
    {
        DrawTarget(dc, problem.doc, context);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_PaintSightWithAutoTracerTo1000Yards)->Unit(benchmark::kMicrosecond);
