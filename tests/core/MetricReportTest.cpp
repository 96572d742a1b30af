// A report in metric units is the customary report of the same document with every value
// converted and rounded in the metric format: row by row, cell by cell, each metric value is
// within the two roundings of the customary one converted by hand. Quantities alike in both
// systems keep their names and texts.

#include "compute/HeadlessReport.h"
#include "support/TextLines.h"
#include "tlmath/UnitSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The path ends in a slash so that Report can append a bare file name to it.
const std::string kFixtures = std::string(KIVRA_TEST_DATA) + "/fixtures/";

// How a customary quantity shows in metric: metric = customary × scale + offset.
struct Conversion
{
    // Compared as a whole with the trimmed name from the report, unit included, so each spelling
    // needs its own row: "Sight Ht (in)" and "Sight Ht (inches)" both lead to "Sight Ht (cm)".
    const char* szCustomary;
    const char* szMetric;
    double dScale;
    // Added after scaling, in metric units: 212 F gives 212 × 5/9 − 17.78 = 100 C.
    double dOffset;
};

// Worked from the definitions (the program's pound and foot-pound included).
const Conversion kConversions[] = {
    {"Range (yds)", "Range (m)", 0.9144, 0},
    {"Zero (yds)", "Zero (m)", 0.9144, 0},
    {"Near zero (yds)", "Near zero (m)", 0.9144, 0},
    {"Midrange (yds)", "Midrange (m)", 0.9144, 0},
    {"P.B. Range (yds)", "P.B. Range (m)", 0.9144, 0},
    {"Muzzle Velocity (ft/S)", "Muzzle Velocity (m/s)", 0.3048, 0},
    {"M.V. (ft/S)", "M.V. (m/s)", 0.3048, 0},
    {"Velocity (ft/S)", "Velocity (m/s)", 0.3048, 0},
    {"MV SDev (fps)", "MV SDev (m/s)", 0.3048, 0},
    {"M.V. SDev (fps)", "M.V. SDev (m/s)", 0.3048, 0},
    {"Drop (inches)", "Drop (cm)", 2.54, 0},
    {"Height (inches)", "Height (cm)", 2.54, 0},
    {"Windage (inches)", "Windage (cm)", 2.54, 0},
    {"Group (inches)", "Group (cm)", 2.54, 0},
    {"Mid rng Ht (in)", "Mid rng Ht (cm)", 2.54, 0},
    {"P.B. Size (in)", "P.B. Size (cm)", 2.54, 0},
    {"P.B. Size (inches)", "P.B. Size (cm)", 2.54, 0},
    {"Sight Ht (in)", "Sight Ht (cm)", 2.54, 0},
    {"Sight Ht (inches)", "Sight Ht (cm)", 2.54, 0},
    {"Energy (ft-lbs)", "Energy (J)", 1 / 0.7376, 0},
    {"Mass (grains)", "Mass (g)", 1000 / 7000.0 / 2.204623, 0},
    {"Temp (F)", "Temp (C)", 5 / 9.0, -32 * 5 / 9.0},
    {"Temperature (F)", "Temperature (C)", 5 / 9.0, -32 * 5 / 9.0},
    {"Barometer", "Barometer (hPa)", 33.863881578947367, 0},
    {"Alt. (feet)", "Alt. (m)", 0.3048, 0},
    {"Altitude (ft)", "Altitude (m)", 0.3048, 0},
    {"Wind (mph)", "Wind (m/s)", 0.44704, 0},
    {"Wind error (mph)", "Wind error (m/s)", 0.44704, 0},
    {"Gravity", "Gravity (m/s^2)", 0.3048, 0},
    {"Gravity (ft/sec^2)", "Gravity (m/s^2)", 0.3048, 0},
};

// Null means the quantity has no metric form of its own, and the test then requires name and text
// to be identical in both reports. The pointer refers to the static table, so it stays valid.
const Conversion* ConversionOf(const std::string& name)
{
    for (const Conversion& c : kConversions)
        if (name == c.szCustomary)
            return &c;
    return nullptr;
}

// Runs the report in-process and returns what it wrote. A nonzero status fails the test with the
// error text but does not stop it, so the caller still gets whatever was written.
std::string Report(const std::string& file, UnitSystem units)
{
    std::ostringstream out, err;
    EXPECT_EQ(0, RunReportCommand((kFixtures + file).c_str(), out, err, std::nullopt, units))
        << err.str();
    return out.str();
}

