// The system of units a document is shown in: customary shows the catalogue's own names and
// texts; metric names carry no customary unit; switching drops only the texts, never what the
// document stores, and a result computed in the other system is not kept.

#include "document/DocumentFile.h"
#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/Archive.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// Customary unit words a metric name must not hold.
const char* const kCustomaryWords[] = {"yds", "inch", "(in)", "(ft",   "ft/", "ft-",
                                       "fps", "feet", "mph",  "grain", "(F)"};

// A case-sensitive substring search. The parentheses in "(in)" keep it from matching the letters
// "in" inside ordinary words, and the open "(ft" catches "(ft)" as well as "(ft/s)".
void ExpectMetricName(const std::string& name)
{
    for (const char* szWord : kCustomaryWords)
        EXPECT_EQ(std::string::npos, name.find(szWord)) << name;
}

// Comparing these bytes covers whatever StoreDocument writes; state that it does not write goes
// unnoticed.
std::vector<std::uint8_t> Stored(CKivraDoc& doc)
{
    Archive ar;
    StoreDocument(doc, ar);
    return ar.Bytes();
}

class ShownUnitsTest : public ::testing::Test
{
protected:
    ShownUnitsTest() { m_doc.OnNewDocument(); }
    // Must stay declared before m_doc, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse.
    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
};
} // namespace

TEST(ShownUnits, CustomaryIsTheCataloguesOwnTextAndMetricNamesNoCustomaryUnit)
{
    // Includes the awkward inputs: a negative value that rounds to zero, 1e300, which needs 301
    // digits when written in full, and a NaN.
    const double values[] = {0,     -1.25,     0.005,
                             2.5,   1234.5678, 1e300,
                             -1e-9, 42,        std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < VAR_COUNT; ++i)
    {
        // The index serves as both id and table position, so VariableTable has to be in the order
        // of the ids.
        const auto id = static_cast<VariableId>(i);
        const Variable& v = VariableTable[i];
        EXPECT_STREQ(v.m_szName, ShownName(id, UnitSystem::Customary));
        for (double x : values)
        {
            char text[VARIABLE_TEXT_SIZE];
            EXPECT_EQ(std::string(v.Format(text, x)), FormatShown(id, x, UnitSystem::Customary))
                << v.m_szName << " " << x;
            // Strictly less, which leaves room for the terminating null in a buffer of that size.
            EXPECT_LT(FormatShown(id, x, UnitSystem::Metric).size(), VARIABLE_TEXT_SIZE);
        }
        ExpectMetricName(ShownName(id, UnitSystem::Metric));
    }
    IndependentVariableList list;
    // The entries get the same name checks. Sending 1 through ToShown tells whether a quantity
    // converts: if it comes back as exactly 1, the metric name must equal the customary one.
    for (int k = 0; k < list.Count(); ++k)
    {
        const IndependentVariable& entry = list.Entry(k);
        EXPECT_STREQ(entry.m_szName, ShownName(entry, UnitSystem::Customary));
        // Renamed exactly when its values convert.
        EXPECT_EQ(ToShown(entry.Quantity(), 1, UnitSystem::Metric) == 1,
                  std::string(entry.m_szName) == ShownName(entry, UnitSystem::Metric))
            << entry.m_szName;
        ExpectMetricName(ShownName(entry, UnitSystem::Metric));
        // A metric value typed goes back to the customary one it shows.
        const double x = 123.456;
        // The tolerance is relative, about 1.2e-10 here, because converting there and back may
        // round in the last bits.
        EXPECT_NEAR(x,
                    ToShown(entry.Quantity(), FromShown(entry.Quantity(), x, UnitSystem::Metric),
                            UnitSystem::Metric),
                    1e-12 * x)
            << entry.m_szName;
    }
}

TEST(ShownUnits, CommandWordsOfTheSystems)
{
    // Starts as the system that the first word does not name, so the first parse has to write it.
    UnitSystem units = UnitSystem::Metric;
    EXPECT_TRUE(ParseUnitSystemWord("customary", &units));
    EXPECT_EQ(UnitSystem::Customary, units);
    EXPECT_TRUE(ParseUnitSystemWord("metric", &units));
    EXPECT_EQ(UnitSystem::Metric, units);
    // Matching is exact: a capital, a trailing blank, an empty word and a null pointer are all
    // refused, and a refusal leaves the output as it was.
    const char* const bad[] = {"Metric", "si", "", "metric ", nullptr};
    for (const char* szBad : bad)
        EXPECT_FALSE(ParseUnitSystemWord(szBad, &units)) << (szBad ? szBad : "null");
    EXPECT_EQ(UnitSystem::Metric, units);
    EXPECT_STREQ("US customary", UnitSystemName(UnitSystem::Customary));
    EXPECT_STREQ("Metric", UnitSystemName(UnitSystem::Metric));
}

