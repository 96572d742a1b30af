// The truing fit: corrections flown by the engine from a known load are fitted back, noisy
// ones give the least-squares answer of a direct search, and fits that cannot be made say so.

#include "engine/Truing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Factors to the engine's units. The tests are written in ft/s, yards and minutes of angle, while
// loads, ranges and corrections are held in m/s, metres and radians.
constexpr double FPS = 0.3048;
constexpr double YARD = 0.9144;
constexpr double MOA = 3.141592653589793 / 180 / 60;

Ballistics Document(DragModel model = DragModel::G1)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(2750 * FPS);
    // The other tables fly a BC of their own.
    if (model != DragModel::G1 && model != DragModel::Zone)
    {
        const BCEntry one{0, 0.4};
        BCSchedule s;
        s.Set(BCScheduleKind::Bands, &one, 1);
        c.SetBCSchedule(model, s);
    }
    b.SetCartridge(c);
    b.SetDragModel(model);
    b.SetZeroRange(100 * YARD);
    return b;
}

// The corrections the load with muzzle velocity fps and BC times scale needs, at the
// document's sight angle, plus noise[i] MOA.
std::vector<TruingPoint> Flown(const Ballistics& doc, double fps, double scale,
                               const std::vector<double>& yards,
                               const std::vector<double>& noise = {})
{
    // Work on a copy so that the caller's document keeps its own load. Only the cartridge is
    // replaced, so the sight stays set as in the document.
    Ballistics b = doc;
    b.SetCartridge(TruedCartridge(doc.GetCartridge(), fps * FPS, scale));
    std::vector<TruingPoint> points;
    for (std::size_t i = 0; i < yards.size(); ++i)
    {
        // CalcAtRange has to come first, since Height() takes no range and reads the state it
        // leaves. EXPECT is used because ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(b.CalcAtRange(yards[i] * YARD));
        const double r = yards[i] * YARD;
        // An impact below the line of sight has a negative height and so a positive correction: -1
        // m at 500 m gives atan(0.002), about 6.9 MOA. A noise list shorter than the ranges adds 0
        // to the rest, so the default empty list gives exact corrections.
        points.push_back(
            {r, -std::atan(b.Height().meters() / r) + (i < noise.size() ? noise[i] * MOA : 0)});
    }
    return points;
}

// The quantity the fit has to minimise, in square radians, for one trial velocity (ft/s) and BC
// scale. The searches below call it directly, so their answer does not depend on how
// TrueToCorrections finds its own.
double SumOfSquares(const Ballistics& doc, const std::vector<TruingPoint>& points, double fps,
                    double scale)
{
    Ballistics b = doc;
    b.SetCartridge(TruedCartridge(doc.GetCartridge(), fps * FPS, scale));
    std::vector<double> c(points.size());
    EXPECT_TRUE(ModelCorrections(b, points, c));
    double s = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        s += (c[i] - points[i].dCorrection) * (c[i] - points[i].dCorrection);
    return s;
}

// The minimum of f on [a, b] by golden-section search.
template <class F> double Golden(F f, double a, double b, int steps)
{
    // Each step keeps about 0.618 of the interval, so 40 steps narrow a 200 ft/s bracket to under
    // a millionth of a ft/s. The function must have a single minimum between a and b.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < steps; ++i)
    {
        if (fc < fd)
        {
            // The minimum lies left of d. Because g * g = 1 - g, the old c is already the new
            // upper probe: [0, 1] with probes 0.382 and 0.618 becomes [0, 0.618] with 0.236 and
            // 0.382. Only one new value of f is needed, and d must take c before c is overwritten.
            b = d, d = c, fd = fc;
            c = b - g * (b - a), fc = f(c);
        }
        else
        {
            a = c, c = d, fc = fd;
            d = a + g * (b - a), fd = f(d);
        }
    }
    return (a + b) / 2;
}
} // namespace

TEST(Truing, FitsBackTheLoadThatFlewTheCorrections)
{
    const std::vector<double> yards = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    struct Case
    {
        TruingFit what;
        double fps, scale;
    };
    // Where one unknown is fitted, the other keeps the document's own value (2750 ft/s or scale
    // 1.0), so the flown load can still be reached.
    const Case cases[] = {{TruingFit::Both, 2690, 0.95},
                          {TruingFit::Both, 2810, 1.04},
                          {TruingFit::MuzzleVelocity, 2700, 1.0},
                          {TruingFit::BCScale, 2750, 0.92}};
    for (DragModel model : {DragModel::G1, DragModel::G2, DragModel::GS})
        for (const Case& k : cases)
        {
            SCOPED_TRACE(testing::Message()
                         << DragModelName(model) << " " << k.fps << " " << k.scale);
            const Ballistics doc = Document(model);
            const std::vector<TruingPoint> points = Flown(doc, k.fps, k.scale, yards);
            const TruingResult r = TrueToCorrections(doc, points, k.what);
            ASSERT_TRUE(r.bOk) << r.sMessage;
            EXPECT_NEAR(r.dMuzzleVelocity / FPS, k.fps, 1.0);
            EXPECT_NEAR(r.dBCScale, k.scale, 0.002 * k.scale);
            EXPECT_EQ(doc.MissingDragFor(model), "");
            // The sizes are asserted because the loop below indexes both vectors.
            ASSERT_EQ(r.before.size(), yards.size());
            ASSERT_EQ(r.after.size(), yards.size());
            // The residuals before are those of the document's own load.
            const std::vector<TruingPoint> own = Flown(doc, 2750, 1.0, yards);
            for (std::size_t i = 0; i < yards.size(); ++i)
            {
                // A residual is the model's correction minus the given one, so its sign is checked
                // here as well as its size.
                EXPECT_NEAR(r.before[i], own[i].dCorrection - points[i].dCorrection, 1e-12);
                EXPECT_LT(std::fabs(r.after[i]), 0.002 * MOA);
            }
        }
}

