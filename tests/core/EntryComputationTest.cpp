// The one computation of a table and of the graphs: the same bits as a run of the entry's own
// column and point computations on one engine, never a change of the document's engine or of
// what a second draw shows, and only the table bar's columns computed.

#include "document/EntryComputation.h"
#include "compute/HeadlessReport.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/FakeUi.h"
#include "support/RecordingCanvas.h"
#include "views/Report.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace
{
double Metres(double yd)
{
    return yd * 3 * 12 * 0.0254;
}

std::vector<std::string> DrawnTexts(CKivraDoc& doc, ViewMode mode)
{
    RecordingCanvas canvas;
    FakeUi ui;
    ViewContext ctx(canvas, ui);
    ctx.usable = Size{900, 700};
    for (int i = 0; i < TABLE_FIELDS; ++i)
        ctx.aiColumnLeft[static_cast<std::size_t>(i)] = 200 + 60 * i;
    PrepareView(ctx, doc, mode);
    DrawView(ctx, doc, mode);
    std::vector<std::string> texts;
    for (const CanvasCall& c : canvas.Texts())
        texts.push_back(c.text);
    return texts;
}
} // namespace

// Every entry's graph: the points from the last to the first on one engine, as the entry's
// own point computation gives them, and the constants where that run ends.
TEST(EntryComputation, GraphEqualsARunOfTheEntrysPointsOnOneEngine)
{
    for (int k = 0; k < 24; ++k)
    {
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        doc.SetCurrent(k);
        const IndependentVariable& entry = doc.GetCurrentEntry();
        SCOPED_TRACE(entry.m_szName);
        PrepareGraph(doc);
        ASSERT_TRUE(GraphComplete(doc));

        IndependentVariable run = list.Entry(k);
        Ballistics b = doc.GetBallistics();
        const double dFixed = run.GetFixedRange();
        if (dFixed >= 0)
            b.CalcAtRange(Metres(dFixed));
        for (int i = run.GetGraphPoints() - 1; i >= 0; --i)
        {
            const char* szError = run.ComputeGraphPoint(b, i);
            const GraphPoint& p = entry.Point(i);
            EXPECT_EQ(szError != nullptr, p.m_error.has_value()) << i;
            for (int d = 0; d < run.DependentCount(); ++d)
            {
                const double expected = run.GetGraphValue(b, i, d);
                const double got = p.m_values[static_cast<std::size_t>(d)];
                EXPECT_EQ(0, std::memcmp(&expected, &got, sizeof got)) << i << " " << d;
            }
        }
        if (dFixed >= 0)
            b.CalcAtRange(Metres(dFixed));
        const std::vector<std::string>& constants = entry.GraphSummary()->m_constants;
        ASSERT_EQ(constants.size(), static_cast<std::size_t>(run.ConstantCount()));
        for (int c = 0; c < run.ConstantCount(); ++c)
        {
            char text[VARIABLE_TEXT_SIZE];
            EXPECT_EQ(constants[static_cast<std::size_t>(c)], run.Constant(c).Format(b, text));
        }
    }
}

// Drawing, reporting and a second draw leave the document's engine where it was and show the
// same texts; the "Near zero" entry's solver moves the range of the run, which once showed its
// constants at that range on the first draw only.
TEST(EntryComputation, EvaluatingNeverMovesTheEngineOrWhatAnotherDrawShows)
{
    for (const ViewMode mode : {ViewMode::Table, ViewMode::Graph})
        for (const int k : {0, 1, 2})
        {
            IndependentVariableList list;
            CKivraDoc doc(list);
            doc.OnNewDocument();
            doc.SetCurrent(k);
            doc.CreateTableColumns();
            const Ballistics before = doc.GetBallistics();

            const std::vector<std::string> first = DrawnTexts(doc, mode);
            std::string report;
            BuildReport(doc, report, "");
            const std::vector<std::string> second = DrawnTexts(doc, mode);
            EXPECT_EQ(first, second) << k << " " << ViewModeCode(mode);

            const Ballistics& after = doc.GetBallistics();
            EXPECT_EQ(before.GetRange(), after.GetRange());
            EXPECT_EQ(before.GetVelocity(), after.GetVelocity());
            EXPECT_EQ(before.GetDrop(), after.GetDrop());
            EXPECT_EQ(before.GetCachedFarZero(), after.GetCachedFarZero());
            EXPECT_EQ(before.GetCachedGroupSize(), after.GetCachedGroupSize());
        }
}

