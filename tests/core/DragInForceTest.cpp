// Everything a drag-table document shows follows the drag the model flies: a schedule of BCs
// that is one BC throughout gives every report line of that single BC, the sighting quantities
// lie on the flown path, the air line names the reference of the BC in force, and the fits
// and the truing act on the BC in force.

#include "compute/HeadlessReport.h"
#include "document/CommandSettings.h"
#include "document/KivraDoc.h"
#include "engine/Truing.h"
#include "platform/NumberText.h"
#include "support/TableCurve.h"
#include "tlmath/Units.h"
#include "views/AirText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr double YARD = 0.9144;

// The report of a new document with settings and the entry of quantity current, without its
// first line (the time it was made).
std::string ReportWith(const std::vector<std::string>& settings, VariableId current = VAR_RANGE)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    for (int k = 0; doc.GetCurrentEntry().Quantity() != current; ++k)
    {
        EXPECT_LT(k, 24);
        if (k >= 24)
            return {};
        doc.SetCurrent(k);
    }
    std::string error;
    EXPECT_TRUE(ApplySettings(doc, settings, std::nullopt, error)) << error;
    const std::string report = HeadlessTableReport(doc);
    return report.substr(report.find('\n') + 1);
}

// Line by line, so that a difference names its line.
void ExpectSameLines(const std::string& got, const std::string& expected)
{
    std::istringstream a(got), b(expected);
    std::string x, y;
    for (int line = 2; std::getline(b, y); ++line)
    {
        ASSERT_TRUE(std::getline(a, x)) << "ends before line " << line;
        ASSERT_EQ(x, y) << "line " << line;
    }
    EXPECT_FALSE(std::getline(a, x)) << "goes on: " << x;
}

// A G7 table copied point by point, as a measured curve would give it.
DragCurve G7AsMeasured(DragCurveForm form, double grains, double inches)
{
    DragCurve curve;
    curve.SetName("G7 as measured");
    curve.SetForm(form);
    curve.SetDiameter(Units::InchesToMetres(inches));
    curve.SetMass(Units::GrainsToKg(grains));
    curve.SetPoints(TablePoints(DragModel::G7));
    return curve;
}

Ballistics Flying(DragModel model, const Cartridge& c)
{
    Ballistics b;
    Conditions k = b.GetConditions();
    k.SetWind(Units::MphToMps(10), Units::DegreesToRadians(90));
    b.SetConditions(k);
    b.SetCartridge(c);
    b.SetDragModel(model);
    return b;
}

Cartridge WithSchedule(Cartridge c, DragModel table, BCScheduleKind kind,
                       std::vector<BCEntry> entries,
                       air::ReferenceAir reference = air::ReferenceAir::Icao)
{
    BCSchedule s;
    s.Set(kind, entries.data(), static_cast<int>(entries.size()));
    c.SetBCSchedule(table, s, reference);
    return c;
}
} // namespace

// The G1 BC of the cartridge stays at its default (0.462) throughout, so that whatever reads it
// instead of the schedule shows.
TEST(DragInForce, ASchedulesOfOneBCGivesTheWholeReportOfThatBC)
{
    struct Case
    {
        const char* table;
        std::vector<std::string> single;
        std::vector<std::vector<std::string>> alike;
        VariableId current = VAR_RANGE;
    };
    const Case cases[] = {
        {"g1",
         {"drag=g1", "bc=0.5"},
         {{"drag=g1", "bands=0:0.5"},
          {"drag=g1", "bands=0:0.5,1800:0.5,2600:0.5"},
          {"drag=g1", "mach-bcs=g1,2:0.5"},
          {"drag=g1", "mach-bcs=g1,0.8:0.5,1.2:0.5,2.5:0.5"}}},
        {"g7",
         {"drag=g7", "bc7=0.25"},
         {{"drag=g7", "bands=g7,0:0.25"},
          {"drag=g7", "bands=g7,0:0.25,2000:0.25"},
          {"drag=g7", "mach-bcs=g7,1:0.25"}}},
        // A document sighted by its zero range, in a crosswind and uphill.
        {"g1, zeroed",
         {"drag=g1", "bc=0.35", "zero-range=200", "incline=10", "wind-speed=15"},
         {{"drag=g1", "bands=0:0.35", "zero-range=200", "incline=10", "wind-speed=15"}}},
        // Tables over the quantities that set the sight angle through a solver, and over the
        // BC itself.
        {"g1 over the near zero",
         {"drag=g1", "bc=0.5"},
         {{"drag=g1", "bands=0:0.5"}},
         VAR_NEAR_ZERO},
        {"g7 over the point-blank range",
         {"drag=g7", "bc7=0.25"},
         {{"drag=g7", "mach-bcs=g7,1:0.25"}},
         VAR_PB_RANGE},
        {"g1 over the BC", {"drag=g1", "bc=0.5"}, {{"drag=g1", "bands=0:0.5"}}, VAR_BC},
        {"g7 over the BC", {"drag=g7", "bc7=0.25"}, {{"drag=g7", "bands=g7,0:0.25"}}, VAR_BC},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.table);
        const std::string expected = ReportWith(k.single, k.current);
        ASSERT_NE(expected.find("Near zero"), std::string::npos);
        for (const std::vector<std::string>& alike : k.alike)
        {
            SCOPED_TRACE(alike.back());
            ExpectSameLines(ReportWith(alike, k.current), expected);
        }
    }
}