// Counts the characters after the point, so the text must end with the number: "12.50" gives 5 − 2
// − 1 = 2, and "300" gives 0.
int Decimals(const std::string& number)
{
    const std::size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

// The metric text of a customary value is the conversion, give or take both roundings.
void ExpectConverted(const Conversion& c, const std::string& customary, const std::string& metric,
                     const std::string& where)
{
    const double dCustomary = std::strtod(customary.c_str(), nullptr);
    const double dMetric = std::strtod(metric.c_str(), nullptr);
    // Half a unit in the last printed place of each text, the customary half scaled to metric; the
    // offset adds no error. For 100 yds shown as 91 m the slack is 0.5 × 0.9144 + 0.5 = 0.957, and
    // 91.44 is only 0.44 away. The 1e-9 covers floating-point noise at the very edge.
    const double dSlack = 0.5 * std::pow(10, -Decimals(customary)) * std::fabs(c.dScale) +
                          0.5 * std::pow(10, -Decimals(metric)) + 1e-9;
    EXPECT_NEAR(dCustomary * c.dScale + c.dOffset, dMetric, dSlack)
        << where << ": " << customary << " shown as " << metric;
}

// The cells of a table line from `at` on. A cell is seven characters, blanks before its text,
// or one blank and a text that fills seven or more; a failed column's cell is seven blanks.
std::vector<std::string> TableCells(const std::string& line, std::size_t at)
{
    std::vector<std::string> cells;
    while (at < line.size())
    {
        const std::size_t text = line.find_first_not_of(' ', at);
        if (text == std::string::npos || text >= at + 7)
        {
            cells.emplace_back();
            at += 7;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', text), line.size());
        cells.push_back(line.substr(text, end - text));
        at = end;
    }
    return cells;
}

// The constants of a line: a name filled to 19 characters, then its value filled to 7, or
// followed by one blank when it fills them.
std::vector<std::pair<std::string, std::string>> ConstantCells(const std::string& line)
{
    std::vector<std::pair<std::string, std::string>> cells;
    std::size_t at = 0;
    while (at + 19 <= line.size())
    {
        std::string name = line.substr(at, 19);
        name.erase(name.find_last_not_of(' ') + 1);
        const std::size_t end = std::min(line.find(' ', at + 19), line.size());
        cells.emplace_back(name, line.substr(at + 19, end - at - 19));
        at = std::max(at + 26, end + 1);
    }
    return cells;
}

class MetricReport : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(MetricReport, EveryValueIsTheCustomaryOneConverted)
{
    const std::vector<std::string> customary =
        SplitLines(Report(GetParam(), UnitSystem::Customary));
    const std::vector<std::string> metric = SplitLines(Report(GetParam(), UnitSystem::Metric));
    ASSERT_EQ(customary.size(), metric.size());
    int nConverted = 0;
    bool bConstants = false;
    std::size_t nCells = 0; // of the table's lines, from its head on
    for (std::size_t i = 1; i < customary.size(); ++i)
    {
        const std::string& c = customary[i];
        const std::string& m = metric[i];
        const std::string where = "line " + std::to_string(i + 1);
        if (c == "Constants:")
            bConstants = true;
        if (c.rfind("Range: ", 0) == 0)
        {
            ExpectConverted(kConversions[0], c.substr(7), m.substr(7), where);
            ++nConverted;
            continue;
        }
        // Constants: cells of a 19-wide name and a 7-wide value, three to a row.
        if (bConstants && c.size() >= 26 && c != "Constants:" && c.rfind("----", 0) != 0)
        {
            const auto cCells = ConstantCells(c);
            const auto mCells = ConstantCells(m);
            ASSERT_EQ(cCells.size(), mCells.size()) << where;
            for (std::size_t k = 0; k < cCells.size(); ++k)
            {
                const auto& [cName, cValue] = cCells[k];
                const auto& [mName, mValue] = mCells[k];
                if (const Conversion* conv = ConversionOf(cName))
                {
                    EXPECT_EQ(conv->szMetric, mName) << where;
                    ExpectConverted(*conv, cValue, mValue, where);
                    ++nConverted;
                }
                else
                {
                    EXPECT_EQ(cName, mName) << where;
                    EXPECT_EQ(cValue, mValue) << where << " " << cName;
                }
            }
            continue;
        }
        // Table head and rows: a name filled to 19 characters (the head's up to its ": "),
        // then the cells.
        const std::size_t colon = c.find(": ");
        const bool bHead = !bConstants && colon != std::string::npos && c.size() > 19 &&
                           c.rfind("Firearm", 0) != 0 && c.rfind("Cartridge", 0) != 0 &&
                           c.rfind("Conditions", 0) != 0;
        if (bHead)
            nCells = TableCells(c, std::max<std::size_t>(19, colon + 2)).size();
        if (bHead || (nCells > 0 && !bConstants && c.rfind("----", 0) != 0))
        {
            const std::size_t cFrom = bHead ? std::max<std::size_t>(19, colon + 2) : 19;
            const std::size_t mColon = m.find(": ");
            const std::size_t mFrom =
                bHead && mColon != std::string::npos ? std::max<std::size_t>(19, mColon + 2) : 19;
            std::string cName = c.substr(0, std::min(cFrom, c.size()));
            std::string mName = m.substr(0, std::min(mFrom, m.size()));
            cName.erase(cName.find_last_not_of(' ') + 1);
            mName.erase(mName.find_last_not_of(' ') + 1);
            if (bHead)
            {
                cName.pop_back();
                mName.pop_back();
            }
            const Conversion* conv = ConversionOf(cName);
            EXPECT_EQ(conv ? conv->szMetric : cName, mName) << where;
            const std::vector<std::string> cCells = TableCells(c, cFrom);
            const std::vector<std::string> mCells = TableCells(m, mFrom);
            ASSERT_EQ(nCells, cCells.size()) << where;
            ASSERT_EQ(nCells, mCells.size()) << where;
            for (std::size_t k = 0; k < nCells; ++k)
            {
                const std::string& cCell = cCells[k];
                const std::string& mCell = mCells[k];
                if (conv && !cCell.empty())
                    ExpectConverted(*conv, cCell, mCell, where);
                else
                    EXPECT_EQ(cCell, mCell) << where << " " << cName;
            }
            nConverted += conv ? 1 : 0;
            continue;
        }
        EXPECT_EQ(c, m) << where;
    }
    EXPECT_GT(nConverted, 10);
}

// Each file is a test of its own, and one added here must yield at least 11 conversions.
INSTANTIATE_TEST_SUITE_P(Fixtures, MetricReport,
                         ::testing::Values("sample_bc_fixed300.kvd", "sample_range_308_long.kvd",
                                           "sample_v1_mv_pistol.kvd", "sample_zero_223.kvd"));