// A file's columns beyond the table bar's ten fields stay as they were and are neither
// computed nor reported.
TEST(EntryComputation, OnlyTheTableBarsColumnsAreComputed)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    const IndependentVariable& entry = doc.GetCurrentEntry();
    doc.SetColumnValue(MAX_TABLE_COLUMNS - 1, 7);
    ASSERT_EQ(MAX_TABLE_COLUMNS, entry.GetColumnCount());

    const std::string report = HeadlessTableReport(doc);
    EXPECT_NE(report.find("\nRange (yds):            50    100    150    200    250    300    350"
                          "    400    450    500\n"),
              std::string::npos)
        << report;
    for (int c = 0; c < MAX_TABLE_COLUMNS; ++c)
        EXPECT_EQ(c < TABLE_FIELDS, entry.Column(c).IsComputed()) << c;
    EXPECT_EQ(MAX_TABLE_COLUMNS, entry.GetColumnCount());
    EXPECT_EQ(7, entry.ColumnValueAt(MAX_TABLE_COLUMNS - 1));
}

// A muzzle velocity of 1e200 m/s gives an energy that is no number (an infinity): the
// graph's points are done all the same (an infinity once read as "not computed yet", and
// the graph waited for ever), the cells are blank, never "inf" or "nan", and the report and
// the information block say which quantities could not be computed.
TEST(EntryComputation, ValuesThatAreNoNumberAreDoneBlankAndNamed)
{
    const std::regex noNumber("(^|[^a-z])(inf|nan)([^a-z]|$)", std::regex::icase);
    struct Case
    {
        int entry;
        ViewMode mode;
        const char* named; // the first name of the line
    };
    // Mass graphs the energy and the power factor; the range table has the energy as a row.
    const Case cases[] = {{6, ViewMode::Graph, "Energy (ft-lbs)"},
                          {0, ViewMode::Table, "Windage (inches)"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        Cartridge cartridge = doc.GetBallistics().GetCartridge();
        cartridge.SetMuzzleVelocity(1e200);
        doc.SetCartridge(cartridge, false);
        doc.SetCurrent(c.entry);
        for (int column = 0; column < 3; ++column)
            doc.SetColumnValue(column, 100.0 * (column + 1), nullptr);
        const std::string line = std::string("Cannot be computed from these values: ") + c.named;
        bool bNamed = false;
        for (const std::string& text : DrawnTexts(doc, c.mode))
        {
            EXPECT_FALSE(std::regex_search(text, noNumber)) << text;
            bNamed = bNamed || text.starts_with(line);
        }
        EXPECT_TRUE(bNamed);
        if (c.mode == ViewMode::Graph)
        {
            ASSERT_TRUE(GraphComplete(doc));
            const IndependentVariable& entry = doc.GetCurrentEntry();
            for (int i = 0; i < entry.GetGraphPoints(); ++i)
                EXPECT_TRUE(entry.Point(i).IsComputed()) << i;
            continue;
        }
        std::string report;
        BuildReport(doc, report, "created");
        EXPECT_FALSE(std::regex_search(report, noNumber)) << report;
        EXPECT_NE(report.find(line), std::string::npos) << report;
        const std::size_t energy = report.find("Energy (ft-lbs)");
        ASSERT_NE(energy, std::string::npos);
        const std::string row = report.substr(energy, report.find('\r', energy) - energy);
        EXPECT_EQ(row.find_first_not_of(' ', 15), std::string::npos) << row;
    }
}