// The near zero is where the flown path rises through the line of sight, the point-blank range
// where it has fallen to the midrange height below it, and the zero where it comes back up to
// it: checked on the path itself for each kind of drag.
TEST(DragInForce, SightingQuantitiesLieOnTheFlownPath)
{
    Cartridge plain;
    plain.SetBC7(0.22);
    const Cartridge banded = WithSchedule(plain, DragModel::G1, BCScheduleKind::Bands,
                                          {{0, 0.38}, {Units::FpsToMps(2300), 0.45}});
    static const DragCurve own = G7AsMeasured(DragCurveForm::OwnDrag, 175, 0.308);
    Cartridge measured = plain;
    measured.SetDragCurve(&own);
    const struct
    {
        const char* name;
        DragModel model;
        Cartridge cartridge;
    } cases[] = {{"G1", DragModel::G1, plain},
                 {"G7", DragModel::G7, plain},
                 {"G1 bands", DragModel::G1, banded},
                 {"own drag", DragModel::Curve, measured}};
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.name);
        Ballistics b = Flying(k.model, k.cartridge);
        ASSERT_GT(b.SetZeroRange(250 * YARD), 0);
        const double h = b.MidrangeHeight();
        const double near = b.NearZero(), pbr = b.PointBlankRange(), far = b.FarZero();
        ASSERT_GT(h, 0);
        ASSERT_TRUE(0 < near && near < b.MidrangeDistance() && far < pbr);
        Ballistics at = b;
        ASSERT_TRUE(at.CalcAtRange(near));
        EXPECT_NEAR(at.Height().meters(), 0, 1e-5);
        ASSERT_TRUE(at.CalcAtRange(pbr));
        EXPECT_NEAR(at.Height().meters(), -h, 1e-5);
        EXPECT_NEAR(far, 250 * YARD, 0.15);
        // The solvers find the angle whose quantity is the one asked for.
        Ballistics solved = b;
        ASSERT_GT(solved.SetNearZero(near + 2), 0);
        EXPECT_NEAR(solved.NearZero(), near + 2, 1);
        solved = b;
        ASSERT_GT(solved.SetPointBlankRange(pbr + 20), 0);
        EXPECT_NEAR(solved.PointBlankRange(), pbr + 20, 2);
    }
}

// A measured own-drag curve equal to the G7 table flies as the G7 table with BC = mass (lb) /
// diameter² (in²), and so do the solvers, whatever the cartridge's G1 BC.
TEST(DragInForce, AnOwnDragCurveOfTheG7TableSightsAsTheG7BC)
{
    const double grains = 175, inches = 0.308;
    const double bc = grains / 7000 / (inches * inches);
    static const DragCurve own = G7AsMeasured(DragCurveForm::OwnDrag, grains, inches);
    Cartridge c;
    c.SetBC(0.9);
    c.SetBC7(bc);
    Ballistics table = Flying(DragModel::G7, c);
    c.SetDragCurve(&own);
    Ballistics curve = Flying(DragModel::Curve, c);
    ASSERT_NEAR(curve.GetModelBC(), bc, 1e-12);
    for (double zero : {100.0, 300.0})
    {
        SCOPED_TRACE(zero);
        const double a = table.SetZeroRange(zero * YARD);
        ASSERT_GT(a, 0);
        EXPECT_NEAR(curve.SetZeroRange(zero * YARD) / a, 1, 5e-4);
        EXPECT_NEAR(curve.MidrangeHeight() / table.MidrangeHeight(), 1, 5e-4);
        EXPECT_NEAR(curve.FarZero() / table.FarZero(), 1, 5e-4);
        EXPECT_NEAR(curve.NearZero() / table.NearZero(), 1, 5e-4);
        EXPECT_NEAR(curve.PointBlankRange() / table.PointBlankRange(), 1, 5e-4);
    }
}

