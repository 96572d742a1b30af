// The sample documents with independently computed reports: `kivra --report FILE` must give
// the same text apart from the first line (the creation time). A number may differ by one
// unit in its last printed digit; names, spacing, alignment, messages and blank cells of a
// failed column must match exactly.

#include "compute/HeadlessReport.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kFixtures = std::string(KIVRA_TEST_DATA) + "/fixtures/";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNumberChar(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

// A number as the integer of its printed digits and the count of its decimals:
// "-12.34" is -1234 with 2 decimals.
struct Printed
{
    long long llUnits;
    int iDecimals;
};

Printed ParseNumber(const std::string& s)
{
    Printed p{0, 0};
    bool bFraction = false;
    bool bNegative = false;
    for (char c : s)
    {
        if (c == '-')
            bNegative = true;
        else if (c == '.')
            bFraction = true;
        else
        {
            p.llUnits = p.llUnits * 10 + (c - '0');
            if (bFraction)
                ++p.iDecimals;
        }
    }
    if (bNegative)
        p.llUnits = -p.llUnits;
    return p;
}

// Splits a line into numbers (an optional minus directly before digits) and the runs of
// other characters between them.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size())
    {
        const bool bNumber = IsNumberChar(line[i]) ||
                             (line[i] == '-' && i + 1 < line.size() && IsNumberChar(line[i + 1]));
        std::size_t j = i + 1;
        if (bNumber)
        {
            while (j < line.size() && IsNumberChar(line[j]))
                ++j;
        }
        else
        {
            while (j < line.size() && !IsNumberChar(line[j]) &&
                   !(line[j] == '-' && j + 1 < line.size() && IsNumberChar(line[j + 1])))
                ++j;
        }
        tokens.push_back(line.substr(i, j - i));
        i = j;
    }
    return tokens;
}

bool IsNumber(const std::string& token)
{
    return !token.empty() && (IsNumberChar(token[0]) || token[0] == '-') &&
           token.find_first_of("0123456789") != std::string::npos;
}

// Equal, or equal but for one unit in the last digit of numbers printed alike. Blanks next to
// a number may shift by its extra digit or sign only, so the line keeps its length.
bool LinesMatch(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return true;
    if (actual.size() != expected.size())
        return false;
    const std::vector<std::string> a = Tokens(actual);
    const std::vector<std::string> e = Tokens(expected);
    if (a.size() != e.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (a[i] == e[i])
            continue;
        if (IsNumber(a[i]) && IsNumber(e[i]))
        {
            const Printed pa = ParseNumber(a[i]);
            const Printed pe = ParseNumber(e[i]);
            if (pa.iDecimals != pe.iDecimals || std::llabs(pa.llUnits - pe.llUnits) > 1)
                return false;
            continue;
        }
        // Padding before a number that gained or lost a character (a sign or a digit).
        auto stripped = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
        if (stripped(a[i]) != stripped(e[i]) || i + 1 >= a.size() || !IsNumber(a[i + 1]) ||
            a[i].size() + a[i + 1].size() != e[i].size() + e[i + 1].size())
            return false;
    }
    return true;
}

class Fixture : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(Fixture, ReportMatchesTheIndependentlyComputedOne)
{
    const std::string path = kFixtures + GetParam();
    std::ostringstream out, err;
    ASSERT_EQ(0, RunReportCommand(path.c_str(), out, err)) << err.str();
    EXPECT_EQ("", err.str());

    const std::vector<std::string> actual = SplitLines(out.str());
    const std::vector<std::string> expected = SplitLines(ReadText(path + ".expected"));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(expected.size(), actual.size()) << out.str();
    EXPECT_EQ(0u, actual[0].rfind("Halvex Data Created: ", 0)) << actual[0];
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_TRUE(LinesMatch(actual[i], expected[i]))
            << "line " << i + 1 << "\n  actual:   '" << actual[i] << "'\n  expected: '"
            << expected[i] << "'";
    // Line ends are "\n" only, with one after the last line.
    EXPECT_EQ(std::string::npos, out.str().find('\r'));
    EXPECT_EQ('\n', out.str().back());
}

INSTANTIATE_TEST_SUITE_P(Samples, Fixture,
                         ::testing::Values("sample_range_308_long.kvd", "sample_zero_223.kvd",
                                           "sample_v1_mv_pistol.kvd", "sample_bc_fixed300.kvd"));

