// The independent-variable list: the report of a new document for every entry in both systems
// against the reports kept in tests/data/entries/ (the rows and constants of each entry in
// their irregular order and under their names, its default columns and fixed range), the
// report built from each entry's own lists, what the prototypes vary and how they begin, and
// the search by key and the combo box that lists the entries.

#include "document/IndependentVariableList.h"
#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// What the report of entry k shows of its prototype.
struct EntryFacts
{
    std::string name;
    // The fixed range is in yards, and -1 means that the entry has none. The ten columns start at
    // tableStart and go up by tableStep; the ten graph points include both ends, so there are nine
    // gaps between them: (500 - 50) / 9 = 50 for Range.
    double fixedRange, tableStart, tableStep, graphFrom, graphTo;
    // Catalogue indices of the computed rows, in the order in which the report prints them.
    std::vector<int> dependents;
    // Catalogue indices too, printed three to a row. The two lists need not cover the catalogue:
    // Zero has 3, 4 and 5 in neither, and the desired group entry lists its own quantity, 39,
    // among its constants.
    std::vector<int> constants;
};

EntryFacts FactsOf(int k)
{
    IndependentVariableList list;
    const IndependentVariable& p = list.Prototype(k);
    return {p.m_szName,
            p.GetFixedRange(),
            p.GetTableStart(),
            p.GetTableStep(),
            p.GetGraphFrom(),
            p.GetGraphTo(),
            {p.Dependents().begin(), p.Dependents().end()},
            {p.Constants().begin(), p.Constants().end()}};
}

// Fills with blanks on the right and never cuts. A longer text pushes what follows to the right:
// "Muzzle Velocity (ft/S): " has 24 characters and keeps them all in a field of 19.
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

// The first line equal to the given one, character for character. When there is none the result is
// the number of lines, so callers must compare it with the size before they use it as an index.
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

// A new document's report for each entry, customary and metric, as kept: the first line (the
// creation time) aside.
TEST(IndependentVariableList, EveryEntrysReportIsTheOneKept)
{
    for (const UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
    {
        for (int k = 0; k < 24; ++k)
        {
            char szFile[32];
            std::snprintf(szFile, sizeof szFile, "%02d%s.txt", k,
                          units == UnitSystem::Metric ? ".metric" : "");
            SCOPED_TRACE(szFile);
            IndependentVariableList list;
            CKivraDoc doc(list);
            doc.OnNewDocument();
            doc.SetShownUnits(units);
            doc.SetCurrent(k);
            const std::string report = HeadlessTableReport(doc);
            const std::string shown = report.substr(report.find('\n') + 1);
            const std::string path = std::string(KIVRA_TEST_DATA) + "/entries/" + szFile;
            // A change that shows a quantity more or less in the reports writes them anew
            // with KIVRA_WRITE_ENTRY_REPORTS=1; git diff tests/data/entries then shows them.
            if (std::getenv("KIVRA_WRITE_ENTRY_REPORTS"))
            {
                std::ofstream(path, std::ios::binary) << shown;
                continue;
            }
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in) << "missing";
            std::ostringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), shown) << "where the change is meant, see the comment above";
        }
    }
}

// Each prototype varies its own quantity: a value set through the entry reads back through
// the catalogue, and its metric name carries the metric unit of that quantity. Its lists name
// quantities of the catalogue, none twice.
TEST(IndependentVariableList, PrototypesVaryTheirQuantityAndStartEmpty)
{
    IndependentVariableList list;
    ASSERT_EQ(24, list.Count());
    for (int k = 0; k < list.Count(); ++k)
    {
        const IndependentVariable& p = list.Prototype(k);
        SCOPED_TRACE(p.m_szName);
        // The same bits as the quantity's own setter.
        const Variable& quantity = VariableTable[p.Quantity()];
        const double x = p.GetTableStart() + p.GetTableStep();
        Ballistics viaEntry;
        Ballistics viaQuantity;
        ASSERT_EQ(nullptr, p.Set(viaEntry, x));
        ASSERT_EQ(nullptr, quantity.Set(viaQuantity, x));
        EXPECT_EQ(quantity.Get(viaQuantity), p.Get(viaEntry));
        EXPECT_EQ(quantity.Get(viaQuantity), quantity.Get(viaEntry));
        if (ToShown(p.Quantity(), 1, UnitSystem::Metric) != 1)
        {
            const std::string symbol =
                DisplayUnitOf(VariableTable[p.Quantity()].m_metric.quantity, UnitSystem::Metric)
                    .szSymbol;
            EXPECT_TRUE(std::string(ShownName(p, UnitSystem::Metric)).ends_with("(" + symbol + ")"))
                << ShownName(p, UnitSystem::Metric);
        }

        std::set<int> seen;
        for (const std::span<const int> ids : {p.Dependents(), p.Constants()})
        {
            for (const int id : ids)
            {
                EXPECT_TRUE(id >= 0 && id < VAR_COUNT) << id;
                EXPECT_TRUE(seen.insert(id).second) << "twice: " << VariableTable[id].m_szName;
            }
        }

        EXPECT_EQ(10, p.GetGraphPoints());
        EXPECT_EQ(p.GetGraphFrom(), p.GetGraphX(0));
        EXPECT_NEAR(p.GetGraphTo(), p.GetGraphX(9), 1e-9 * std::abs(p.GetGraphTo()));
        EXPECT_EQ(0, p.GetColumnCount());
    }
}

