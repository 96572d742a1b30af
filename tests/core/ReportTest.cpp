// The text report: header, table head and body with their padding, the block of a range the
// engine cannot evaluate, the constants in rows of three, the record lines, and numbers that
// do not follow the user's decimal separator.

#include "views/Report.h"
#include "compute/HeadlessReport.h"
#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "support/CommaLocale.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Splits at CR LF and keeps whatever follows the last one, even if empty: "a\r\n" gives "a" and
// "". A text without a final line end therefore ends in its real last line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// Returns lines.size() when the line is absent, so callers must check the result before using it
// as an index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line,
                    std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
    {
        if (lines[i] == line)
            return i;
    }
    return lines.size();
}

class ReportTest : public ::testing::Test
{
protected:
    ReportTest() { m_doc.OnNewDocument(); }

    // A fixed first line takes the place of the creation time, so the text can be compared
    // exactly.
    std::string Report()
    {
        std::string report;
        BuildReport(m_doc, report, "CREATED");
        return report;
    }

    // The document is constructed with a reference to this list, so the list must be declared
    // first; members are built in order of declaration and destroyed in reverse.
    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
};
} // namespace

TEST_F(ReportTest, HeaderAndHeadOfTwoRangeColumns)
{
    const IndependentVariable& range = m_doc.GetCurrentEntry();
    m_doc.SetColumnValue(0, 100);
    m_doc.SetColumnValue(1, 200);
    ASSERT_EQ(range.GetColumnCount(), 2);
    const std::vector<std::string> lines = Lines(Report());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ("CREATED", lines[0]);
    EXPECT_EQ("", lines[1]);
    EXPECT_EQ("Firearm: Default", lines[2]);
    EXPECT_EQ("Cartridge: Default", lines[3]);
    EXPECT_EQ("Conditions: Default", lines[4]);
    // No fixed range: no "Range:" line. Name and ": " are 13 characters, filled to 19.
    EXPECT_EQ("Range (yds):           100    200", lines[5]);
    EXPECT_EQ("----", lines[6]);
}

TEST_F(ReportTest, BodyRowsArePaddedAndCellsRightAligned)
{
    const IndependentVariable& range = m_doc.GetCurrentEntry();
    m_doc.SetColumnValue(0, 100);
    m_doc.SetColumnValue(1, 200);
    PrepareTable(m_doc);
    const std::vector<std::string> lines = Lines(Report());
    ASSERT_GE(lines.size(), 7u + range.DependentCount());
    for (int k = 0; k < range.DependentCount(); ++k)
    {
        const std::string& line = lines[7 + static_cast<std::size_t>(k)];
        std::string expected = range.Dependent(k).m_szName;
        expected.resize(std::max<std::size_t>(expected.size(), 19), ' ');
        for (int c = 0; c < 2; ++c)
        {
            const std::string cell = *range.Column(c).m_cells[static_cast<std::size_t>(k)];
            expected += std::string(cell.size() < 7 ? 7 - cell.size() : 0, ' ') + cell;
        }
        EXPECT_EQ(expected, line);
    }
    // "1 grp of <= desired" has 19 characters: no blank before its first cell.
    EXPECT_EQ("1 grp of <= desired    0.0    0.0", lines[7 + 15]);
    EXPECT_EQ("-----", lines[7 + 16]);
    EXPECT_EQ("Constants:", lines[7 + 17]);
}

TEST_F(ReportTest, SevenCharacterValuesStandApartAndFailedColumnsAreBlank)
{
    m_doc.SetCurrent(1); // "Zero (yds)"
    const IndependentVariable& zero = m_doc.GetCurrentEntry();
    m_doc.SetColumnValue(0, 30000); // refused: beyond 20000 yd
    m_doc.SetColumnValue(1, 200);
    PrepareTable(m_doc);
    EXPECT_EQ(zero.Column(0).m_error, "Invalid zero range value.");
    EXPECT_FALSE(zero.Column(1).m_error);
    const std::vector<std::string> lines = Lines(Report());
    // A value that fills its field gets one blank before it; the rest of the line moves right.
    EXPECT_EQ("Zero (yds):         30000.0  200.0", lines[5]);
    // Every cell of the failed column is seven blanks, even where b could give a value.
    for (int k = 0; k < zero.DependentCount(); ++k)
    {
        const std::string& line = lines[7 + static_cast<std::size_t>(k)];
        ASSERT_EQ(19u + 14u, line.size()) << line;
        EXPECT_EQ(std::string(7, ' '), line.substr(19, 7)) << line;
        EXPECT_NE(' ', line.back()) << line;
    }
}

TEST_F(ReportTest, UnreachableFixedRangeGivesTheUnableBlock)
{
    m_doc.SetCurrent(3); // "B.C."
    m_doc.SetFixedRange(0);
    // A column value set as it stands creates the column.
    m_doc.SetColumnValue(0, m_doc.GetCurrentEntry().ColumnValueAt(0));
    const std::string report = Report();
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ("Range: 0", lines[5]);
    EXPECT_EQ("B.C.:                0.200", lines[6]);
    EXPECT_EQ("----", lines[7]);
    EXPECT_EQ("", lines[8]);
    EXPECT_EQ("!!!!!!!!!!!", lines[9]);
    EXPECT_EQ("UNABLE TO CALCULATE BALLISTICS AT THIS RANGE!!!", lines[10]);
    // The dashes of the constants follow the last "!" on the same line.
    EXPECT_EQ("!!!!!!!!!!!-----", lines[11]);
    EXPECT_EQ("Constants:", lines[12]);
    EXPECT_NE(std::string::npos,
              report.find("\r\n!!!!!!!!!!!\r\nUNABLE TO CALCULATE BALLISTICS AT THIS "
                          "RANGE!!!\r\n!!!!!!!!!!!-----"));
}