TEST(FixtureComparison, AllowsOneUnitInTheLastDigitOnly)
{
    EXPECT_TRUE(LinesMatch("Drop   2.59  10.91", "Drop   2.60  10.90"));
    EXPECT_TRUE(LinesMatch("Height  -0.01", "Height   0.00"));
    EXPECT_FALSE(LinesMatch("Drop   2.59  10.91", "Drop   2.61  10.91"));
    EXPECT_FALSE(LinesMatch("Drop   2.59", "Drop   2.5 "));
    EXPECT_FALSE(LinesMatch("Drop  2.59", "Drip  2.59"));
    EXPECT_FALSE(LinesMatch("PF     432    ", "PF     432   1"));
}

TEST(HeadlessReport, NewDocumentWithoutAFile)
{
    std::ostringstream out, err;
    ASSERT_EQ(0, RunReportCommand(nullptr, out, err));
    const std::vector<std::string> lines = SplitLines(out.str());
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ("Firearm: Default", lines[2]);
    EXPECT_EQ("Range (yds):            50    100    150    200    250    300    350    400    "
              "450    500",
              lines[5]);
    EXPECT_EQ("Conditions notes: ", lines.back());
}

// --drag overrides the document's model: g7 names it and changes the numbers; zone gives the
// fixture's report exactly as without the option. The fixture's cartridge has no G7 BC, so g7
// is refused until one is set.
TEST(HeadlessReport, DragModelOverride)
{
    const std::string path = kFixtures + std::string("sample_range_308_long.kvd");
    std::ostringstream zone, same, g7, err, refused, nothing;
    ASSERT_EQ(0, RunReportCommand(path.c_str(), zone, err));
    ASSERT_EQ(0, RunReportCommand(path.c_str(), same, err, DragModel::Zone));
    ASSERT_EQ(1, RunReportCommand(path.c_str(), nothing, refused, DragModel::G7));
    EXPECT_EQ("", nothing.str());
    EXPECT_NE(refused.str().find("no G7 BC"), std::string::npos) << refused.str();
    ASSERT_EQ(0, RunReportCommand(path.c_str(), g7, err, DragModel::G7, UnitSystem::Customary,
                                  {"bc7=0.22"}));
    EXPECT_EQ("", err.str());
    std::vector<std::string> a = SplitLines(zone.str()), b = SplitLines(same.str());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 1; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << i;
    const std::vector<std::string> lines = SplitLines(g7.str());
    // The model's name, the three lines of the effects (all off), the four of the air and the
    // three rows of the spin drift, Coriolis and stability.
    ASSERT_EQ(lines.size(), a.size() + 1 + 3 + 4 + 3);
    EXPECT_EQ("Drag model: G7 table", lines[5]);
    EXPECT_EQ("Spin drift: off (no twist given)", lines[6]);
    EXPECT_EQ("Coriolis: off (no latitude given)", lines[8]);
    EXPECT_NE(std::vector<std::string>(lines.begin() + 6, lines.end()),
              std::vector<std::string>(a.begin() + 5, a.end()));
}

TEST(HeadlessReport, UnreadableFilesFailWithAMessage)
{
    const std::string missing = kFixtures + "no_such_file.kvd";
    std::ostringstream out, err;
    EXPECT_NE(0, RunReportCommand(missing.c_str(), out, err));
    EXPECT_EQ("", out.str());
    EXPECT_NE("", err.str());

    // A version-7 header.
    const std::string newer = ::testing::TempDir() + "kivra_version7.kvd";
    {
        std::ofstream f(newer, std::ios::binary);
        const unsigned char header[4] = {14, 0, 0, 0};
        f.write(reinterpret_cast<const char*>(header), 4);
    }
    std::ostringstream out5, err5;
    EXPECT_NE(0, RunReportCommand(newer.c_str(), out5, err5));
    EXPECT_EQ("", out5.str());
    EXPECT_EQ("Unable to read this version of file.\n", err5.str());

    // A file that ends inside its target block.
    const std::string shortFile = ::testing::TempDir() + "kivra_short.kvd";
    {
        std::ofstream f(shortFile, std::ios::binary);
        const unsigned char bytes[8] = {8, 0, 0, 0, 1, 0, 0, 0};
        f.write(reinterpret_cast<const char*>(bytes), 8);
    }
    std::ostringstream outShort, errShort;
    EXPECT_NE(0, RunReportCommand(shortFile.c_str(), outShort, errShort));
    EXPECT_EQ("", outShort.str());
    EXPECT_NE("", errShort.str());
}