// Every quantity shown differently in metric is named with its quantity's metric unit.
TEST(IndependentVariableList, MetricNamesOfTheCatalogueCarryTheirUnit)
{
    for (int i = 0; i < VAR_COUNT; ++i)
    {
        const Variable& v = VariableTable[i];
        if (v.m_metric.IsAlike())
        {
            EXPECT_STREQ(v.m_szName, ShownName(static_cast<VariableId>(i), UnitSystem::Metric));
            continue;
        }
        const std::string symbol = DisplayUnitOf(v.m_metric.quantity, UnitSystem::Metric).szSymbol;
        EXPECT_TRUE(std::string(v.m_metric.szName).ends_with("(" + symbol + ")"))
            << v.m_metric.szName;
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
            const EntryFacts e = FactsOf(k);
            SCOPED_TRACE(e.name + (bDesiredGroup ? ", desired group on" : ""));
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
            std::string head = Padded(e.name + ": ", 19);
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
                std::string row = Padded(VariableTable[e.dependents[r]].m_szName, 19);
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
                rows[i / 3] += Left(VariableTable[e.constants[i]].m_szName, 19) +
                               Left(constant.Format(run, text), 7);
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
        const EntryFacts e = FactsOf(k);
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
                    << "point " << i << ", "
                    << VariableTable[e.dependents[static_cast<std::size_t>(r)]].m_szName;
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
    // Far above the 24 entries, so nothing is refused unless a test lowers it.
    int m_iRefuseAfter = 1000;
    std::map<std::string, int> m_items; // sorted by text
    std::string m_strSelected;

    bool AddItem(const char* szText, int iData) override
    {
        if (static_cast<int>(m_items.size()) >= m_iRefuseAfter)
            return false;
        // An equal text replaces the earlier item instead of adding one, so two entries of the
        // same name would show as a count below 24.
        m_items[szText] = iData;
        return true;
    }
    void SelectText(const char* szText) override
    {
        // A text that is not in the box leaves the selection as it was.
        if (m_items.count(szText))
            m_strSelected = szText;
    }
    int GetSelectedData() const override
    {
        auto it = m_items.find(m_strSelected);
        // -1 stands for no selection, which is also the state of a new box.
        return it == m_items.end() ? -1 : it->second;
    }
};
} // namespace

// The key must be the beginning of the name, not the other way round: "Range" finds "Range (yds)",
// while "Rangefinder" goes beyond it and finds nothing, which gives -1.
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
    // The entries that later file versions introduced: older files hold no block for them.
    std::map<std::string, int> later;
    for (int k = 0; k < list.Count(); ++k)
    {
        if (list.Prototype(k).GetSinceVersion() > 0)
            later[list.Name(k)] = list.Prototype(k).GetSinceVersion();
    }
    const std::map<std::string, int> expected = {
        {"MV SDev (fps)", 2},         {"Wind error (mph)", 2},    {"Shots Per Group", 2},
        {"Bullet accuracy (moa)", 2}, {"Desired group (moa)", 4}, {"Group Simulations", 4}};
    EXPECT_EQ(expected, later);
}

// Asking for an entry also selects it, so a caller that only wants to look changes what the list
// calls current.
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
    // Set before filling, because filling also selects the current entry's text in the box.
    list.SetCurrent(19);
    FakeCombo combo;
    list.FillIndependentCombo(combo);
    ASSERT_EQ(24u, combo.m_items.size());
    EXPECT_EQ("Barometer", combo.m_strSelected);
    // The sorted box puts "Altitude (ft)" first; its data still names entry 18.
    EXPECT_EQ("Altitude (ft)", combo.m_items.begin()->first);
    EXPECT_EQ(18, combo.m_items.begin()->second);

    // Stands for the user's choice. The list takes the index from the item's data and makes it
    // current; the position in the sorted box plays no part.
    combo.SelectText("Wind dir (deg)");
    EXPECT_EQ(17, list.SelectFromCombo(combo));
    EXPECT_EQ(17, list.GetCurrent());

    FakeCombo empty;
    EXPECT_EQ(17, list.SelectFromCombo(empty)); // no selection: unchanged
}

// Entries go in by index, so the five accepted are 0 to 4, and "Mass (grains)", entry 6, is never
// added. The current entry, 0, is among the five and is still selected after the early stop.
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
