// The independent-variable list: its 24 entries against their table: name, format, quantity, first
// file version, default settings, and the rows and constants of the report in their exact,
// irregular order. Every entry of a new document is drawn and reported as the program does,
// so a misplaced index, a wrong row name or a default column that cannot be computed shows.
// And the search by key and the combo box that lists the entries.

#include "document/IndependentVariableList.h"
#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
// The catalogue's names, by index.
const char* const kNames[VAR_COUNT] = {
    "Range (yds)",
    "Velocity (ft/S)",
    "Drop (inches)",
    "Height (inches)",
    "Height (moa)",
    "Height (mils)",
    "Windage (inches)",
    "Windage (moa)",
    "Windage (mils)",
    "Time (S)",
    "Energy (ft-lbs)",
    "PF",
    "Mid rng Ht (in)",
    "Midrange (yds)",
    "Zero (yds)",
    "Near zero (yds)",
    "P.B. Size (in)",
    "P.B. Range (yds)",
    "M.V. (ft/S)",
    "B.C.",
    "Mass (grains)",
    "Sight Ht (in)",
    "Indicated SA (moa)",
    "SA Offset (moa)",
    "Gravity",
    "Barometer",
    "Incline (deg)",
    "Wind (mph)",
    "Wind error (mph)",
    "Wind (deg.)",
    "Temp (F)",
    "Alt. (feet)",
    "Bullet acc. (moa)",
    "Shots per group",
    "Group (inches)",
    "Group (moa)",
    "Group (mils)",
    "M.V. SDev (fps)",
    "Group Simulations",
    "Desired Grp (moa)",
    "Groups <= desired",
    "1 grp of <= desired",
    "Elevation (clicks)",
    "Windage (clicks)",
    "Elev. hold (moa)",
    "Elev. hold (mils)",
    "Wind hold (moa)",
    "Wind hold (mils)",
};

const char* const kFormats[VAR_COUNT] = {
    "%.0f",   "%.0f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.3f",
    "%.0f",   "%.0f", "%.1f", "%.1f", "%.1f", "%.1f", "%.2f", "%.0f", "%.0f", "%.3f",
    "%.0f",   "%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.0f", "%.0f", "%.0f", "%.0f",
    "%.0f",   "%.0f", "%.2f", "%.0f", "%.2f", "%.2f", "%.2f", "%.1f", "%.0f", "%.2f",
    "%.2f%%", "%.1f", "%.0f", "%.0f", "%.2f", "%.2f", "%.2f", "%.2f",
};

struct EntryRow
{
    const char* name;
    const char* format;
    VariableId quantity;
    int sinceVersion;
    double fixedRange, tableStart, tableStep, graphFrom, graphTo;
    std::vector<int> dependents;
    std::vector<int> constants;
};

