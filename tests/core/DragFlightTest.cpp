// What the drag-table engine flies besides a single BC: BCs by velocity band and by Mach
// number, measured curves in both forms, and the muzzle velocity moved by the powder's
// temperature.

#include "engine/Ballistics.h"
#include "support/TableCurve.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace
{
constexpr double YARD = 0.9144;

Ballistics Load(DragModel model, double fps = 2800)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Units::FpsToMps(fps));
    c.SetBC7(0.243);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetWind(Units::MphToMps(10), Units::DegreesToRadians(60));
    k.SetHumidity(40);
    b.SetConditions(k);
    b.SetDragModel(model);
    b.SetZeroRange(100 * YARD);
    return b;
}

struct Row
{
    bool ok;
    double v, t, drop, wind;
};

std::vector<Row> Card(Ballistics b)
{
    std::vector<Row> rows;
    for (int yd = 100; yd <= 1500; yd += 100)
    {
        const bool ok = b.CalcAtRange(yd * YARD);
        rows.push_back({ok, b.GetVelocity(), b.GetTime(), b.GetDrop(), b.Windage().meters()});
    }
    return rows;
}

void ExpectSameBits(const std::vector<Row>& a, const std::vector<Row>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].ok, b[i].ok) << i;
        EXPECT_EQ(a[i].v, b[i].v) << i;
        EXPECT_EQ(a[i].t, b[i].t) << i;
        EXPECT_EQ(a[i].drop, b[i].drop) << i;
        EXPECT_EQ(a[i].wind, b[i].wind) << i;
    }
}

Ballistics WithSchedule(Ballistics b, DragModel table, BCScheduleKind kind,
                        std::vector<BCEntry> entries)
{
    Cartridge c = b.GetCartridge();
    BCSchedule s;
    s.Set(kind, entries.data(), static_cast<int>(entries.size()));
    c.SetBCSchedule(table, s);
    b.SetCartridge(c);
    return b;
}
} // namespace

TEST(DragFlight, OneBCInEveryBandOrAtEveryKnotIsTheSingleBCBitForBit)
{
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        SCOPED_TRACE(DragModelName(model));
        const Ballistics single = Load(model);
        const double bc = model == DragModel::G7 ? 0.243 : 0.462;
        const std::vector<Row> expected = Card(single);
        ASSERT_TRUE(expected.back().ok);
        ExpectSameBits(Card(WithSchedule(single, model, BCScheduleKind::Bands,
                                         {{0, bc}, {500, bc}, {600, bc}, {700, bc}, {800, bc}})),
                       expected);
        ExpectSameBits(Card(WithSchedule(single, model, BCScheduleKind::Knots,
                                         {{0.5, bc},
                                          {0.9, bc},
                                          {1.0, bc},
                                          {1.2, bc},
                                          {2.0, bc},
                                          {2.4, bc},
                                          {2.5, bc},
                                          {2.6, bc},
                                          {2.7, bc},
                                          {3.0, bc}})),
                       expected);
        // A schedule for another table leaves this one alone.
        ExpectSameBits(Card(WithSchedule(single, DragModel::G5, BCScheduleKind::Bands, {{0, 0.2}})),
                       expected);
    }
}

// The published bands of a 168 gr .30 match bullet (0.462 above 2600 ft/s, 0.447 down to 2100,
// 0.424 to 1600, 0.405 below) fly between the single BCs of the highest and lowest band, and
// each stretch of the flight slows as its own band's BC would have it: from the muzzle to where
// the bullet falls below 2600 ft/s the bands are the single BC 0.462 to the bit.
TEST(DragFlight, BandsFlyTheBCInForceAtEachVelocity)
{
    const Ballistics single = Load(DragModel::G1, 2800);
    const double fps = Units::FpsToMps(1);
    const Ballistics banded =
        WithSchedule(single, DragModel::G1, BCScheduleKind::Bands,
                     {{2600 * fps, 0.462}, {2100 * fps, 0.447}, {1600 * fps, 0.424}, {0, 0.405}});
    Ballistics a = single, b = banded;
    ASSERT_TRUE(a.CalcAtRange(50 * YARD) && b.CalcAtRange(50 * YARD));
    ASSERT_GT(a.GetVelocity(), 2600 * fps);
    EXPECT_EQ(a.GetVelocity(), b.GetVelocity());
    Ballistics low = WithSchedule(single, DragModel::G1, BCScheduleKind::Bands, {{0, 0.405}});
    for (int yd : {400, 800, 1200})
    {
        ASSERT_TRUE(a.CalcAtRange(yd * YARD) && b.CalcAtRange(yd * YARD) &&
                    low.CalcAtRange(yd * YARD));
        EXPECT_LT(b.GetVelocity(), a.GetVelocity()) << yd;
        EXPECT_GT(b.GetVelocity(), low.GetVelocity()) << yd;
    }
}