TEST(Truing, NoisyCorrectionsGiveTheLeastSquaresAnswerOfADirectSearch)
{
    const Ballistics doc = Document();
    const std::vector<double> noise = {0.1, -0.2, 0.15, 0.05, -0.1, 0.2, -0.25, 0.1};
    const std::vector<TruingPoint> points =
        Flown(doc, 2710, 0.97, {150, 250, 350, 450, 550, 650, 800, 950}, noise);
    const TruingResult r = TrueToCorrections(doc, points, TruingFit::Both);
    ASSERT_TRUE(r.bOk) << r.sMessage;
    // The minimum of the sum of squares by nested golden-section searches.
    auto best = [&](double fps)
    { return Golden([&](double s) { return SumOfSquares(doc, points, fps, s); }, 0.8, 1.2, 40); };
    // For each trial velocity the inner search finds its best BC scale. The lowest point along
    // that curve is the joint minimum of both unknowns.
    const double fps =
        Golden([&](double v) { return SumOfSquares(doc, points, v, best(v)); }, 2600, 2800, 40);
    // The noise moves the best fit away from the flown 2710 and 0.97, so the fit is compared with
    // the search and not with those values.
    EXPECT_NEAR(r.dMuzzleVelocity / FPS, fps, 0.05);
    EXPECT_NEAR(r.dBCScale, best(fps), 1e-4);
    double after = 0, before = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        after += r.after[i] * r.after[i];
        before += r.before[i] * r.before[i];
    }
    EXPECT_NEAR(after, SumOfSquares(doc, points, fps, best(fps)), 1e-6 * after);
    EXPECT_LT(after, before);

    // One unknown: the muzzle velocity alone against a search along it.
    const TruingResult mv = TrueToCorrections(doc, points, TruingFit::MuzzleVelocity);
    ASSERT_TRUE(mv.bOk) << mv.sMessage;
    // With the scale held at 1.0 the velocity alone must make up for the flown 0.97, so its best
    // value is not that of the joint fit.
    EXPECT_NEAR(mv.dMuzzleVelocity / FPS,
                Golden([&](double v) { return SumOfSquares(doc, points, v, 1.0); }, 2500, 2900, 60),
                0.05);
    // Compared exactly: a scale that is not fitted must come back untouched.
    EXPECT_EQ(mv.dBCScale, 1.0);
}

TEST(Truing, AFitThatCannotBeMadeSaysSo)
{
    const Ballistics doc = Document();
    // Good points from a load near the document's own, so that each row below fails for the one
    // thing it changes.
    const std::vector<TruingPoint> three = Flown(doc, 2700, 1, {300, 600, 900});
    struct Case
    {
        const char* what;
        Ballistics b;
        std::vector<TruingPoint> points;
        TruingFit fit;
        const char* message;
    };
    // The repeated range passes the count of three but gives the same equation three times, which
    // cannot settle two unknowns. In the last row 200 MOA at 300 yards is a drop of some 50 feet,
    // far from any velocity the search tries.
    const Case cases[] = {
        {"zone model", Document(DragModel::Zone), three, TruingFit::MuzzleVelocity,
         "Truing needs a drag table: choose one in View > Drag Model."},
        {"one point", doc, {three[0]}, TruingFit::MuzzleVelocity, "Truing needs 2 to 10 ranges."},
        {"two points for two unknowns",
         doc,
         {three[0], three[1]},
         TruingFit::Both,
         "Fitting both the muzzle velocity and the BC needs 3 to 10 ranges."},
        {"eleven points", doc, std::vector<TruingPoint>(11, three[0]), TruingFit::BCScale,
         "Truing needs 2 to 10 ranges."},
        {"range of 0",
         doc,
         {three[0], {0, 0}},
         TruingFit::BCScale,
         "Every range must be more than 0 and every correction a number."},
        {"not a number",
         doc,
         {three[0], {100, NAN}},
         TruingFit::BCScale,
         "Every range must be more than 0 and every correction a number."},
        {"out of reach",
         doc,
         {three[0], {9000 * YARD, 0.1}},
         TruingFit::BCScale,
         "The cartridge as it is does not reach every range."},
        {"one range three times",
         doc,
         {three[1], three[1], three[1]},
         TruingFit::Both,
         "These ranges cannot tell the muzzle velocity and the BC apart: fit one of them, or add "
         "ranges farther apart."},
        {"beyond the search range",
         doc,
         {{300 * YARD, 200 * MOA}, {600 * YARD, 400 * MOA}},
         TruingFit::MuzzleVelocity,
         "No muzzle velocity and BC within the search range fit these "
         "corrections."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TruingResult r = TrueToCorrections(c.b, c.points, c.fit);
        EXPECT_FALSE(r.bOk);
        EXPECT_EQ(r.sMessage, c.message);
    }
}