const EntryRow kEntries[] = {
    {"Range (yds)",
     "%.0f",
     VAR_RANGE,
     0,
     -1,
     50,
     50,
     50,
     500,
     {2, 3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 34, 35, 36, 40, 41},
     {12, 13, 14, 15, 16, 17, 18, 37, 19, 20, 21, 22, 23,
      25, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Zero (yds)",
     "%.1f",
     VAR_ZERO,
     0,
     -1,
     100,
     50,
     100,
     550,
     {22, 6, 7, 8, 9, 1, 15, 16, 17, 12, 13, 2, 11, 10, 34, 35, 36, 40, 41},
     {23, 18, 37, 19, 20, 21, 24, 25, 26, 27, 28, 29, 30, 31, 33, 32, 39, 38}},
    {"Near zero (yds)",
     "%.1f",
     VAR_NEAR_ZERO,
     0,
     100,
     10,
     5,
     10,
     55,
     {3, 4, 5, 14, 16, 17, 22, 12, 13},
     {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41}},
    {"B.C.",
     "%5.3f",
     VAR_BC,
     0,
     100,
     0.2,
     0.05,
     0.2,
     0.65,
     {2, 3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41},
     {18, 37, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Muzzle Velocity (ft/S)",
     "%.0f",
     VAR_MV,
     0,
     100,
     2000,
     200,
     2000,
     3800,
     {2, 3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41},
     {19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 24, 33, 37, 32, 39, 38}},
    {"MV SDev (fps)",
     "%.1f",
     VAR_MV_SDEV,
     2,
     100,
     0,
     5,
     0,
     45,
     {34, 35, 36, 40, 41},
     {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9, 25,
      18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Mass (grains)", "%.0f", VAR_MASS, 0, 100, 50, 20, 50, 230, {10, 11}, {18, 37, 2,  3,  4,  5,
                                                                            6,  7,  8,  9,  12, 13,
                                                                            14, 15, 16, 17, 19, 1,
                                                                            21, 22, 23, 25, 26, 27,
                                                                            28, 29, 30, 31, 24, 33,
                                                                            34, 35, 36, 32, 39, 40,
                                                                            41, 38}},
    {"Sight Ht (inches)",
     "%4.2f",
     VAR_SIGHT_HEIGHT,
     0,
     100,
     0.5,
     0.25,
     0.5,
     2.75,
     {3, 4, 5, 12, 13, 14, 15, 16, 17},
     {18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 22, 23, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41}},
    {"Temperature (F)",
     "%.0f",
     VAR_TEMPERATURE,
     0,
     100,
     0,
     10,
     0,
     90,
     {2, 3, 4, 5, 1, 10, 11, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41},
     {18, 37, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 31, 24, 33, 32, 39, 38}},
    {"P.B. Size (inches)",
     "%4.2f",
     VAR_PB_SIZE,
     0,
     100,
     1,
     0.5,
     1,
     2.75,
     {3, 4, 5, 12, 13, 14, 15, 17, 22},
     {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41}},
    {"P.B. Range (yds)",
     "%.0f",
     VAR_PB_RANGE,
     0,
     100,
     75,
     25,
     75,
     300,
     {3, 4, 5, 12, 13, 14, 15, 16, 22},
     {23, 18, 37, 1,  10, 11, 20, 2,  6,  7,  8,  9,  19, 21, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 32, 39, 34, 35, 36, 38, 40, 41}},
    {"Indicated S. A. (moa)",
     "%.2f",
     VAR_SIGHT_ANGLE,
     0,
     100,
     4,
     1,
     4,
     13,
     {3, 4, 5, 12, 13, 14, 15, 16, 17},
     {23, 18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 21, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41}},
    {"S.A. Offset (moa)",
     "%.2f",
     VAR_SA_OFFSET,
     0,
     100,
     0,
     5,
     0,
     45,
     {3, 4, 5, 12, 13, 14, 15, 16, 17},
     {18, 37, 1,  10, 11, 2,  6,  7,  8,  9,  19, 20, 21, 22, 25, 26,
      27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 32, 39, 38, 40, 41}},
    {"Gravity (ft/sec^2)",
     "%.2f",
     VAR_GRAVITY,
     0,
     100,
     32,
     0.1,
     32,
     32.9,
     {2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41},
     {18, 37, 1,  10, 11, 6,  7,  8,  9,  19, 20, 21, 22,
      23, 25, 26, 27, 28, 29, 30, 31, 33, 32, 39, 38}},
    {"Incline Angle (deg)",
     "%.0f",
     VAR_INCLINE,
     0,
     100,
     0,
     5,
     0,
     45,
     {3, 4, 5, 12, 13, 14, 15, 16, 17, 34, 35, 36, 40, 41},
     {2,  18, 37, 1,  10, 11, 6,  7,  8,  9,  19, 20, 21,
      22, 23, 25, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Wind (mph)",
     "%.0f",
     VAR_WIND,
     0,
     100,
     0,
     5,
     0,
     45,
     {6, 7, 8, 34, 35, 36, 40, 41},
     {18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17, 9,
      19, 20, 21, 22, 23, 25, 26, 29, 28, 30, 31, 24, 33, 32, 39, 38}},
    {"Wind error (mph)",
     "%.0f",
     VAR_WIND_ERROR,
     2,
     100,
     0,
     1,
     0,
     45,
     {34, 35, 36, 40, 41},
     {6, 7,  8,  18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17,
      9, 19, 20, 21, 22, 23, 25, 26, 27, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Wind dir (deg)",
     "%.0f",
     VAR_WIND_DIR,
     0,
     100,
     0,
     10,
     0,
     90,
     {6, 7, 8, 34, 35, 36, 40, 41},
     {18, 37, 1,  10, 11, 2,  3,  4,  5,  12, 13, 14, 15, 16, 17, 9,
      19, 20, 21, 22, 23, 25, 26, 27, 28, 30, 31, 24, 33, 32, 39, 38}},
    {"Altitude (ft)",
     "%.0f",
     VAR_ALTITUDE,
     0,
     100,
     0,
     1000,
     0,
     9000,
     {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 1, 10, 11, 9, 34, 35, 36, 40, 41},
     {18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 25, 24, 33, 32, 39, 38}},
    {"Barometer",
     "%.2f",
     VAR_BAROMETER,
     0,
     100,
     28,
     0.5,
     28,
     32.5,
     {2, 6, 7, 8, 3, 4, 5, 12, 13, 14, 15, 16, 17, 1, 10, 11, 9, 34, 35, 36, 40, 41},
     {18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 32, 39, 38}},
    {"Shots Per Group",
     "%.0f",
     VAR_SHOTS,
     2,
     100,
     2,
     1,
     2,
     11,
     {34, 35, 36, 32, 40, 41},
     {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,
      25, 18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 39, 38}},
    {"Bullet accuracy (moa)",
     "%.2f",
     VAR_ACCURACY,
     2,
     100,
     0,
     0.2,
     0,
     1.8,
     {34, 35, 36, 40, 41},
     {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,
      25, 18, 37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33}},
    {"Desired group (moa)",
     "%.2f",
     VAR_DESIRED_GROUP,
     4,
     100,
     0,
     0.5,
     0,
     10,
     {40, 41},
     {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,  25, 18,
      37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 39, 38}},
    {"Group Simulations",
     "%.0f",
     VAR_SIMULATIONS,
     4,
     100,
     200,
     100,
     200,
     1100,
     {40, 41},
     {2,  6,  7,  8,  3,  4,  5,  12, 13, 14, 15, 16, 17, 1,  10, 11, 9,  25, 18,
      37, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 33, 34, 35, 36, 39}},
};

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Padded(const std::string& text, std::size_t width)
{
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// A report cell: right-aligned, one blank before a text that fills the width.
std::string Right(const std::string& text, std::size_t width)
{
    return std::string(text.size() < width ? width - text.size() : 1, ' ') + text;
}

// A report constant's name or value: left-aligned, one blank after a text that fills the
// width.
std::string Left(const std::string& text, std::size_t width)
{
    return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i] == line)
            return i;
    }
    return lines.size();
}
} // namespace

TEST(Catalogue, CatalogueNamesAndFormats)
{
    for (int id = 0; id < VAR_COUNT; ++id)
    {
        EXPECT_STREQ(kNames[id], VariableTable[id].m_szName) << id;
        EXPECT_STREQ(kFormats[id], VariableTable[id].m_szFormat) << id;
    }
}

TEST(IndependentVariableList, PrototypesCarryTheirQuantityAndDefaults)
{
    IndependentVariableList list;
    ASSERT_EQ(24, list.Count());
    for (int k = 0; k < list.Count(); ++k)
    {
        const EntryRow& e = kEntries[k];
        const IndependentVariable& p = list.Prototype(k);
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(e.name, p.m_szName);
        EXPECT_STREQ(e.format, p.m_szFormat);
        EXPECT_EQ(VariableTable[e.quantity].m_pfnGet, p.m_pfnGet);
        EXPECT_EQ(VariableTable[e.quantity].m_pfnSet, p.m_pfnSet);
        EXPECT_EQ(e.sinceVersion, p.GetSinceVersion());
        EXPECT_EQ(e.fixedRange, p.GetFixedRange());
        EXPECT_EQ(e.tableStart, p.GetTableStart());
        EXPECT_EQ(e.tableStep, p.GetTableStep());
        EXPECT_EQ(e.graphFrom, p.GetGraphFrom());
        EXPECT_EQ(e.graphTo, p.GetGraphTo());
        EXPECT_EQ(10, p.GetGraphPoints());
        EXPECT_EQ(e.graphFrom, p.GetGraphX(0));
        EXPECT_NEAR(e.graphTo, p.GetGraphX(9), 1e-9 * std::abs(e.graphTo));
        EXPECT_EQ(0, p.GetColumnCount());
        EXPECT_EQ(e.dependents, std::vector<int>(p.Dependents().begin(), p.Dependents().end()));
        EXPECT_EQ(e.constants, std::vector<int>(p.Constants().begin(), p.Constants().end()));
    }
}

// Each entry of a new document, with the desired group off (the default) and on: the ten
// default columns compute, and the report lists the entry's columns, its rows and its
// constants (three to a row) in their order, under their names.
TEST(IndependentVariableList, EveryEntryReportsItsRowsAndConstantsInOrder)
{
    for (const bool bDesiredGroup : {false, true})
    {
        for (int k = 0; k < 24; ++k)
        {
            const EntryRow& e = kEntries[k];
            SCOPED_TRACE(std::string(e.name) + (bDesiredGroup ? ", desired group on" : ""));
            IndependentVariableList list;
            CKivraDoc doc(list);
            doc.OnNewDocument();
            if (bDesiredGroup)
            {
                Conditions c = doc.GetBallistics().GetConditions();
                c.SetDesiredGroupEnabled(true);
                doc.SetConditions(c, false);
            }
            doc.SetCurrent(k);
            const std::vector<std::string> lines = SplitLines(HeadlessTableReport(doc));

            IndependentVariable entry = doc.GetCurrentEntry();
            Ballistics b = doc.GetBallistics();
            ASSERT_EQ(10, entry.GetColumnCount());
            std::string head = Padded(std::string(e.name) + ": ", 19);
            char text[VARIABLE_TEXT_SIZE];
            double dValue = e.tableStart;
            for (int c = 0; c < 10; ++c)
            {
                EXPECT_EQ(nullptr, entry.ComputeColumn(b, c)) << "column " << c;
                // Each column continues from its left neighbour.
                EXPECT_EQ(dValue, entry.GetColumnValue(c));
                dValue += e.tableStep;
                entry.FormatColumnValue(c, text, sizeof text);
                head += Right(text, 7);
            }

            const std::size_t iHead = IndexOf(lines, head);
            ASSERT_LT(iHead, lines.size()) << head;
            if (e.fixedRange >= 0)
            {
                ASSERT_GT(iHead, 0u);
                EXPECT_EQ("Range: 100", lines[iHead - 1]);
            }
            ASSERT_EQ("----", lines[iHead + 1]);
            const std::size_t nRows = e.dependents.size();
            ASSERT_LT(iHead + 2 + nRows, lines.size());
            for (std::size_t r = 0; r < nRows; ++r)
            {
                std::string row = Padded(kNames[e.dependents[r]], 19);
                for (int c = 0; c < 10; ++c)
                    row += Right(entry.GetCellText(b, c, static_cast<int>(r)), 7);
                EXPECT_EQ(row, lines[iHead + 2 + r]);
            }
            EXPECT_EQ("-----", lines[iHead + 2 + nRows]);
            EXPECT_EQ("Constants:", lines[iHead + 3 + nRows]);

            const std::size_t nConstants = e.constants.size();
            const std::size_t iFirst = iHead + 4 + nRows;
            // The constants read the state that a run of the table leaves: the fixed range
            // evaluated, every column computed on one engine from the left, the fixed range
            // evaluated again. The document's own engine does not move.
            Ballistics run = b;
            IndependentVariable fresh = list.Entry(k);
            if (e.fixedRange >= 0)
                run.CalcAtRange(e.fixedRange * 3 * 12 * 0.0254);
            for (int c = 0; c < 10; ++c)
            {
                fresh.SetColumnValue(c, entry.GetColumnValue(c));
                fresh.ComputeColumn(run, c);
            }
            if (e.fixedRange >= 0)
                run.CalcAtRange(e.fixedRange * 3 * 12 * 0.0254);
            std::vector<std::string> rows((nConstants + 2) / 3);
            for (std::size_t i = 0; i < nConstants; ++i)
            {
                const Variable& constant = VariableTable[e.constants[i]];
                rows[i / 3] +=
                    Left(kNames[e.constants[i]], 19) + Left(constant.Format(run, text), 7);
            }
            for (std::size_t r = 0; r < rows.size(); ++r)
            {
                ASSERT_LT(iFirst + r, lines.size());
                EXPECT_EQ(rows[r], lines[iFirst + r]);
            }
            const std::size_t iClose = iFirst + (nConstants + 2) / 3;
            ASSERT_LT(iClose + 1, lines.size());
            EXPECT_EQ("----", lines[iClose]);
            EXPECT_EQ("Firearm name: Default", lines[iClose + 1]);
        }
    }
}

// Where an entry's default graph points fall on its default columns, the graph shows the
// values of the table: both go through the same setter on the document's problem and hand
// the records back afterwards, whatever the order in which the points are computed.
TEST(IndependentVariableList, GraphPointsOnTheColumnsShowTheTablesValues)
{
    int nCompared = 0;
    for (int k = 0; k < 24; ++k)
    {
        const EntryRow& e = kEntries[k];
        if (std::abs((e.graphTo - e.graphFrom) / 9 - e.tableStep) > 1e-9 * e.tableStep)
            continue;
        SCOPED_TRACE(e.name);
        ++nCompared;
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        Conditions c = doc.GetBallistics().GetConditions();
        c.SetDesiredGroupEnabled(true);
        doc.SetConditions(c, false);
        doc.SetCurrent(k);
        HeadlessTableReport(doc);

        IndependentVariable entry = doc.GetCurrentEntry();
        Ballistics b = doc.GetBallistics();
        if (entry.GetFixedRange() >= 0)
            b.CalcAtRange(entry.GetFixedRange() * 3 * 12 * 0.0254);
        char text[VARIABLE_TEXT_SIZE];
        for (int i = 9; i >= 0; --i)
        {
            ASSERT_EQ(nullptr, entry.ComputeGraphPoint(b, i)) << "point " << i;
            for (int r = 0; r < entry.DependentCount(); ++r)
            {
                entry.Dependent(r).Format(text, entry.GetGraphValue(b, i, r));
                EXPECT_EQ(entry.GetCellText(b, i, r), text)
                    << "point " << i << ", " << kNames[e.dependents[static_cast<std::size_t>(r)]];
            }
        }
    }
    EXPECT_EQ(21, nCompared);
}

namespace
{
// A combo box that sorts its items, as the one of the table bar does, and can be told to
// refuse items after a number of them.
class FakeCombo : public ComboList
{
public:
    int m_iRefuseAfter = 1000;
    std::map<std::string, int> m_items; // sorted by text
    std::string m_strSelected;

    bool AddItem(const char* szText, int iData) override
    {
        if (static_cast<int>(m_items.size()) >= m_iRefuseAfter)
            return false;
        m_items[szText] = iData;
        return true;
    }
    void SelectText(const char* szText) override
    {
        if (m_items.count(szText))
            m_strSelected = szText;
    }
    int GetSelectedData() const override
    {
        auto it = m_items.find(m_strSelected);
        return it == m_items.end() ? -1 : it->second;
    }
};
} // namespace

TEST(IndependentVariableList, FindMatchesTheKeyAsAPrefix)
{
    IndependentVariableList list;
    EXPECT_EQ(24, list.Count());
    EXPECT_EQ(0, list.GetCurrent());
    EXPECT_EQ(0, list.Find("Range"));
    EXPECT_EQ(15, list.Find("Wind")); // the first of three names beginning so
    EXPECT_EQ(3, list.Find("B.C."));
    EXPECT_EQ(-1, list.Find("Rangefinder"));
    EXPECT_STREQ("Group Simulations", list.Name(23));
}

TEST(IndependentVariableList, EntriesKeepTheirOwnFormatAndTheQuantitysFunctions)
{
    IndependentVariableList list;
    const IndependentVariable& bc = list.Prototype(3);
    EXPECT_STREQ("%5.3f", bc.m_szFormat);
    EXPECT_EQ(VariableTable[VAR_BC].m_pfnSet, bc.m_pfnSet);
    EXPECT_EQ(VariableTable[VAR_BC].m_pfnGet, bc.m_pfnGet);
    // Entries introduced by later file versions.
    std::vector<int> since;
    for (int k = 0; k < list.Count(); ++k)
        since.push_back(list.Prototype(k).GetSinceVersion());
    const std::vector<int> expected = {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 2, 0, 0, 0, 2, 2, 4, 4};
    EXPECT_EQ(expected, since);
    // The irregular ends of two constant lists.
    EXPECT_EQ(VAR_SHOTS, list.Prototype(21).Constants().back());
    EXPECT_EQ(VAR_DESIRED_GROUP, list.Prototype(22).Constants()[36]);
}

TEST(IndependentVariableList, EntryMovesTheCurrentIndex)
{
    IndependentVariableList list;
    EXPECT_STREQ("B.C.", list.Entry(3).m_szName);
    EXPECT_EQ(3, list.GetCurrent());
    list.SetCurrent(99); // out of range: ignored
    EXPECT_EQ(3, list.GetCurrent());
}

TEST(IndependentVariableList, ComboIsFilledWithIndicesAndSelectsByText)
{
    IndependentVariableList list;
    list.SetCurrent(19);
    FakeCombo combo;
    list.FillIndependentCombo(combo);
    ASSERT_EQ(24u, combo.m_items.size());
    EXPECT_EQ("Barometer", combo.m_strSelected);
    // The sorted box puts "Altitude (ft)" first; its data still names entry 18.
    EXPECT_EQ("Altitude (ft)", combo.m_items.begin()->first);
    EXPECT_EQ(18, combo.m_items.begin()->second);

    combo.SelectText("Wind dir (deg)");
    EXPECT_EQ(17, list.SelectFromCombo(combo));
    EXPECT_EQ(17, list.GetCurrent());

    FakeCombo empty;
    EXPECT_EQ(17, list.SelectFromCombo(empty)); // no selection: unchanged
}

TEST(IndependentVariableList, FillingStopsAtTheFirstRefusedItem)
{
    IndependentVariableList list;
    FakeCombo combo;
    combo.m_iRefuseAfter = 5;
    list.FillIndependentCombo(combo);
    EXPECT_EQ(5u, combo.m_items.size());
    EXPECT_EQ(0, combo.m_items.count("Mass (grains)"));
    EXPECT_EQ("Range (yds)", combo.m_strSelected);
}