// A measured curve equal to the G7 table, flown as the bullet's own drag with its diameter and
// mass, is the G7 table with BC = mass (lb) / diameter² (in²); flown as a drag function with a
// BC, it is the G7 table with that BC (to the last digits: the curve's points are read back
// from the table's straight lines).
TEST(DragFlight, TheTwoFormsOfACurveAgreeWithTheTable)
{
    const std::vector<DragPoint> points = TablePoints(DragModel::G7);
    const double grains = 175, inches = 0.308;
    const double bc = grains / 7000 / (inches * inches); // 0.2635...

    DragCurve own;
    own.SetName("G7 as measured");
    own.SetForm(DragCurveForm::OwnDrag);
    own.SetDiameter(Units::InchesToMetres(inches));
    own.SetMass(Units::GrainsToKg(grains));
    own.SetPoints(points);
    Ballistics table = Load(DragModel::G7);
    Cartridge c = table.GetCartridge();
    c.SetBC7(bc);
    table.SetCartridge(c);
    c.SetDragCurve(&own);
    Ballistics curve = table;
    curve.SetCartridge(c);
    ASSERT_EQ(curve.MissingDragFor(DragModel::Curve), "");
    curve.SetDragModel(DragModel::Curve);
    EXPECT_EQ(curve.DragModelTitle(), "G7 as measured");
    const std::vector<Row> a = Card(table), b = Card(curve);
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        ASSERT_TRUE(a[i].ok && b[i].ok) << i;
        EXPECT_NEAR(b[i].v / a[i].v, 1, 5e-4) << i;
        EXPECT_NEAR(b[i].t / a[i].t, 1, 5e-4) << i;
        EXPECT_NEAR(b[i].drop / a[i].drop, 1, 5e-4) << i;
    }

    // The function form flies the cartridge's BC for the curve.
    DragCurve function = own;
    function.SetForm(DragCurveForm::Function);
    c.SetDragCurve(&function);
    curve.SetCartridge(c);
    EXPECT_NE(curve.MissingDragFor(DragModel::Curve), "");
    EXPECT_FALSE(curve.CalcAtRange(100 * YARD));
    curve = WithSchedule(curve, DragModel::Curve, BCScheduleKind::Bands, {{0, bc}});
    EXPECT_EQ(curve.MissingDragFor(DragModel::Curve), "");
    const std::vector<Row> f = Card(curve);
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        ASSERT_TRUE(f[i].ok) << i;
        EXPECT_NEAR(f[i].v / a[i].v, 1, 1e-12) << i;
        EXPECT_NEAR(f[i].drop / a[i].drop, 1, 1e-12) << i;
    }
}

TEST(DragFlight, ACopyOfACartridgeFliesTheSameCurveAndAnotherCartridgeItsOwn)
{
    DragCurve a, b;
    a.SetPoints({{0.5, 0.2}, {3, 0.25}});
    b.SetPoints({{0.5, 0.4}, {3, 0.5}});
    a.SetForm(DragCurveForm::OwnDrag);
    a.SetDiameter(0.00782);
    a.SetMass(0.0113);
    b = a;
    b.SetPoints({{0.5, 0.4}, {3, 0.5}});
    Cartridge ca, cb;
    ca.SetDragCurve(&a);
    cb.SetDragCurve(&b);
    Cartridge again;
    again.SetDragCurve(&a);
    EXPECT_EQ(again.GetDragCurve(), ca.GetDragCurve()); // an equal curve is kept once
    Ballistics x;
    x.SetCartridge(ca);
    x.SetDragModel(DragModel::Curve);
    ASSERT_TRUE(x.CalcAtRange(500 * YARD));
    const double va = x.GetVelocity();
    x.SetCartridge(cb);
    ASSERT_TRUE(x.CalcAtRange(500 * YARD));
    EXPECT_LT(x.GetVelocity(), va); // twice the drag
    Cartridge none;
    x.SetCartridge(none);
    EXPECT_FALSE(x.CalcAtRange(500 * YARD));
    EXPECT_NE(x.MissingDragFor(DragModel::Curve), "");
    // A curve that cannot be flown is not taken.
    DragCurve bad;
    bad.SetPoints({{1, 0.2}});
    none.SetDragCurve(&bad);
    EXPECT_EQ(none.GetDragCurve(), nullptr);
}

// 2800 ft/s measured at 59 °F with 1.2 ft/s per °F: at 20 °F powder the velocity in use is
// 2800 - 39 x 1.2 = 2753.2 ft/s in both engines, which then fly exactly that velocity.
TEST(DragFlight, PowderTemperatureMovesTheVelocityInUseInBothEngines)
{
    for (DragModel model : {DragModel::Zone, DragModel::G1})
    {
        SCOPED_TRACE(DragModelName(model));
        Ballistics b = Load(model);
        Ballistics plain = b;
        Cartridge c = b.GetCartridge();
        c.SetPowderSensitivity(Units::FpsPerFahrenheitToMpsPerKelvin(1.2));
        c.SetPowderTemperatureAt(Units::FahrenheitToKelvin(59));
        b.SetCartridge(c);
        // Powder at the air's temperature, 59 °F: nothing moves.
        EXPECT_EQ(b.MuzzleVelocityInUse(), plain.GetCartridge().GetMuzzleVelocity());
        Conditions k = b.GetConditions();
        k.SetPowderTemperature(Units::FahrenheitToKelvin(20));
        b.SetConditions(k);
        EXPECT_NEAR(Units::MpsToFps(b.MuzzleVelocityInUse()), 2753.2, 1e-9);
        Cartridge slower = plain.GetCartridge();
        slower.SetMuzzleVelocity(b.MuzzleVelocityInUse());
        plain.SetCartridge(slower);
        for (int yd : {300, 900})
        {
            ASSERT_TRUE(b.CalcAtRange(yd * YARD) && plain.CalcAtRange(yd * YARD));
            EXPECT_EQ(b.GetVelocity(), plain.GetVelocity()) << yd;
            EXPECT_EQ(b.GetDrop(), plain.GetDrop()) << yd;
        }
        // Blank powder temperature: the air's, 100 °F here.
        k.SetPowderTemperature(NAN);
        k.SetTemperature(Temperature(100, TemperatureUnit::Fahrenheit));
        b.SetConditions(k);
        EXPECT_NEAR(Units::MpsToFps(b.MuzzleVelocityInUse()), 2800 + 41 * 1.2, 1e-9);
    }
}