TEST(DragInForce, TheAirLineNamesTheReferenceOfTheDragInForce)
{
    Cartridge c;
    c.SetBC7(0.25);
    c.SetBC7Reference(air::ReferenceAir::ArmyStandardMetro);
    const Cartridge metroBands = WithSchedule(c, DragModel::G1, BCScheduleKind::Bands, {{0, 0.5}},
                                              air::ReferenceAir::ArmyStandardMetro);
    static const DragCurve own = G7AsMeasured(DragCurveForm::OwnDrag, 168, 0.308);
    Cartridge measured = c;
    measured.SetDragCurve(&own);
    const struct
    {
        DragModel model;
        Cartridge cartridge;
        const char* says;
    } cases[] = {{DragModel::G1, c, " (BC reference: ICAO)"},
                 {DragModel::G7, c, " (BC reference: Army Standard Metro)"},
                 {DragModel::G1, metroBands, " (BC reference: Army Standard Metro)"},
                 {DragModel::G7, metroBands, " (BC reference: Army Standard Metro)"},
                 {DragModel::Curve, measured, " (own drag: to ICAO air)"}};
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.says);
        const Ballistics b = Flying(k.model, k.cartridge);
        const std::vector<std::string> lines = AirLines(b, UnitSystem::Customary);
        ASSERT_EQ(lines.size(), 4u);
        const std::string& ratio = lines[1];
        ASSERT_GT(ratio.size(), std::string(k.says).size());
        EXPECT_EQ(ratio.substr(ratio.size() - std::string(k.says).size()), k.says) << ratio;
        EXPECT_EQ(ratio.substr(0, 21),
                  FormatNumber("Density ratio: %.4f", b.PointMassLoadFor().dDensityRatio));
    }
}

// A BC fit under a schedule finds the muzzle's BC of the schedule and keeps the bands in
// proportion; one under an own-drag curve has no BC to find; the truing's BC scale says so.
TEST(DragInForce, FitsAndTruingActOnTheBCInForce)
{
    Cartridge c;
    c.SetMuzzleVelocity(Units::FpsToMps(2800));
    const double fps = Units::FpsToMps(1);
    const Cartridge banded =
        WithSchedule(c, DragModel::G1, BCScheduleKind::Bands, {{2400 * fps, 0.48}, {0, 0.40}});
    // The velocity at 600 yards of the bands scaled by 1.1.
    const Cartridge scaled = TruedCartridge(banded, banded.GetMuzzleVelocity(), 1.1);
    Ballistics flown = Flying(DragModel::G1, scaled);
    ASSERT_TRUE(flown.CalcAtRange(600 * YARD));
    Ballistics fit = Flying(DragModel::G1, banded);
    const double bc = fit.SolveBCFromVelocity(600 * YARD, flown.GetVelocity());
    EXPECT_NEAR(bc, 0.48 * 1.1, 2e-4);
    const BCSchedule& s = fit.GetCartridge().GetBCSchedule();
    ASSERT_EQ(s.GetCount(), 2);
    EXPECT_NEAR(s.GetEntry(0).dBC / s.GetEntry(1).dBC, 0.40 / 0.48, 1e-12);
    EXPECT_EQ(fit.GetCartridge().GetBC(), c.GetBC());

    // One band of the single BC fits as the single BC does.
    Ballistics single = Flying(DragModel::G1, c);
    Ballistics oneBand =
        Flying(DragModel::G1, WithSchedule(c, DragModel::G1, BCScheduleKind::Bands, {{0, 0.3}}));
    ASSERT_TRUE(flown.CalcAtRange(300 * YARD));
    EXPECT_EQ(oneBand.SolveBCFromVelocity(300 * YARD, flown.GetVelocity()),
              single.SolveBCFromVelocity(300 * YARD, flown.GetVelocity()));

    static const DragCurve own = G7AsMeasured(DragCurveForm::OwnDrag, 168, 0.308);
    Cartridge measured = c;
    measured.SetDragCurve(&own);
    Ballistics curve = Flying(DragModel::Curve, measured);
    EXPECT_EQ(curve.SolveBCFromVelocity(300 * YARD, flown.GetVelocity()), 0);
    EXPECT_EQ(curve.GetCartridge().GetBC(), c.GetBC());
    const std::vector<TruingPoint> points = {{300 * YARD, Units::MoaToRadians(3)},
                                             {600 * YARD, Units::MoaToRadians(14)},
                                             {900 * YARD, Units::MoaToRadians(30)}};
    for (TruingFit what : {TruingFit::BCScale, TruingFit::Both})
    {
        const TruingResult r = TrueToCorrections(curve, points, what);
        EXPECT_FALSE(r.bOk);
        EXPECT_NE(r.sMessage.find("no BC to scale"), std::string::npos) << r.sMessage;
    }
}