TEST_F(ReportTest, ConstantsRunInRowsOfThreeAndTheRecordsClose)
{
    const IndependentVariable& range = m_doc.GetCurrentEntry();
    const std::vector<std::string> lines = Lines(Report());
    const std::size_t first = IndexOf(lines, "Constants:") + 1;
    const std::size_t end = IndexOf(lines, "----", first);
    ASSERT_LT(end, lines.size());
    // 25 constants: eight rows of three and one of one, each cell 19 + 7 characters.
    ASSERT_EQ(9u, end - first);
    for (std::size_t i = first; i < end - 1; ++i)
        EXPECT_EQ(3u * 26u, lines[i].size()) << lines[i];
    EXPECT_EQ(26u, lines[end - 1].size());
    EXPECT_EQ("Mid rng Ht (in)    7.5    Midrange (yds)     164.6  Zero (yds)         302.7  ",
              lines[first]);
    EXPECT_EQ(range.ConstantCount(), 25);

    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ((std::vector<std::string>{
                  "Firearm name: Default", "Firearm notes: ", "Cartridge name: Default",
                  "Cartridge notes: ", "Conditions name: Default", "Conditions notes: "}),
              tail);
    EXPECT_EQ("----", lines[lines.size() - 7]);
    const std::string report = Report();
    EXPECT_EQ("Conditions notes: ", report.substr(report.size() - 18)); // no final line end
}

TEST_F(ReportTest, NaNFixedRangePrintsItsRangeLine)
{
    m_doc.SetCurrent(3);
    m_doc.SetFixedRange(std::numeric_limits<double>::quiet_NaN());
    const std::vector<std::string> lines = Lines(Report());
    EXPECT_EQ(0u, lines[5].rfind("Range: ", 0)) << lines[5];
}

TEST(ReportCreatedLine, NamesTheProgramsDataAndTheTime)
{
    const std::string line = ReportCreatedLine();
    // The time that follows changes from run to run, so only the prefix and the presence of more
    // text are checked.
    EXPECT_EQ(0u, line.rfind("Halvex Data Created: ", 0)) << line;
    EXPECT_GT(line.size(), std::string("Halvex Data Created: ").size());
}

// --- locale -------------------------------------------------------------------------------

TEST_F(ReportTest, NumbersIgnoreACommaDecimalLocale)
{
    m_doc.SetCurrent(3); // fractional column heads, cells and constants
    m_doc.SetFixedRange(300);
    const std::string inC = HeadlessTableReport(m_doc);

    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    doc.SetCurrent(3);
    doc.SetFixedRange(300);
    std::string withComma;
    {
        CommaLocale comma;
        if (!comma.Active())
            GTEST_SKIP() << "no locale with a decimal comma can be had";
        withComma = HeadlessTableReport(doc);
    }
    // Only the first line (the time) may differ.
    EXPECT_EQ(inC.substr(inC.find('\n')), withComma.substr(withComma.find('\n')));
    EXPECT_NE(std::string::npos, inC.find("B.C.:                0.200  0.250"));
}

// The report names a drag-table model under the record names; the zone model's report has no
// such line.
TEST_F(ReportTest, NamesADragTableModel)
{
    const std::vector<std::string> zone = Lines(Report());
    EXPECT_EQ(std::count_if(zone.begin(), zone.end(),
                            [](const std::string& l) { return l.rfind("Drag model", 0) == 0; }),
              0);
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        m_doc.SetDragModel(model);
        const std::vector<std::string> lines = Lines(Report());
        const std::size_t at = IndexOf(lines, std::string("Drag model: ") + DragModelName(model));
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at - 1].rfind("Conditions: ", 0), 0u);
        // Everything else is laid out as before, but for the effects' and the air's lines under
        // the model's name and the rows of the spin drift, Coriolis and stability.
        EXPECT_EQ(lines.size(), zone.size() + 1 + 3 + 4 + 3);
    }
    EXPECT_STREQ(DragModelName(DragModel::G7), "G7 table");
    EXPECT_STREQ(DragModelName(DragModel::G1), "G1 table");
}

// The report names a measured curve by its own name, and the muzzle velocity in use once the
// powder's temperature moves it; a cartridge without a sensitivity adds no line.
TEST(ReportLoadLines, TheCurveIsNamedAndTheVelocityInUseShown)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    const std::string plain = HeadlessTableReport(doc);
    EXPECT_EQ(plain.find("M.V. in use"), std::string::npos);

    DragCurve curve;
    curve.SetName("Radar 168");
    curve.SetForm(DragCurveForm::OwnDrag);
    curve.SetDiameter(0.0078232);
    curve.SetMass(0.010886);
    curve.SetPoints({{0.5, 0.23}, {0.9, 0.26}, {1.0, 0.38}, {2.0, 0.30}, {3.0, 0.25}});
    Cartridge c = doc.GetBallistics().GetCartridge();
    c.SetDragCurve(&curve);
    c.SetPowderSensitivity(Units::FpsPerFahrenheitToMpsPerKelvin(1.5));
    c.SetPowderTemperatureAt(Units::FahrenheitToKelvin(79)); // 20 °F above the air's 59
    doc.SetCartridge(c, false);
    doc.SetDragModel(DragModel::Curve);
    const std::string report = HeadlessTableReport(doc);
    EXPECT_NE(report.find("Drag model: Radar 168\n"), std::string::npos) << report;
    EXPECT_NE(report.find("M.V. in use: 2470.0 ft/s\n"), std::string::npos);
    doc.SetShownUnits(UnitSystem::Metric);
    EXPECT_NE(HeadlessTableReport(doc).find("M.V. in use: 752.9 m/s\n"), std::string::npos);
}
