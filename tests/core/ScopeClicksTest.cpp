// A scope's clicks and a reticle's holds: the correction in whole clicks, rounded half away
// from zero, with its direction letters; the rows that a firearm with clicks or a reticle unit
// adds beside the height and windage rows, and none for a firearm without.

#include "engine/ScopeClicks.h"
#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr double MOA = 3.14159265358979323846 / 180 / 60; // one minute of angle, radians
constexpr double MIL = 0.001;

std::vector<int> Rows(const IndependentVariable& entry)
{
    return {entry.Dependents().begin(), entry.Dependents().end()};
}

std::size_t RowOf(const IndependentVariable& entry, int id)
{
    const std::vector<int> rows = Rows(entry);
    return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), id) - rows.begin());
}
} // namespace

TEST(ScopeClicks, CorrectionsAreWholeClicksRoundedHalfAwayFromZero)
{
    struct Case
    {
        double dPath;  // radians, above the line of sight (or right of it)
        double dClick; // radians
        double dClicks;
    };
    const double c = std::ldexp(1.0, -12); // a click whose halves are exact
    const Case cases[] = {
        {-7.84 * MOA, 0.25 * MOA, 31},  // 31.36 up
        {7.84 * MOA, 0.25 * MOA, -31},  // 31.36 down
        {1.5 * c, c, -2},               // a half goes away from zero
        {-1.5 * c, c, 2},               //
        {0.5 * c, c, -1},               //
        {0.49 * c, c, 0},               //
        {-3.62 * MIL, 0.1 * MIL, 36},   // 36.2
        {-10.0 / 3600, 0.5 / 3600, 20}, // 10 in at 100 yd, half-inch clicks
        {0, 0.25 * MOA, 0},             //
        {-7.84 * MOA, 0, 0},            // no click value
        {std::nan(""), 0.25 * MOA, 0},  //
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.dClicks, CorrectionClicks(k.dPath, k.dClick)) << k.dPath << " " << k.dClick;
    EXPECT_FALSE(std::signbit(CorrectionClicks(0.1 * c, c)));

    EXPECT_DOUBLE_EQ(MOA, SightUnitRadians(SightUnit::Moa));
    EXPECT_DOUBLE_EQ(MIL, SightUnitRadians(SightUnit::Mil));
    EXPECT_DOUBLE_EQ(1.0 / 3600, SightUnitRadians(SightUnit::Per100));
    EXPECT_EQ(0, SightUnitRadians(SightUnit::None));
    EXPECT_DOUBLE_EQ(1e-4, Units::CmPer100MetresToRadians(1));
    EXPECT_DOUBLE_EQ(2.5, HoldInUnit(-2.5 * MIL, SightUnit::Mil));
    EXPECT_EQ(0, HoldInUnit(-2.5 * MIL, SightUnit::None));
}

TEST(ScopeClicks, CorrectionsShowTheirDirectionLetters)
{
    struct Case
    {
        VariableId id;
        double dValue;
        const char* szText;
    };
    const Case cases[] = {
        {VAR_ELEVATION_CLICKS, 31, "U31"},
        {VAR_ELEVATION_CLICKS, -2, "D2"},
        {VAR_ELEVATION_CLICKS, 0, "0"},
        {VAR_WINDAGE_CLICKS, -5, "L5"},
        {VAR_WINDAGE_CLICKS, 3, "R3"},
        {VAR_ELEVATION_HOLD_MOA, -3.1749, "D3.17"},
        {VAR_ELEVATION_HOLD_MILS, 0.004, "0.00"},
        {VAR_WINDAGE_HOLD_MILS, -0.39, "L0.39"},
        {VAR_WINDAGE_HOLD_MOA, 1234.5, "R1234.50"},
    };
    for (const Case& k : cases)
    {
        char text[VARIABLE_TEXT_SIZE];
        EXPECT_STREQ(k.szText, VariableTable[k.id].Format(text, k.dValue));
        EXPECT_EQ(k.szText, FormatShown(k.id, k.dValue, UnitSystem::Metric));
    }
}

TEST(ScopeClicks, AFirearmWithClicksGetsItsRowsBesideHeightAndWindage)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    const std::vector<int> plain = Rows(doc.GetCurrentEntry());
    const std::string before = HeadlessTableReport(doc);

    // Elevation clicks of a quarter MOA, none for windage, a mil reticle.
    Firearm f = doc.GetBallistics().GetFirearm();
    f.SetElevationClick(0.25 * MOA);
    f.SetClickUnit(SightUnit::Moa);
    f.SetReticleUnit(SightUnit::Mil);
    doc.SetFirearm(f, false);
    const IndependentVariable& range = doc.GetCurrentEntry();
    std::vector<int> expected = plain;
    expected.insert(expected.begin() + static_cast<long>(RowOf(range, VAR_HEIGHT_MILS)) + 1,
                    {VAR_ELEVATION_CLICKS, VAR_ELEVATION_HOLD_MILS});
    expected.insert(std::find(expected.begin(), expected.end(), VAR_WINDAGE_MILS) + 1,
                    VAR_WINDAGE_HOLD_MILS);
    EXPECT_EQ(expected, Rows(range));

    // Every column: the height angle divided by the click, rounded half away from zero.
    HeadlessTableReport(doc);
    for (int c = 0; c < range.ShownColumnCount(); ++c)
    {
        Ballistics b = doc.GetBallistics();
        b.CalcAtRange(Units::YardsToMetres(range.ColumnValueAt(c)));
        const double clicks = std::round(-b.HeightAngle() / (0.25 * MOA));
        const std::string text = clicks > 0   ? "U" + std::to_string(static_cast<int>(clicks))
                                 : clicks < 0 ? "D" + std::to_string(static_cast<int>(-clicks))
                                              : "0";
        EXPECT_EQ(text, *range.Column(c).m_cells[RowOf(range, VAR_ELEVATION_CLICKS)])
            << "column " << c;
    }

    // Without clicks and reticle the rows and the report are as before.
    f.SetElevationClick(0);
    f.SetReticleUnit(SightUnit::None);
    doc.SetFirearm(f, false);
    EXPECT_EQ(plain, Rows(doc.GetCurrentEntry()));
    const std::string after = HeadlessTableReport(doc);
    EXPECT_EQ(before.substr(before.find('\n')), after.substr(after.find('\n')));
}