TEST_F(ShownUnitsTest, SwitchingDropsOnlyTheTextsAndNeverChangesTheDocument)
{
    // A reference into the document's list, so the checks below see the entry as it is after each
    // switch.
    const IndependentVariable& entry = m_doc.GetCurrentEntry();
    m_doc.SetColumnValue(0, 100);
    m_doc.SetColumnValue(1, 300);
    const std::vector<std::uint8_t> before = Stored(m_doc);
    PrepareTable(m_doc);
    PrepareGraph(m_doc);
    // Text and graph point are copied, since the switch drops the cells and the later checks need
    // the old values.
    const std::string customaryDrop = *entry.Column(1).m_cells[0];
    const GraphPoint graph = entry.Point(3);

    m_doc.SetShownUnits(UnitSystem::Metric);
    EXPECT_EQ(UnitSystem::Metric, m_doc.ShownUnits());
    EXPECT_FALSE(TableComplete(m_doc));
    EXPECT_FALSE(entry.TableSummary());
    EXPECT_FALSE(entry.GraphSummary());
    // The graph keeps its computed numbers although its summary is gone.
    EXPECT_EQ(graph.m_values, entry.Point(3).m_values);
    PrepareTable(m_doc);
    const std::string metricDrop = *entry.Column(1).m_cells[0];
    // The expected text is derived from the rounded customary text, not from the stored value:
    // "2.0" inches would give 5.08 and so "5.1". The two agree only while that first rounding does
    // not move the metric tenth, so another column value may need a different check.
    EXPECT_EQ(FormatNumber("%.1f", std::strtod(customaryDrop.c_str(), nullptr) * 2.54), metricDrop);
    char head[VARIABLE_TEXT_SIZE];
    entry.FormatColumnValue(1, head, sizeof head);
    // 300 yd x 0.9144 = 274.32 m, shown without decimals.
    EXPECT_STREQ("274", head);

    // The document shows metric at this point, so each of the three steps is a real change, and
    // the last returns to the system in which the bytes were first taken.
    for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric, UnitSystem::Customary})
        m_doc.SetShownUnits(units);
    EXPECT_EQ(before, Stored(m_doc));
}

TEST_F(ShownUnitsTest, AResultComputedInTheOtherSystemIsNotKept)
{
    const IndependentVariable& entry = m_doc.GetCurrentEntry();
    m_doc.SetColumnValue(0, 100);
    // The plan is made and computed while customary units are shown but stored after the switch,
    // as when a computation overlaps a change of units.
    EntryPlan plan = EntryPlan::ForTable(m_doc);
    plan.Chain();
    m_doc.SetShownUnits(UnitSystem::Metric);
    // Entry and column value are unchanged since the plan was made, so the units alone must cause
    // the refusal. Otherwise customary texts would stand in a table shown in metric.
    m_doc.StoreColumn(m_doc.GetCurrent(), plan.Index(0), plan.X(0), plan.Cells(0));
    m_doc.StoreTableSummary(m_doc.GetCurrent(), plan.Summary());
    EXPECT_FALSE(entry.Column(0).IsComputed());
    EXPECT_FALSE(entry.TableSummary());
}

// An independent column shows the value typed, converted, in both systems: a value its format
// would round to zero gets the decimals of its first two digits; any other keeps its format.
TEST(ShownUnits, AColumnValueShowsTheValueTypedInBothSystems)
{
    // The value is in the entry's customary unit whichever system it was typed in. For 0.4 yd a
    // format without decimals would give "0", so two digits are shown, "0.40"; in metric, 0.36576
    // m gives "0.37". A true zero keeps the plain format, and -0.2 grains is -0.01296 g, which two
    // decimals already show as "-0.01".
    struct Case
    {
        const char* szEntry;
        double dCustomary;
        const char* szCustomary;
        const char* szMetric;
    };
    // Grams to grains by hand: g / 1000 × 2.204623 lb/kg × 7000 gr/lb; yards × 0.9144 m.
    const Case cases[] = {
        {"Mass (grains)", 0.03 / 1000 * 2.204623 * 7000, "0.46", "0.03"}, // 0.03 g typed
        {"Mass (grains)", 0, "0", "0.00"},
        {"Mass (grains)", 100, "100", "6.48"},
        {"Mass (grains)", -0.2, "-0.20", "-0.01"},
        {"Range (yds)", 0.4, "0.40", "0.37"},
        {"Range (yds)", 100 / 0.9144, "109", "100"}, // 100 m typed
    };
    IndependentVariableList list;
    for (const Case& c : cases)
    {
        int k = 0;
        while (k < list.Count() && std::string(list.Entry(k).m_szName) != c.szEntry)
            ++k;
        // An entry name that is not found leaves k at Count; the fatal check stops the test before
        // Entry(k) is asked for an index past the end.
        ASSERT_LT(k, list.Count()) << c.szEntry;
        const IndependentVariable& entry = list.Entry(k);
        EXPECT_EQ(c.szCustomary, FormatShown(entry, c.dCustomary, UnitSystem::Customary))
            << c.szEntry << " " << c.dCustomary;
        EXPECT_EQ(c.szMetric, FormatShown(entry, c.dCustomary, UnitSystem::Metric))
            << c.szEntry << " " << c.dCustomary;
    }
}
